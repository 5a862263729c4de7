#include "Job.h"

#include <utility>

namespace vantrel::runner {

JobStep mergeSteps(JobStep first, JobStep second) {
    // Only `first` may write: a re-clock in `second` must not overtake the frame of `first`.
    JobStep out = std::move(first);
    if (second.baud)
        out.baud = second.baud;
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

} // namespace vantrel::runner
