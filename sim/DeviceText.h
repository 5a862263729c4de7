// The way back from the device's 8-bit text code to text, for showing what the controller holds.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vantrel::sim {

// The 18 Polish letters come back from their own codes; every other byte is read as Latin-1,
// which gives back whatever the PC's encoder kept of a character.
std::u16string decodeDeviceText(std::span<const std::uint8_t> bytes);

} // namespace vantrel::sim
