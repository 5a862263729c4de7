// The log pane's lines for what the link sends, in the form the technicians read in the log.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vantrel {

// A frame as it went out: its hex trace, " wielkość: " and its length.
std::string sentLogLine(std::span<const std::uint8_t> frame);

// The page an update goes on from after a lost confirmation: its number in decimal and as eight
// hex digits ("Zaczynam wysyłanie od 291 $00000123").
std::string resendLogLine(std::int32_t page);

} // namespace vantrel
