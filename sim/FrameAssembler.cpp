#include "FrameAssembler.h"

#include "Frames.h"

#include <algorithm>

namespace vantrel::sim {

namespace {

enum class Verdict { Incomplete, Complete, Garbage };

// The shortest and the longest frame the PC sends; a Size outside them means the start byte was
// noise, and waiting for such a frame would swallow the good ones behind it.
constexpr std::size_t cMinFrame = cCommandFrameSize;
constexpr std::size_t cMaxFrame = cFlashPageFrameSize;
constexpr std::size_t cSizeEnd = 4;

std::size_t declaredSize(const Bytes& bytes) {
    return static_cast<std::size_t>(bytes[2] | (bytes[3] << 8));
}

Verdict judge(const Bytes& bytes) {
    if (bytes.front() != cBusStart)
        return Verdict::Garbage;
    if (bytes.size() < cSizeEnd)
        return Verdict::Incomplete;
    const std::size_t size = declaredSize(bytes);
    if (size < cMinFrame || size > cMaxFrame)
        return Verdict::Garbage;
    if (bytes.size() < size)
        return Verdict::Incomplete;
    return bytes[size - 2] == cCR && bytes[size - 1] == cLF ? Verdict::Complete : Verdict::Garbage;
}

} // namespace

std::vector<Bytes> FrameAssembler::push(std::span<const std::uint8_t> bytes) {
    std::vector<Bytes> frames;
    for (std::uint8_t b : bytes) {
        if (pending_.empty() && b != cBusStart) {
            ++discarded_;
            continue;
        }
        pending_.push_back(b);
        settle(frames);
    }
    return frames;
}

// A false start is dropped byte by byte up to the next start byte, so a real frame that followed
// noise containing 27 is still found.
void FrameAssembler::settle(std::vector<Bytes>& frames) {
    while (!pending_.empty()) {
        switch (judge(pending_)) {
        case Verdict::Incomplete:
            return;
        case Verdict::Complete: {
            const auto end = pending_.begin() + static_cast<std::ptrdiff_t>(declaredSize(pending_));
            frames.emplace_back(pending_.begin(), end);
            pending_.erase(pending_.begin(), end);
            break;
        }
        case Verdict::Garbage: {
            const auto next = std::find(pending_.begin() + 1, pending_.end(), cBusStart);
            discarded_ += static_cast<std::size_t>(next - pending_.begin());
            pending_.erase(pending_.begin(), next);
            break;
        }
        }
    }
}

} // namespace vantrel::sim
