/*
 * Turns each byte into exactly one UTF-16 unit: its index in achars picks the letter from plchars,
 * so the two tables must keep the same order.
 */
#include "DeviceText.h"

#include "Codec.h"

#include <algorithm>

namespace vantrel::sim {

std::u16string decodeDeviceText(std::span<const std::uint8_t> bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (std::uint8_t b : bytes) {
        const auto it = std::find(achars.begin(), achars.end(), b);
        text.push_back(it != achars.end() ? plchars[static_cast<std::size_t>(it - achars.begin())]
                                          : static_cast<char16_t>(b));
    }
    return text;
}

} // namespace vantrel::sim
