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
    return withChecksum(jasnoscFrame(code, value));
}

inline Bytes staticText(std::u16string_view text, std::int16_t x = 0, std::int16_t y = 0,
                        std::uint16_t font = 0, std::uint32_t color = 1, std::uint32_t back = 0) {
    tSendText record{};
    record.Header = makeHeader(cmd_putText, 24 + text.size());
    record.Color = color;
    record.ColorBack = back;
    record.X = x;
    record.Y = y;
    record.Font = font;
    StringToAnsiCharSS(text, textArea(record));
    return withChecksum(recordBytes(record, 24 + text.size()));
}

struct WindowFields {
    std::uint16_t frame = 0;
    std::uint16_t font = 0;
    std::int16_t left = 0, top = 0, width = 128, height = 32;
    std::int8_t stepHoriz = 5, stepVert = 0;
    std::uint32_t color = 1, back = 0;
};

inline Bytes textWindow(std::u16string_view text, const WindowFields& f) {
    tSendTextFrame record{};
    record.Header = makeHeader(cmd_putTextFrame, 32 + text.size());
    record.Color = f.color;
    record.ColorBack = f.back;
    record.Frame = f.frame;
    record.Font = f.font;
    record.Left = f.left;
    record.Top = f.top;
    record.Width = f.width;
    record.Height = f.height;
    record.StepHoriz = f.stepHoriz;
    record.StepVert = f.stepVert;
    StringToAnsiCharSS(text, textArea(record));
    return withChecksum(recordBytes(record, 32 + text.size()));
}

inline Bytes flashPage(std::uint32_t address, std::span<const std::uint8_t> data) {
    tProgramFlashPage record{};
    record.Header = makeHeader(cmd_ProgramFlashPage, sizeof record);
    record.address = address;
    std::copy_n(data.begin(), std::min(data.size(), cFlashPageData), record.frame);
    record.CR = cCR;
    record.LF = cLF;
    return withChecksum(recordBytes(record, sizeof record));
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
