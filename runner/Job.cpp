/*
 * Builds and combines the steps a job hands to its runner. lineStep turns a session's line and
 * user actions into a job's step, mergeSteps joins two steps into one, and nextWakeOf tells when
 * the session is due again. The functions keep no state of their own; the line's speed lives in
 * the caller's variable.
 */
#include "Job.h"

#include <algorithm>
#include <utility>

namespace vantrel::runner {

JobStep mergeSteps(JobStep first, JobStep second) {
    // Only `first` may write: a re-clock in `second` must not overtake the frame of `first`.
    JobStep out = std::move(first);
    if (second.baud)
        out.baud = second.baud;
    // A step has room for one frame, so a frame in `second` replaces one in `first`.
    if (second.write)
        out.write = std::move(second.write);
    if (second.wait)
        out.wait = second.wait;
    out.await = out.await || second.await;
    out.settled = out.settled || second.settled;
    out.pageConfirmed = out.pageConfirmed || second.pageConfirmed;
    for (std::string& line : second.notes)
        out.notes.push_back(std::move(line));
    if (second.finished)
        out.finished = second.finished;
    return out;
}

JobStep note(std::string text) {
    JobStep step;
    step.notes.push_back(std::move(text));
    return step;
}

SessionOptions commandLineSession(int retries) {
    SessionOptions options;
    options.holdAfterStart = false;
    options.searchResends = retries;
    options.reclockOnAnswers = false;
    return options;
}

// Frames and sentences are moved out of `one`, so a handled step is spent. On nullopt it is
// untouched and the caller can still read it.
std::optional<JobStep> lineStep(SessionStep& one, std::uint32_t& lineBaud) {
    JobStep next;
    if (auto* write = std::get_if<step::Write>(&one)) {
        next.write = std::move(write->frame);
        next.await = true;
    } else if (const auto* reclock = std::get_if<step::Reclock>(&one)) {
        next.baud = lineBaud = reclock->baud;
    } else if (auto* told = std::get_if<step::Tell>(&one)) {
        next.notes.push_back(std::move(told->text));
    } else if (const auto* pause = std::get_if<step::Pause>(&one)) {
        next.wait = pause->length;
    } else {
        return std::nullopt;
    }
    return next;
}

std::optional<Session::Clock::time_point> nextWakeOf(const Session& session) {
    const auto wake = session.nextWake();
    const auto deadline = session.deadline();
    if (wake && deadline)
        return std::min(*wake, *deadline);
    // With one of the two missing the other counts; with neither the result is empty.
    return wake ? wake : deadline;
}

} // namespace vantrel::runner
