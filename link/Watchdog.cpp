/*
 * Counts down the wait for one reply in a tAutoTimer owned by the caller; TickClock turns elapsed
 * time into the ticks that watchdogTick subtracts.
 */
#include "Watchdog.h"

namespace vantrel {

void armWatchdog(tAutoTimer& timer, std::uint8_t command) {
    timer.cmd = command;
    timer.interval = TimerInterval;
}

void disarmWatchdog(tAutoTimer& timer) {
    timer.cmd = 0;
    timer.interval = 0;
}

bool disarmWatchdogFor(tAutoTimer& timer, std::uint8_t answered) {
    if (timer.cmd == 0 || timer.cmd != answered)
        return false;
    disarmWatchdog(timer);
    return true;
}

Overdue watchdogTick(tAutoTimer& timer, int ticks) {
    if (timer.cmd == 0 || ticks <= 0)
        return Overdue::None;
    timer.interval -= ticks;
    if (timer.interval >= 1)
        return Overdue::None;
    if (timer.cmd == cmd_ProgramFlashPage) {
        timer.interval = TimerInterval;
        return Overdue::Page;
    }
    disarmWatchdog(timer);
    return Overdue::Command;
}

int TickClock::ticksAt(Clock::time_point now) {
    if (!counted_) {
        counted_ = now;
        return 0;
    }
    // Division drops the unfinished tick: 30 ms gives 2 ticks, counted_ moves on 24 ms, and the
    // other 6 ms count in the next call.
    const auto ticks = static_cast<int>((now - *counted_) / cWatchdogTick);
    *counted_ += ticks * cWatchdogTick;
    return ticks;
}

} // namespace vantrel
