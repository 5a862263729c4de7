/*
 * Turns frames and texts into their wire form and back, and into the hex shown in logs. The
 * checksum functions all rest on frameCRC, which counts the checksum field as zeros, so a frame
 * gives the same CRC before and after it is filled. Text goes out through deviceCharCode and
 * returns through decodeDeviceText, both searching the same pair of tables. No function keeps
 * state between calls.
 */
#include "Codec.h"
#include "Frames.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace vantrel {

std::uint16_t frameCRC(std::span<const std::uint8_t> frame) {
    // Up to the checksum, the checksum as two zeros, then the rest: no test per byte.
    std::uint16_t crc = GetCRC(frame.first(std::min(frame.size(), cChSumLow)));
    // The bound on the frame's size matters for short input: a five-byte frame feeds one zero, a
    // three-byte frame none, and the subspan below is reached only when bytes follow the field.
    for (std::size_t i = cChSumLow; i <= cChSumHigh && i < frame.size(); ++i)
        crc = NewCRC(crc, 0);
    if (frame.size() > cChSumHigh + 1)
        for (const std::uint8_t b : frame.subspan(cChSumHigh + 1))
            crc = NewCRC(crc, b);
    return crc;
}

bool fillChecksum(std::span<std::uint8_t> frame) {
    if (frame.size() <= cChSumHigh)
        return false;
    const std::uint16_t c = frameCRC(frame);
    // Low byte first, as verifyChecksum reads it back: a CRC of 0x1234 is stored as 34 12.
    frame[cChSumLow] = static_cast<std::uint8_t>(c & 0xFF);
    frame[cChSumHigh] = static_cast<std::uint8_t>(c >> 8);
    return true;
}

bool verifyChecksum(std::span<const std::uint8_t> frame) {
    if (frame.size() <= cChSumHigh)
        return false;
    const auto stored = static_cast<std::uint16_t>(frame[cChSumLow] | (frame[cChSumHigh] << 8));
    return stored == frameCRC(frame);
}

std::optional<std::size_t> declaredFrameSize(std::span<const std::uint8_t> frameStart) {
    constexpr std::size_t sizeAt = offsetof(tHeader, Size);
    if (frameStart.size() < sizeAt + sizeof(tHeader::Size))
        return std::nullopt;
    // The bytes 0C 00 give 12. The value is only what the header claims; callers compare it with
    // the real length themselves.
    return frameStart[sizeAt] | static_cast<std::size_t>(frameStart[sizeAt + 1]) << 8;
}

void appendUtf8(std::string& out, char16_t unit) {
    if (unit < 0x80) {
        out.push_back(static_cast<char>(unit));
    } else if (unit < 0x800) {
        // U+0104 takes this branch and becomes C4 84.
        out.push_back(static_cast<char>(0xC0 | (unit >> 6)));
        out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (unit >> 12)));
        out.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
    }
}

void appendHexByte(std::string& out, std::uint8_t b) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 0x0F]);
}

void appendHex32(std::string& out, std::uint32_t value) {
    // The shift has to be signed, since the loop ends when it drops from 0 to -8.
    for (int shift = 24; shift >= 0; shift -= 8)
        appendHexByte(out, static_cast<std::uint8_t>(value >> shift));
}

void appendHexTrace(std::string& out, std::span<const std::uint8_t> bytes) {
    out.reserve(out.size() + bytes.size() * 3);
    for (const std::uint8_t b : bytes) {
        appendHexByte(out, b);
        out.push_back(' ');
    }
}

std::string StrToHex(std::span<const std::uint8_t> str) {
    std::string trace;
    appendHexTrace(trace, str);
    return trace;
}

std::string sentLogLine(std::span<const std::uint8_t> frame) {
    return StrToHex(frame) + " wielkość: " + std::to_string(frame.size());
}

std::uint8_t deviceCharCode(char16_t unit) {
    const auto it = std::find(plchars.begin(), plchars.end(), unit);
    if (it != plchars.end())
        return achars[static_cast<std::size_t>(it - plchars.begin())];
    // Only the low byte is kept, so a character outside the table can change: U+20AC becomes 0xAC,
    // which decodeDeviceText shows as U+00AC.
    return static_cast<std::uint8_t>(unit & 0xFF);
}

void StringToAnsiCharSS(std::u16string_view str, std::span<std::uint8_t> chars) {
    // Checked before the first write, so chars is unchanged when this throws.
    if (chars.size() < str.size() + 3)
        throw std::length_error("text does not fit the frame's text area");
    std::size_t at = 0;
    for (char16_t unit : str)
        chars[at++] = deviceCharCode(unit);
    chars[at++] = cCR;
    chars[at++] = cLF;
    chars[at] = 0;
}

Bytes deviceText(std::u16string_view str) {
    Bytes out(str.size() + 3);
    StringToAnsiCharSS(str, out);
    return out;
}

std::u16string decodeDeviceText(std::span<const std::uint8_t> bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (std::uint8_t b : bytes) {
        const auto it = std::find(achars.begin(), achars.end(), b);
        // Byte 0x83 is found at index 3 and gives U+0141. Each byte yields exactly one unit below
        // U+0180, so the result never holds half of a surrogate pair, as appendUtf8 requires.
        text.push_back(it != achars.end() ? plchars[static_cast<std::size_t>(it - achars.begin())]
                                          : static_cast<char16_t>(b));
    }
    return text;
}

bool requestSizeFits(std::uint8_t code, std::size_t size) {
    const std::optional<Command> command = commandOf(code);
    // A code commandOf does not know still fits at the plain command size, so a caller that needs
    // a known command has to test for that separately.
    if (!command)
        return size == cCommandFrameSize;
    switch (*command) {
    case Command::TestConnect:
    case Command::Restart:
    case Command::UpgreadeCPU:
    case Command::FillScreen:
    case Command::getJasnosc:
    case Command::Set9600:
    case Command::Set115200:
    case Command::GetVersion:
        return size == cCommandFrameSize;
    case Command::setJasnosc:
    case Command::putLogo:
        return size == cJasnoscFrameSize;
    case Command::putText:
        return size >= cTextFrameFixed && size <= cTextFrameFixed + cMaxTextLength;
    case Command::putTextFrame:
        return size >= cTextWindowFrameFixed && size <= cTextWindowFrameFixed + cMaxTextLength;
    case Command::ProgramFlashPage:
        return size == cFlashPageFrameSize;
    }
    return false;
}

} // namespace vantrel
