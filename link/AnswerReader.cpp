/*
 * Chains the accumulator to separateAnswers: feed stores a chunk and goes on to flush unless the
 * pending frame's header promises more bytes.
 */
#include "AnswerReader.h"

namespace vantrel {

std::vector<Recognized> AnswerReader::feed(std::span<const std::uint8_t> chunk) {
    accumulator_.feed(chunk);
    if (waiting())
        return {};
    return flush();
}

std::vector<Recognized> AnswerReader::flush() {
    const std::optional<Recognized> recognized = accumulator_.RecognizeIncomming();
    if (!recognized)
        return {};
    return separateAnswers(*recognized);
}

} // namespace vantrel
