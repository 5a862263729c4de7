// Request frames as the programs build them, for driving the simulated controller in tests.
#pragma once

#include "Build.h"
#include "Codec.h"
#include "Frames.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace vantrel::simtest {

inline Bytes hex(const char* text) {
    const QByteArray raw = QByteArray::fromHex(QByteArray(text).replace(' ', ""));
    return Bytes(raw.begin(), raw.end());
}

inline QString hexOf(const Bytes& bytes) {
    return QString::fromStdString(StrToHex(bytes));
}

inline Bytes command(std::uint8_t code) {
    return withChecksum(commandFrame(code));
}

inline Bytes jasnosc(std::uint8_t code, std::uint8_t value) {
    return withChecksum(oneByteFrame(code, value));
}

inline Bytes staticText(std::u16string_view text, std::int16_t x = 0, std::int16_t y = 0,
                        std::uint16_t font = 0, std::uint32_t color = 1, std::uint32_t back = 0) {
    return withChecksum(staticTextFrame({color, back, x, y, font}, text));
}

// The window the tests send unless they say otherwise: the whole display, running to the left.
struct WindowFields : TextWindowFields {
    WindowFields() {
        width = 128;
        height = 32;
        stepHoriz = 5;
    }
    WindowFields(std::uint16_t frame, std::uint16_t font, std::int16_t left, std::int16_t top,
                 std::int16_t width, std::int16_t height, std::int8_t stepHoriz,
                 std::int8_t stepVert, std::uint32_t color, std::uint32_t back)
        : TextWindowFields{frame,  font,      left,     top,   width,
                           height, stepHoriz, stepVert, color, back} {}
};

inline Bytes textWindow(std::u16string_view text, const WindowFields& f) {
    return withChecksum(textWindowFrame(f, text));
}

inline Bytes flashPage(std::uint32_t address, std::span<const std::uint8_t> data) {
    return withChecksum(flashPageFrame(address, data));
}

// A frame whose header claims another length than the bytes it has (for rejected lengths).
inline Bytes withSize(Bytes frame, std::uint16_t size) {
    frame.resize(size, 0);
    frame[2] = static_cast<std::uint8_t>(size & 0xFF);
    frame[3] = static_cast<std::uint8_t>(size >> 8);
    frame[size - 2] = cCR;
    frame[size - 1] = cLF;
    frame[cChSumLow] = frame[cChSumHigh] = 0;
    return withChecksum(frame);
}

} // namespace vantrel::simtest
