// When the log pane inserts its lines. A pane lays out every insert, and lines can come faster
// than it can lay them out one by one (two lines an answer, an answer every 1.4 ms at
// 115200 bit/s), so under load they are gathered and go in together, one batch a period. A quiet
// pane takes a line at once: the answer to a click shows as soon as it is handled.
#pragma once

#include <chrono>
#include <optional>

namespace vantrel {

class LogPacing {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::milliseconds cPeriod{50};
    // Lines that go in one by one in a period before the rest wait for the batch: a command's
    // few lines (sent, received, handled) come at once, a stream does not.
    static constexpr int cLinesAtOnce = 8;

    // A line comes at `now`. Nothing when it goes into the pane at once; otherwise the time its
    // batch is due (it waits behind any lines already waiting, so the order stays).
    std::optional<Clock::time_point> lineCame(Clock::time_point now);

    // The waiting lines went in at `now`. The pane is under load: lines of the next period wait
    // for their batch too.
    void batchInserted(Clock::time_point now);

    // The pane was emptied: it is quiet again.
    void reset() { *this = LogPacing{}; }

private:
    std::optional<Clock::time_point> periodStart_;
    int atOnce_ = 0;
    std::optional<Clock::time_point> batchDue_;
};

} // namespace vantrel
