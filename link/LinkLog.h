// The log pane's lines for what the link sends, in the form the technicians read in the log.
#pragma once

#include "Codec.h" // sentLogLine, the line of a frame sent

#include <cstdint>
#include <span>
#include <string>

namespace vantrel {

// The page an update goes on from after a lost confirmation: its number in decimal and as eight
// hex digits ("Zaczynam wysyłanie od 291 $00000123").
std::string resendLogLine(std::int32_t page);

} // namespace vantrel
