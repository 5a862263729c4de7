// The confirmation watchdog: one command awaited at a time, given TimerInterval ticks to answer.
// Ticks are periods of real time, so the deadline stays about 1.2 s however often the window's
// timer actually fires.
#pragma once

#include "Frames.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace vantrel {

// The confirmation watchdog: command awaited (0 = none) and ticks left.
struct tAutoTimer {
    std::uint8_t cmd;
    std::int32_t interval;
};

inline constexpr std::chrono::milliseconds cWatchdogTick{12};
// How long an answer is awaited: the whole interval of ticks.
inline constexpr std::chrono::milliseconds cWatchdogDeadline = TimerInterval * cWatchdogTick;

enum class Overdue { None, Command, Page };

void armWatchdog(tAutoTimer& timer, std::uint8_t command);
void disarmWatchdog(tAutoTimer& timer);
// An answer ends the wait only when it answers the command awaited (an answer repeats its
// request's code); a late answer or one to another command leaves the wait running.
bool disarmWatchdogFor(tAutoTimer& timer, std::uint8_t answered);

// Counts down by the ticks that passed. A command other than a page is given up when its time
// runs out (Command); a page keeps being awaited with a fresh interval (Page), so the user can
// be asked whether to resend it.
Overdue watchdogTick(tAutoTimer& timer, int ticks);

// Turns the moments at which the window's timer fired into whole watchdog ticks, carrying the
// remainder over so that no time is lost between calls.
class TickClock {
public:
    using Clock = std::chrono::steady_clock;
    int ticksAt(Clock::time_point now);
    // Counting starts afresh from now.
    void restart(Clock::time_point now) { counted_ = now; }
    // The moment counted up to, once counting has begun.
    std::optional<Clock::time_point> counted() const { return counted_; }

private:
    std::optional<Clock::time_point> counted_;
};

} // namespace vantrel
