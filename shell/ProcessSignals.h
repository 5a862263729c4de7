// What every program settles with the system before anything else, window or not.
#pragma once

namespace vantrel {

// A reader that goes away (a closed pipe, `| head`, a log reader that quit) makes a write fail
// with its error instead of ending the program; each program reports or drops that error where it
// writes. Nothing to do where the system has no such signal.
void ignoreBrokenPipe();

} // namespace vantrel
