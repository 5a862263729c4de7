#include "ProcessSignals.h"

namespace vantrel {

// Windows has no SIGPIPE: a write to a closed pipe fails with its error.
void ignoreBrokenPipe() {}

} // namespace vantrel
