// The text windows as the window keeps them between edits.
#pragma once

#include "Build.h"
#include "Frames.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

#pragma pack(push, 1)

// Settings of one text window; Text is a length byte followed by up to 200 8-bit characters.
// The colours and layout are those of the window's frame (command 8).
struct tWindowTextFrame {
    tTextColors Colors;
    tWindowLayout Layout;
    std::uint8_t Text[1 + cTextCapacity];
};

#pragma pack(pop)

static_assert(sizeof(tWindowTextFrame) == 221);
static_assert(offsetof(tWindowTextFrame, Layout) == 8);
static_assert(offsetof(tWindowTextFrame, Text) == 20);

// Window texts are held in Windows-1250, which keeps ASCII and the Polish letters in one byte
// each; a character it lacks is kept as '?'. At most cTextCapacity characters are kept.
void storeWindowText(tWindowTextFrame& slot, std::u16string_view text);
std::u16string windowText(const tWindowTextFrame& slot);

// Window k (1..8) as every run starts it: the whole display, red on black, first font, step 5.
tWindowTextFrame initialWindow(int number);

// The fields of a window's frame; the text for it is frameText(windowText(slot)).
TextWindowFields windowFields(const tWindowTextFrame& slot, std::uint16_t frame);

} // namespace vantrel
