// Several answers read from the port at once come out of the accumulator as one span. When that
// span is nothing but whole frames back to back, each is an answer of its own and is handled as
// if it had come alone; any other span is handled as it is.
#pragma once

#include "ReceiveAccumulator.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vantrel {

// The lengths of the whole frames that make up span, in order: each opens with the start byte, is
// as long as its header's Size, has CR LF as its last two bytes and a checksum that fits it.
// Empty unless such frames cover the span exactly.
std::vector<std::size_t> wholeFrameLengths(std::span<const std::uint8_t> span);

// The answers a span stands for: one per frame when it is two or more whole frames back to back,
// else the span itself, untouched.
std::vector<Recognized> separateAnswers(const Recognized& recognized);

} // namespace vantrel
