/*
 * Sets SIGPIPE to ignored process-wide, so such a write() returns EPIPE.
 */
#include "ProcessSignals.h"

#include <csignal>

namespace vantrel {

void ignoreBrokenPipe() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

} // namespace vantrel
