// One controller's job on one port, as a program without a window drives it: events come in (bytes,
// time passed, Ctrl-C, the port failed) and each gives back what to do with the line and what to
// say. The jobs themselves (an update, one controller command) are the programs'; the runner that
// hands them their events is shared.
#pragma once

#include "Codec.h"
#include "PortOptions.h"
#include "Session.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantrel::runner {

// In this order: re-clock the PC's end, write the frame, start the wait for its answer.
struct JobStep {
    std::optional<std::uint32_t> baud;
    std::optional<Bytes> write; // a whole frame, checksum filled in
    bool await = false;         // (re)start the deadline for the answer to `write`
    // Instead of a deadline: let this much time pass, then tell the job timedOut().
    std::optional<std::chrono::milliseconds> wait;
    bool settled = false;       // the awaited answer came: the deadline is off
    bool pageConfirmed = false; // a page of an update was confirmed
    std::vector<std::string> notes;
    std::optional<ExitCode> finished;
};

// A step's two halves one after the other: the first's actions go first.
JobStep mergeSteps(JobStep first, JobStep second);

// A step that only says something.
JobStep note(std::string text);

// A program without a window reads every byte as it comes, re-clocks the line itself on the
// answers it awaited and the controller accepted, and has its search ask each speed within the
// resend budget.
SessionOptions commandLineSession(int retries);

// A session's step that is the line's or the user's (a frame to write, a re-clock, a sentence, a
// pause) as a job's step, the line's speed kept in `lineBaud`; nothing for the steps whose meaning
// is the job's (answers and the session's verdicts).
std::optional<JobStep> lineStep(SessionStep& step, std::uint32_t& lineBaud);

// When a job on `session` is due next: the end of a hold or pause, or the answer's deadline.
std::optional<Session::Clock::time_point> nextWakeOf(const Session& session);

class Job {
public:
    virtual ~Job() = default;

    virtual JobStep start() = 0;
    // Bytes read from the port.
    virtual JobStep bytesArrived(std::span<const std::uint8_t> bytes,
                                 Session::Clock::time_point now) = 0;
    // Time passed: a hold for the rest of a frame, the watchdog, the search's pause.
    virtual JobStep timePassed(Session::Clock::time_point now) = 0;
    // When timePassed is due next, if anything is waited for.
    virtual std::optional<Session::Clock::time_point> nextWake() const = 0;
    // Ctrl-C.
    virtual JobStep interrupt() = 0;
    // The port failed or went away: nothing more can be said to this controller.
    virtual JobStep portFailed(const std::string& reason) = 0;
};

} // namespace vantrel::runner
