/*
 * Turns each answer into runs of bytes with fixed start times and hands the bytes out as their
 * deadlines pass; finished runs are removed, so the front run still has bytes to send.
 */
#include "LinePacer.h"

#include <algorithm>

namespace vantrel::sim {

void PacedLine::queue(Answer answer) {
    LineClock::time_point previousEnd = answer.requestDone;
    for (Emission& emission : answer.emissions) {
        // The delay counts from the previous emission's end, or the request's for the first; an
        // emission without bytes still moves lineFree_ on.
        const auto start = std::max(previousEnd + emission.delay, lineFree_);
        LinePacer pacer(start, emission.baud);
        previousEnd = pacing_ ? start + pacer.lineTime(emission.bytes.size()) : start;
        lineFree_ = previousEnd;
        if (!emission.bytes.empty())
            runs_.push_back({std::move(emission.bytes), pacer});
    }
}

LineClock::time_point PacedLine::dueOf(const Run& run, std::size_t k) const {
    return pacing_ ? run.pacer.due(k) : run.pacer.start();
}

Bytes PacedLine::takeDue(LineClock::time_point now) {
    Bytes due;
    while (!runs_.empty()) {
        Run& run = runs_.front();
        while (run.sent < run.bytes.size() && dueOf(run, run.sent) <= now)
            due.push_back(run.bytes[run.sent++]);
        if (run.sent < run.bytes.size())
            break;
        runs_.pop_front();
    }
    return due;
}

std::optional<LineClock::time_point> PacedLine::nextDue() const {
    if (runs_.empty())
        return std::nullopt;
    return dueOf(runs_.front(), runs_.front().sent);
}

} // namespace vantrel::sim
