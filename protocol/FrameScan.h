// Finding frames in a byte stream that arrives in pieces (a dump, a log, a terminal's bytes).
#pragma once

#include "Codec.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vantrel {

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
// The scanner waits for the bytes it needs to decide; finish() says that no more will come.
class FrameScanner {
public:
    void feed(std::span<const std::uint8_t> bytes);
    // The stream has ended: what is left comes out as it is (a cut frame, stray bytes).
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
