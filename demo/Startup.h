// Program start of Demo.
#pragma once

namespace vantrel {

// Runs the program: --port or --help, style, window centred on the screen, event loop.
int runDemo(int& argc, char** argv);

} // namespace vantrel
