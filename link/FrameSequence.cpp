/*
 * Splits a span into frames by walking it from the front, each step jumping over a frame whose end
 * and checksum have been verified. separateAnswers builds one result per length found, and hands
 * the span back whole when there are fewer than two.
 */
#include "FrameSequence.h"

#include "FrameScan.h"

#include <cstddef>
#include <utility>

namespace vantrel {

namespace {

// The length of the whole frame at the front of rest, with a checksum that fits it, or 0 when
// none is there.
std::size_t wholeFrameAtFront(std::span<const std::uint8_t> rest) {
    const FrameAtStart at = frameAtStart(rest);
    if (at.cut != FrameCut::Whole || !verifyChecksum(rest.first(at.size)))
        return 0;
    return at.size;
}

} // namespace

std::vector<std::size_t> wholeFrameLengths(std::span<const std::uint8_t> span) {
    std::vector<std::size_t> lengths;
    for (std::size_t at = 0; at < span.size();) {
        const std::size_t length = wholeFrameAtFront(span.subspan(at));
        // One stretch that is no whole frame discards the lengths already found, so two good
        // frames with a stray byte after them stay one span. Returning here also matters because a
        // zero length would never move the loop on.
        if (length == 0)
            return {};
        lengths.push_back(length);
        at += length;
    }
    return lengths;
}

std::vector<Recognized> separateAnswers(const Recognized& recognized) {
    if (recognized.fault != SpanFault::None)
        return {recognized};
    const std::vector<std::size_t> lengths = wholeFrameLengths(recognized.span);
    if (lengths.size() < 2)
        return {recognized};

    std::vector<Recognized> answers;
    std::size_t at = 0;
    for (const std::size_t length : lengths) {
        Recognized answer;
        answer.span.assign(recognized.span.begin() + static_cast<std::ptrdiff_t>(at),
                           recognized.span.begin() + static_cast<std::ptrdiff_t>(at + length));
        answer.size = static_cast<std::int32_t>(length);
        answer.checksumOk = true;
        answer.command = answer.span[1];
        answers.push_back(std::move(answer));
        at += length;
    }
    return answers;
}

} // namespace vantrel
