#include "FrameAssembler.h"

#include "FrameScan.h"
#include "Frames.h"

#include <algorithm>
#include <optional>

namespace vantrel::sim {

LineClock::time_point LineRun::end() const {
    return timing.paced && bytes != 0 ? start + lineTime(bytes, timing.baud) : start;
}

LineRun LineRun::with(LineClock::time_point readAt, const ReceiveTiming& now) const {
    const LineClock::time_point free = end();
    if (readAt >= free || now.baud != timing.baud || now.paced != timing.paced)
        return {std::max(readAt, free), 1, now};
    return {start, bytes + 1, timing};
}

std::vector<ReceivedFrame> FrameAssembler::push(std::uint8_t byte, LineClock::time_point readAt,
                                                const ReceiveTiming& timing) {
    std::vector<ReceivedFrame> frames;
    // A controller that hears nothing for a while inside a frame takes it as cut short (a
    // header with too large a Size, a PC that gave up half-way) and listens for a new one, rather
    // than waiting for bytes that would only come from the next frames.
    const bool paused = timing.resyncGap.count() > 0 && readAt - heldRun_.end() > timing.resyncGap;
    if (!pending_.empty() && paused) {
        abandoned_ += pending_.size();
        dropPending(pending_.size(), timing);
    }
    if (pending_.empty() && byte != cBusStart) {
        ++discarded_;
        return frames;
    }
    pending_.push_back(byte);
    readAt_.push_back(readAt);
    heldRun_ = heldRun_.with(readAt, timing);
    settle(frames, timing);
    return frames;
}

// The line once the first `count` pending bytes are through, after the last frame taken off.
LineRun FrameAssembler::throughAfter(std::size_t count, const ReceiveTiming& timing) const {
    LineRun run = taken_;
    for (std::size_t i = 0; i < count; ++i)
        run = run.with(readAt_[i], timing);
    return run;
}

void FrameAssembler::dropPending(std::size_t count, const ReceiveTiming& timing) {
    const auto end = static_cast<std::ptrdiff_t>(count);
    pending_.erase(pending_.begin(), pending_.begin() + end);
    readAt_.erase(readAt_.begin(), readAt_.begin() + end);
    heldRun_ = throughAfter(pending_.size(), timing);
}

// A false start is dropped byte by byte up to the next start byte, so a real frame that followed
// noise containing 27 is still found; what is dropped gives its line time back.
void FrameAssembler::settle(std::vector<ReceivedFrame>& frames, const ReceiveTiming& timing) {
    while (!pending_.empty()) {
        // A Size outside the frames the PC sends means the start byte was noise: waiting for
        // such a frame would swallow the good ones behind it.
        const FrameAtStart at = frameAtStart(pending_);
        switch (at.cut) {
        case FrameCut::Undecided:
            return;
        case FrameCut::Whole: {
            const std::size_t size = at.size;
            taken_ = size == pending_.size() ? heldRun_ : throughAfter(size, timing);
            const auto end = pending_.begin() + static_cast<std::ptrdiff_t>(size);
            frames.push_back({Bytes(pending_.begin(), end), taken_.end()});
            dropPending(size, timing);
            break;
        }
        case FrameCut::NoFrame: {
            const auto next = std::find(pending_.begin() + 1, pending_.end(), cBusStart);
            const auto count = static_cast<std::size_t>(next - pending_.begin());
            discarded_ += count;
            dropPending(count, timing);
            break;
        }
        }
    }
}

} // namespace vantrel::sim
