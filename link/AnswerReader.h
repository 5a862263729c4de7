// Receive assembly for a program that reads the port whenever bytes wait and never pauses: the
// accumulator keeps a frame's first bytes across reads, so no hold after a start byte is needed.
// Only a CR LF inside a frame whose header says more is coming asks for a short wait.
#pragma once

#include "FrameSequence.h"
#include "ReceiveAccumulator.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

namespace vantrel {

// The longest wait for the rest of a frame after a CR LF inside it; then it is taken as it stands.
inline constexpr std::chrono::milliseconds cAnswerHold{50};

class AnswerReader {
public:
    // The spans a chunk completes, each answer of them apart, faulty ones included so they can be
    // logged; none while the pending frame's length says more is coming.
    std::vector<Recognized> feed(std::span<const std::uint8_t> chunk);
    // Whether the pending frame waits for bytes its header promised; the caller gives them
    // cAnswerHold and then takes what is there with flush().
    bool waiting() const { return accumulator_.frameStillArriving(); }
    std::vector<Recognized> flush();
    void reset() { accumulator_.reset(); }

private:
    ReceiveAccumulator accumulator_;
};

} // namespace vantrel
