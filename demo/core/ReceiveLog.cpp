#include "ReceiveLog.h"

namespace vantrel::demo {

std::optional<std::chrono::milliseconds> LogFlush::wrote(Clock::time_point now) {
    if (!firstUnflushed_) {
        firstUnflushed_ = now;
        return cFlushWithin;
    }
    // The timer is late (a window too busy to run it): the receive handler flushes.
    if (now - *firstUnflushed_ >= cFlushWithin)
        return std::chrono::milliseconds(0);
    return std::nullopt;
}

} // namespace vantrel::demo
