// The controller's receiver: cuts frames out of the bytes from the PC (a start byte, a header
// whose Size is plausible, and CR LF exactly where Size says the frame ends) and keeps the line
// time of the bytes it holds, so each frame is known to end when its own bytes would have.
#pragma once

#include "Codec.h"
#include "LineClock.h"

#include <chrono>
#include <vector>

namespace vantrel::sim {

// A frame taken off the line, and when its last byte was through.
struct ReceivedFrame {
    Bytes bytes;
    LineClock::time_point done;
};

// How the receiver sees time at the line's current speed.
struct ReceiveTiming {
    std::uint32_t baud = 0;                // the speed the controller listens at
    bool paced = true;                     // false: a byte is through when it is read
    std::chrono::nanoseconds resyncGap{0}; // a longer pause inside a frame drops it; 0: never
};

// Bytes that followed each other on the line without a pause, from `start` at one speed; timed
// as a whole, not byte by byte, so the end never drifts however long the run.
struct LineRun {
    LineClock::time_point start{};
    std::uint64_t bytes = 0;
    ReceiveTiming timing{};

    LineClock::time_point end() const;
    // The run once one more byte, read at `readAt`, is through: a byte read while the line
    // was still busy follows on, one read later starts a run of its own.
    LineRun with(LineClock::time_point readAt, const ReceiveTiming& now) const;
};

class FrameAssembler {
public:
    // One byte, read off the line at `readAt`. Returns the frames it completes, in order: more
    // than one when it shows a false start to have held whole frames behind it.
    std::vector<ReceivedFrame> push(std::uint8_t byte, LineClock::time_point readAt,
                                    const ReceiveTiming& timing);

    // Bytes held for a frame that has not ended yet.
    std::size_t pending() const { return pending_.size(); }

    // Bytes thrown away as line noise so far. They cost no line time: only the bytes of frames
    // (and of frames cut short) hold the line.
    std::size_t discarded() const { return discarded_; }

    // Bytes of unfinished frames dropped after a pause so far.
    std::size_t abandoned() const { return abandoned_; }

private:
    void settle(std::vector<ReceivedFrame>& frames, const ReceiveTiming& timing);
    LineRun throughAfter(std::size_t count, const ReceiveTiming& timing) const;
    void dropPending(std::size_t count, const ReceiveTiming& timing);

    Bytes pending_;
    std::vector<LineClock::time_point> readAt_; // one for each pending byte
    LineRun taken_;   // the line up to the end of the last frame taken off
    LineRun heldRun_; // the line up to the last pending byte
    std::size_t discarded_ = 0;
    std::size_t abandoned_ = 0;
};

} // namespace vantrel::sim
