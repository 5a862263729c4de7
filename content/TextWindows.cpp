/*
 * Keeps window texts at one byte per character in a length-prefixed slot and converts them from
 * and to UTF-16. Both directions share one table for the upper half, searched by value when
 * storing and indexed by byte when reading, so a character it holds comes back unchanged. A
 * starting window gets its text through the same storing step.
 */
#include "TextWindows.h"

#include "Translate.h"

#include <algorithm>
#include <array>
#include <string>

namespace vantrel {

namespace {

// Windows-1250 from 0x80 on; 0 marks a byte the code page leaves unassigned.
constexpr std::array<char16_t, 128> cHighHalf = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr std::uint8_t cUnmapped = '?';

std::uint8_t toCodePage(char16_t unit) {
    if (unit < 0x80)
        return static_cast<std::uint8_t>(unit);
    const auto* found = std::find(cHighHalf.begin(), cHighHalf.end(), unit);
    if (unit == 0 || found == cHighHalf.end())
        return cUnmapped;
    // The byte is 0x80 plus the position in the table: 0x0104 stands at 37, so it becomes 0xA5.
    return static_cast<std::uint8_t>(0x80 + (found - cHighHalf.begin()));
}

char16_t fromCodePage(std::uint8_t byte) {
    if (byte < 0x80)
        return byte;
    const char16_t unit = cHighHalf[byte - 0x80U];
    // Byte 0x81 finds a 0 in the table and reads as '?', so an unassigned byte puts no null
    // character in the text.
    return unit == 0 ? char16_t(cUnmapped) : unit;
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace

// Characters start at Text[1]. Bytes past the new length keep their former content, so readers
// must go by Text[0]: "Aą" is stored as 2, 0x41, 0xB9.
void storeWindowText(tWindowTextFrame& slot, std::u16string_view text) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size() && length < cTextCapacity; ++i) {
        // A character beyond the Basic Multilingual Plane is one character, and one '?'.
        if (isHighSurrogate(text[i]) && i + 1 < text.size())
            ++i;
        // For a surrogate pair text[i] is now the low half, which the table lacks, hence the
        // single '?'.
        slot.Text[1 + length++] = toCodePage(text[i]);
    }
    slot.Text[0] = static_cast<std::uint8_t>(length);
}

std::u16string windowText(const tWindowTextFrame& slot) {
    // A length byte can say up to 255, more than the array holds; without the limit the read could
    // run past its end.
    const std::size_t length = std::min<std::size_t>(slot.Text[0], cTextCapacity);
    std::u16string text(length, u'\0');
    std::transform(slot.Text + 1, slot.Text + 1 + length, text.begin(), fromCodePage);
    return text;
}

tWindowTextFrame initialWindow(int number) {
    tWindowTextFrame slot{};
    slot.Colors = {cColourRed, cColourBlack};
    slot.Layout.Width = cDisplayWidth;
    slot.Layout.Height = cDisplayHeight;
    slot.Layout.StepHoriz = 5;
    const std::string text =
        withValues(translate("vantrel::content", "Dyn. Tekst %1"), {std::to_string(number)});
    // Each char is widened to a code unit on its own, so this relies on the translated text being
    // ASCII.
    storeWindowText(slot, std::u16string(text.begin(), text.end()));
    return slot;
}

// A slot does not hold its own number, so the caller supplies frame. Designated initialisers must
// stay in the order TextWindowFields declares its members.
TextWindowFields windowFields(const tWindowTextFrame& slot, std::uint16_t frame) {
    return {.frame = frame,
            .font = slot.Layout.Font,
            .left = slot.Layout.Left,
            .top = slot.Layout.Top,
            .width = slot.Layout.Width,
            .height = slot.Layout.Height,
            .stepHoriz = slot.Layout.StepHoriz,
            .stepVert = slot.Layout.StepVert,
            .color = slot.Colors.Color,
            .colorBack = slot.Colors.ColorBack};
}

} // namespace vantrel
