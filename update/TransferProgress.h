// What stands beside the progress bar: pages confirmed of all, bytes per second, time left. The
// text changes at most ten times a second, however fast pages are confirmed. Also the status
// line's texts while pages are programmed and once a transfer has stopped short.
#pragma once

#include "UpdateFile.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace vantrel {

inline constexpr std::chrono::milliseconds cProgressPeriod{100};

std::string progressText(std::uint32_t done, std::uint32_t total,
                         std::chrono::steady_clock::duration elapsed);

// The status line after a page is confirmed: the page's number in the controller's memory and the
// last page of the transfer. A firmware transfer starts at page 16, so this is labelled apart from
// the count of pages beside the bar.
std::string flashingStatusText(std::uint32_t page, std::uint32_t lastPage);

// The status line once a transfer has stopped before its last page: the pages the controller
// confirmed (they run from the first page on, one after the other) and that its image is partial.
std::string stoppedTransferText(UpdateKind kind, PageRange range, std::uint32_t done);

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
