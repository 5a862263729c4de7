// Program start of Demo, shared by main() and the start-up benchmark.
#pragma once

namespace vantrel {

// Runs the program: --port or --help, style, window centred on the screen, event loop.
int runDemo(int& argc, char** argv);

} // namespace vantrel
