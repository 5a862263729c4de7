// Program start of the Flasher, shared by main() and the start-up benchmark.
#pragma once

#include <functional>

namespace vantrel {

class TMainForm;

// Runs the program: style, window centred on the screen, event loop. afterShow runs once the
// window has been shown (the benchmark uses it to stop the clock).
int runFlasher(int& argc, char** argv, const std::function<void(TMainForm&)>& afterShow = {});

} // namespace vantrel
