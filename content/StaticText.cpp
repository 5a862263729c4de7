/*
 * Turns choices made on the static-text sheet into values for a frame, the preview or a timer; a
 * list index out of range keeps the current value. Preview text takes the same cut as frame text,
 * then goes into device codes and back. The dumps take offsets and sizes from the records
 * themselves. Only LinePace holds state: busy() and freeIn() know just what sent() recorded, so
 * each frame sent must be reported to it.
 */
#include "StaticText.h"

#include <algorithm>
#include <cstddef>

namespace vantrel {

// The list index is itself the font code, so the list must keep the order of the controller's
// fonts.
std::uint16_t fontCodeFor(int index, std::uint16_t lastValid) {
    if (index < 0 || index >= static_cast<int>(cFontCount))
        return lastValid;
    return static_cast<std::uint16_t>(index);
}

std::u16string frameText(std::u16string_view text) {
    std::size_t length = std::min(text.size(), cMaxTextLength);
    // A high surrogate whose partner was cut off would go out as a byte of its own.
    if (length < text.size() && length > 0 && text[length - 1] >= 0xD800 &&
        text[length - 1] <= 0xDBFF)
        --length;
    return std::u16string(text.substr(0, length));
}

std::u16string shownText(std::u16string_view text) {
    // Cutting first keeps the preview from showing characters a frame would drop; each code unit
    // left then becomes one byte.
    const std::u16string sent = frameText(text);
    Bytes coded(sent.size());
    std::transform(sent.begin(), sent.end(), coded.begin(), deviceCharCode);
    return decodeDeviceText(coded);
}

std::optional<DisplayPoint> dragTarget(int viewX, int viewY, bool leftButtonAlone,
                                       bool anyModifier) {
    if (!leftButtonAlone || anyModifier)
        return std::nullopt;
    // Integer division puts view points 0 to 2 on display pixel 0 and 3 to 5 on pixel 1.
    return DisplayPoint{viewX / cPreviewScale, viewY / cPreviewScale};
}

int nextAnimationX(int x) {
    const int next = x + 1;
    return next > cAnimationLastX ? 0 : next;
}

std::chrono::milliseconds animationInterval(int index, std::chrono::milliseconds current) {
    if (index < 0 || index >= cRateCount)
        return current;
    // Entry 0 gives 1000 ms and entry 24 gives 40 ms; the division rounds down, so entry 2 gives
    // 333 ms.
    return std::chrono::milliseconds(1000 / (index + 1));
}

namespace {

std::string dumpLine(std::size_t offset, std::string_view name, int tabs, std::string_view type) {
    return std::to_string(offset) + "\t" + std::string(name) +
           std::string(std::size_t(tabs), '\t') + std::string(type);
}

} // namespace

std::vector<std::string> staticTextDump() {
    using R = tSendText;
    return {"SendText",
            dumpLine(offsetof(R, Header), "SendText.Header ", 2, ": tHeader;"),
            dumpLine(offsetof(R, Colors.Color), "SendText.Color ", 2, ": uint32;"),
            dumpLine(offsetof(R, Colors.ColorBack), "SendText.ColorBack ", 1, ": uint32;"),
            dumpLine(offsetof(R, Layout.X), "SendText.X ", 2, ": int16;"),
            dumpLine(offsetof(R, Layout.Y), "SendText.Y ", 2, ": int16;"),
            dumpLine(offsetof(R, Layout.Font), "SendText.Font ", 2, ": uint16;"),
            dumpLine(offsetof(R, Text), "SendText.Text ", 2, ": array [1..200] of ansichar;"),
            dumpLine(offsetof(R, CR), "SendText.CR ", 2, ": uint8"),
            dumpLine(offsetof(R, LF), "SendText.LF ", 2, ": uint8"),
            std::to_string(sizeof(R)) + "\tLength SendText",
            ""};
}

// The offsets are those of tSendTextFrame, which has a header and a frame number, not of the
// tWindowTextFrame kept between edits.
std::vector<std::string> textWindowDump() {
    using R = tSendTextFrame;
    const auto line = [](std::size_t offset, std::string_view name, std::string_view type) {
        return dumpLine(offset, name, 2, type);
    };
    return {"SendTextFrame",
            line(offsetof(R, Header), "Header", ": tHeader;"),
            line(offsetof(R, Colors.Color), "Color", ": uint32;"),
            line(offsetof(R, Colors.ColorBack), "ColorBack", ": uint32;"),
            line(offsetof(R, Frame), "Frame", ": uint16;"),
            line(offsetof(R, Layout.Font), "Font", ": uint16;"),
            line(offsetof(R, Layout.Left), "Left", ": int16;"),
            line(offsetof(R, Layout.Top), "Top", ": int16;"),
            line(offsetof(R, Layout.Width), "Width", ": int16;"),
            line(offsetof(R, Layout.Height), "Height", ": int16;"),
            line(offsetof(R, Layout.StepHoriz), "StepHoriz", ": int8;"),
            line(offsetof(R, Layout.StepVert), "StepVert", ": int8;"),
            line(offsetof(R, Text), "Text", ": array [1..200] of ansichar;"),
            line(offsetof(R, CR), "CR", ": uint8;"),
            line(offsetof(R, LF), "LF", ": uint8;"),
            std::to_string(sizeof(R)) + "\tLength SendTextFrame",
            ""};
}

std::chrono::microseconds lineTime(std::size_t bytes, std::uint32_t baud) {
    // Adding baud - 1 rounds up: one byte at 9600 takes 1041.67 microseconds and counts as 1042.
    // The product is 64-bit so that it does not wrap at 32 bits; baud is the divisor and must not
    // be zero.
    return std::chrono::microseconds(
        (static_cast<std::uint64_t>(bytes) * 10U * 1'000'000U + baud - 1) / baud);
}

std::chrono::microseconds LinePace::freeIn(Clock::time_point now) const {
    // Rounding up keeps a wait of this length from ending just before the line is free.
    return busy(now) ? std::chrono::ceil<std::chrono::microseconds>(freeAt_ - now)
                     : std::chrono::microseconds(0);
}

void LinePace::sent(Clock::time_point now, std::size_t bytes, std::uint32_t baud) {
    // A frame sent while the line is busy follows the earlier one: 10 ms of bytes at 0 and again
    // at 4 ms free the line at 20 ms, not 14.
    freeAt_ = std::max(now, freeAt_) + lineTime(bytes, baud);
}

} // namespace vantrel
