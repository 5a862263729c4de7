// Time on the serial line: the clock every deadline is read from, and what bytes cost at a speed.
#pragma once

#include <chrono>
#include <cstdint>

namespace vantrel::sim {

using LineClock = std::chrono::steady_clock;

// Start bit, 8 data bits, stop bit.
inline constexpr std::uint64_t cBitsPerByte = 10;

// How long `bytes` bytes take on the line at `baud`; computed whole, not summed, so it never
// drifts.
constexpr std::chrono::nanoseconds lineTime(std::uint64_t bytes, std::uint32_t baud) {
    constexpr std::uint64_t nanosPerSecond = 1'000'000'000;
    return std::chrono::nanoseconds(bytes * cBitsPerByte * nanosPerSecond / baud);
}

} // namespace vantrel::sim
