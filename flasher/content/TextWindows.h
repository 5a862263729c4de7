// The text windows as the window keeps them between edits.
#pragma once

#include "Frames.h"

#include <cstdint>

namespace vantrel {

#pragma pack(push, 1)

// Settings of one text window; Text is a length byte followed by up to 200 8-bit characters.
struct tWindowTextFrame {
    std::uint32_t Color;
    std::uint32_t ColorBack;
    std::uint16_t Font;
    std::int16_t Left;
    std::int16_t Top;
    std::int16_t Width;
    std::int16_t Height;
    std::int8_t StepHoriz;
    std::int8_t StepVert;
    std::uint8_t Text[1 + cTextCapacity];
};

#pragma pack(pop)

static_assert(sizeof(tWindowTextFrame) == 221);

} // namespace vantrel
