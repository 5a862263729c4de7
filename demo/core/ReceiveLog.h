// The continuous log of received bytes: when what was written goes to the system, so that a crash
// of the program loses at most the last moments.
#pragma once

#include <chrono>
#include <optional>

namespace vantrel::demo {

// Bytes written to the log are flushed at most cFlushWithin after the first of them came: not at
// every receive event, and not later than that while the stream runs or after it stops.
class LogFlush {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds cFlushWithin{500};

    // Bytes were written at `now`. The answer: flush now (zero), or arm a timer for the time
    // given; nothing when a flush is already due (its timer armed).
    std::optional<std::chrono::milliseconds> wrote(Clock::time_point now);
    // The log was flushed (by the timer, at once, or on stop).
    void flushed() { firstUnflushed_.reset(); }
    bool pending() const { return firstUnflushed_.has_value(); }

private:
    std::optional<Clock::time_point> firstUnflushed_;
};

} // namespace vantrel::demo
