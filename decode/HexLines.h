// The bytes of a line of text that holds hex: a line of Flasher's or Demo's log, of
// vantrel-sim's log, or of any terminal's dump.
#pragma once

#include "Codec.h"
#include "Describe.h"

#include <string_view>

namespace vantrel::decode {

// Appends the bytes the line holds to `out` and gives the direction the line shows.
//
// The bytes are the first run of hex tokens (two digits, "1B", or more in pairs, "1b010a00"),
// read up to the first token that is not one. Before the run the line may have numbers without
// letters (a time stamp "12:04:31.207 +0.012", an offset "00000010:"), labels ending in ':'
// ("RX:") and vantrel-sim's "<<" and ">>"; a line that starts with any other word holds no
// bytes (a message, a note such as vantrel-sim's "-- odrzucony szum: 12 B"). The direction:
// vantrel-sim's "<<" (to the controller) and ">>", Flasher's " wielkość: " after a frame sent and "
// Wielkość: " after one received.
FrameDirection readHexLine(std::string_view line, Bytes& out);

} // namespace vantrel::decode
