#include "FrameScan.h"

#include "Frames.h"

#include <algorithm>
#include <cstring>

namespace vantrel {

namespace {

// Handed-out bytes are dropped from the front once this many have gathered.
constexpr std::size_t cCompactAfter = 64 * 1024;

enum class Check { Yes, No, Undecided };

// Whether the bytes at `start` hold a whole frame by its own Size: a Size no frame has, or no
// CR LF where it says the frame ends, is a no.
Check wholeBySize(std::span<const std::uint8_t> start, std::size_t& size) {
    const auto declared = declaredFrameSize(start);
    if (!declared)
        return Check::Undecided;
    size = *declared;
    if (size < cCommandFrameSize || size > cMaxFrameSize)
        return Check::No;
    if (start.size() < size)
        return Check::Undecided;
    return start[size - 2] == cCR && start[size - 1] == cLF ? Check::Yes : Check::No;
}

} // namespace

void FrameScanner::feed(std::span<const std::uint8_t> bytes) {
    finished_ = false;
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
    std::size_t size = 0;
    const Check own = wholeBySize(rest, size);
    if (own == Check::Yes)
        return Extent{size, true};
    if (own == Check::Undecided && !finished_)
        return std::nullopt;
    // The Size is of no help: the frame ends at its first CR LF, or is cut where the next frame
    // that checks out begins.
    const std::size_t limit = std::min(rest.size(), cMaxFrameSize);
    for (std::size_t k = 1; k < limit; ++k) {
        if (rest[k] == cLF && rest[k - 1] == cCR)
            return Extent{k + 1, true};
        if (rest[k] == cBusStart) {
            const Check next = wholeBySize(rest.subspan(k), size);
            if (next == Check::Yes)
                return Extent{k, true};
            if (next == Check::Undecided && !finished_)
                return std::nullopt;
        }
    }
    if (rest.size() >= cMaxFrameSize)
        return Extent{1, false};
    if (finished_)
        return Extent{rest.size(), true};
    return std::nullopt;
}

ScannedPiece FrameScanner::take(std::size_t length, bool isFrame) {
    const auto first = buffer_.begin() + static_cast<std::ptrdiff_t>(at_);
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
