// Program start of the Flasher, shared by main() and the start-up benchmark.
#pragma once

namespace vantrel {

// Runs the program: style, window centred on the screen, event loop.
int runFlasher(int& argc, char** argv);

} // namespace vantrel
