// Finding frames in a byte stream that arrives in pieces (a dump, a log, a terminal's bytes).
#pragma once

#include "Codec.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vantrel {

// What the bytes from a start byte on hold, by the frame's own header: a whole frame (a Size that
// some frame has, and CR LF where it says the frame ends), too few bytes yet to tell, or no frame
// (no start byte, a Size no frame has, or no CR LF at its end). The one rule by which the frame
// scanner, the simulated controller's receiver and the reading of answers cut frames.
enum class FrameCut { Whole, Undecided, NoFrame };

struct FrameAtStart {
    FrameCut cut = FrameCut::Undecided;
    std::size_t size = 0; // the declared Size, once the header holds it
};

FrameAtStart frameAtStart(std::span<const std::uint8_t> bytes);

// One piece of the stream: a frame (complete or cut), or a run of bytes that is no frame.
struct ScannedPiece {
    Bytes bytes;
    bool isFrame = false;
    std::size_t offset = 0; // where the piece starts in the stream, counted from the first byte fed
};

// Takes the stream in pieces and hands it back as frames and the stray bytes between them; every
// byte fed comes out once, in order. A frame starts with 27; it ends where its Size says when a
// CR LF is there, otherwise at the first CR LF, or (a frame cut short) where the next frame that
// checks out begins. A 27 that gives no frame within the longest frame's length is a stray byte.
// The scanner waits for the bytes it needs to decide; finish() says that what was fed is all
// there is for now (the end of a file, a pause on the line), and feeding may go on after it.
class FrameScanner {
public:
    void feed(std::span<const std::uint8_t> bytes);
    // What was fed is taken as it is: the next() calls up to the next feed hand out what is left
    // (a cut frame, stray bytes).
    void finish();
    // The next piece found, if the bytes fed so far decide one.
    std::optional<ScannedPiece> next();
    // Bytes fed and not yet handed out.
    std::size_t pending() const { return buffer_.size() - at_; }

private:
    // How far the piece at the reading place reaches: a length, or nothing while it is undecided.
    struct Extent {
        std::size_t length;
        bool isFrame;
    };
    std::optional<Extent> frameExtent() const;
    ScannedPiece take(std::size_t length, bool isFrame);

    Bytes buffer_;
    std::size_t at_ = 0;          // the first byte not handed out
    std::size_t bufferStart_ = 0; // the stream offset of buffer_[0]
    bool finished_ = false;
};

} // namespace vantrel
