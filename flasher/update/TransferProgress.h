// What stands beside the progress bar: pages done of all, bytes per second, time left. The text
// changes at most ten times a second, however fast pages are confirmed.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace vantrel {

inline constexpr std::chrono::milliseconds cProgressPeriod{100};

std::string progressText(std::uint32_t done, std::uint32_t total,
                         std::chrono::steady_clock::duration elapsed);

class TransferProgress {
public:
    using Clock = std::chrono::steady_clock;
    // A new text at most once a period: the window's bar, or a line printed to a log file.
    void start(Clock::time_point now, std::uint32_t total,
               Clock::duration period = cProgressPeriod);
    // The text to show after `done` pages, or nothing while the last one shown is recent enough.
    // The last page is always shown.
    std::optional<std::string> update(Clock::time_point now, std::uint32_t done);

private:
    Clock::time_point started_;
    std::optional<Clock::time_point> shown_;
    std::uint32_t total_ = 0;
    Clock::duration period_ = cProgressPeriod;
};

} // namespace vantrel
