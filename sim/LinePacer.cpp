#include "LinePacer.h"

#include <algorithm>

namespace vantrel::sim {

namespace {

constexpr std::uint64_t cNanosPerSecond = 1'000'000'000;

} // namespace

std::chrono::nanoseconds LinePacer::lineTime(std::uint64_t bytes) const {
    return std::chrono::nanoseconds(bytes * cBitsPerByte * cNanosPerSecond / baud_);
}

LineClock::time_point ReceiveLine::arrive(LineClock::time_point now, std::uint32_t baud) {
    if (!pacing_)
        return now;
    // A byte read after the line fell idle, or at another speed, starts a new run.
    if (!run_ || run_->baud() != baud || now >= lastDue_) {
        run_.emplace(std::max(now, lastDue_), baud);
        count_ = 0;
    }
    lastDue_ = run_->due(count_++);
    return lastDue_;
}

void PacedLine::queue(std::vector<Emission> emissions, LineClock::time_point requestDone) {
    LineClock::time_point previousEnd = requestDone;
    for (Emission& emission : emissions) {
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
