/*
 * Cuts a byte stream into frames and stray runs. Fed bytes gather in one buffer, and at_ marks the
 * first one not yet handed out. Each next() asks frameExtent() how far the piece at that mark
 * reaches, and take() copies it out and moves the mark. An undecided piece moves nothing, so the
 * same bytes are judged again after more arrive or finish() is called.
 */
#include "FrameScan.h"

#include "Frames.h"

#include <algorithm>
#include <cstring>

namespace vantrel {

namespace {

// Handed-out bytes are dropped from the front once this many have gathered.
constexpr std::size_t cCompactAfter = 64 * 1024;

} // namespace

FrameAtStart frameAtStart(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        return {};
    if (bytes[0] != cBusStart)
        return {FrameCut::NoFrame, 0};
    const auto declared = declaredFrameSize(bytes);
    if (!declared)
        return {};
    const std::size_t size = *declared;
    // Refusing an impossible Size here avoids waiting for bytes that may not come, and keeps size
    // - 2 below from wrapping.
    if (size < cCommandFrameSize || size > cMaxFrameSize)
        return {FrameCut::NoFrame, size};
    if (bytes.size() < size)
        return {FrameCut::Undecided, size};
    const bool ends = bytes[size - 2] == cCR && bytes[size - 1] == cLF;
    return {ends ? FrameCut::Whole : FrameCut::NoFrame, size};
}

void FrameScanner::feed(std::span<const std::uint8_t> bytes) {
    finished_ = false;
    // Both branches add at_ to bufferStart_ before zeroing it, so their sum, the stream offset of
    // the next piece, stays the same.
    if (at_ == buffer_.size()) {
        bufferStart_ += at_;
        buffer_.clear();
        at_ = 0;
    } else if (at_ >= cCompactAfter) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(at_));
        bufferStart_ += at_;
        at_ = 0;
    }
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void FrameScanner::finish() {
    finished_ = true;
}

std::optional<FrameScanner::Extent> FrameScanner::frameExtent() const {
    const std::span<const std::uint8_t> rest(buffer_.data() + at_, buffer_.size() - at_);
    if (rest.empty())
        return std::nullopt;
    if (rest[0] != cBusStart) {
        const void* start = std::memchr(rest.data(), cBusStart, rest.size());
        const std::size_t stray =
            start ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(start) - rest.data())
                  : rest.size();
        return Extent{stray, false};
    }
    const FrameAtStart own = frameAtStart(rest);
    if (own.cut == FrameCut::Whole)
        return Extent{own.size, true};
    if (own.cut == FrameCut::Undecided && !finished_)
        return std::nullopt;
    // The Size is of no help: the frame ends at its first CR LF, or is cut where the next frame
    // that checks out begins.
    const std::size_t limit = std::min(rest.size(), cMaxFrameSize);
    // With Size ruled out, 1B 41 0D 0A gives k = 3 and a frame of 4 bytes.
    for (std::size_t k = 1; k < limit; ++k) {
        if (rest[k] == cLF && rest[k - 1] == cCR)
            return Extent{k + 1, true};
        if (rest[k] == cBusStart) {
            const FrameCut next = frameAtStart(rest.subspan(k)).cut;
            if (next == FrameCut::Whole)
                return Extent{k, true};
            // Going past this start byte could swallow a frame whose end has not arrived yet.
            if (next == FrameCut::Undecided && !finished_)
                return std::nullopt;
        }
    }
    // Only the start byte is given up; the bytes after it are scanned afresh by the following
    // call.
    if (rest.size() >= cMaxFrameSize)
        return Extent{1, false};
    if (finished_)
        return Extent{rest.size(), true};
    return std::nullopt;
}

ScannedPiece FrameScanner::take(std::size_t length, bool isFrame) {
    const auto first = buffer_.begin() + static_cast<std::ptrdiff_t>(at_);
    // The offset must be taken before at_ moves.
    ScannedPiece piece{Bytes(first, first + static_cast<std::ptrdiff_t>(length)), isFrame,
                       bufferStart_ + at_};
    at_ += length;
    return piece;
}

std::optional<ScannedPiece> FrameScanner::next() {
    const auto extent = frameExtent();
    if (!extent)
        return std::nullopt;
    return take(extent->length, extent->isFrame);
}

} // namespace vantrel
