// Line timing: a pseudo-terminal or an in-process port passes bytes at once, a serial line takes
// ten bit times a byte. These classes say when each byte would be through, as absolute deadlines,
// so that waking up late never stretches the whole transfer.
#pragma once

#include "Codec.h"
#include "ControllerModel.h"
#include "LineClock.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace vantrel::sim {

// A run of bytes sent back to back from `start` at one speed.
class LinePacer {
public:
    LinePacer(LineClock::time_point start, std::uint32_t baud) : start_(start), baud_(baud) {}

    // When byte k (from 0) of the run has fully arrived at the far end.
    LineClock::time_point due(std::uint64_t k) const { return start_ + lineTime(k + 1); }

    std::chrono::nanoseconds lineTime(std::uint64_t bytes) const {
        return sim::lineTime(bytes, baud_);
    }

    LineClock::time_point start() const { return start_; }
    std::uint32_t baud() const { return baud_; }

private:
    LineClock::time_point start_;
    std::uint32_t baud_;
};

// The controller-to-PC direction: answers queued with their delays and speeds, handed out as
// their bytes fall due.
class PacedLine {
public:
    explicit PacedLine(bool pacing = true) : pacing_(pacing) {}

    // Queues what the controller answered. An answer waits for the line while an earlier one is
    // still going out.
    void queue(Answer answer);

    // The bytes due by `now`, in line order.
    Bytes takeDue(LineClock::time_point now);

    // When the next byte falls due; nothing when the line is idle.
    std::optional<LineClock::time_point> nextDue() const;

    bool idle() const { return runs_.empty(); }

private:
    struct Run {
        Bytes bytes;
        LinePacer pacer;
        std::size_t sent = 0;
    };

    LineClock::time_point dueOf(const Run& run, std::size_t k) const;

    bool pacing_;
    std::deque<Run> runs_;
    LineClock::time_point lineFree_{};
};

} // namespace vantrel::sim
