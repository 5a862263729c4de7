// Checksum, hex trace and device text code: the small codecs every frame passes through.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// A byte string: frames, traces' sources and received spans. Every value, 0 included, is data.
using Bytes = std::vector<std::uint8_t>;

// CRC-16/XMODEM table (polynomial 0x1021, MSB first), built at compile time.
inline constexpr std::array<std::uint16_t, 256> cCRC = [] {
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned crc = i << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000U) ? ((crc << 1) ^ 0x1021U) : (crc << 1);
        table[i] = static_cast<std::uint16_t>(crc & 0xFFFFU);
    }
    return table;
}();

constexpr std::uint16_t NewCRC(std::uint16_t OldCRC, std::uint8_t ch) {
    const std::uint8_t cv = static_cast<std::uint8_t>(ch ^ (OldCRC >> 8));
    return static_cast<std::uint16_t>(cCRC[cv] ^ ((OldCRC << 8) & 0xFFFFU));
}

constexpr std::uint16_t GetCRC(std::span<const std::uint8_t> buf) {
    std::uint16_t crc = 0;
    for (std::uint8_t b : buf)
        crc = NewCRC(crc, b);
    return crc;
}

// Offsets of the checksum inside every frame's header.
inline constexpr std::size_t cChSumLow = 4;
inline constexpr std::size_t cChSumHigh = 5;

// CRC of a frame as if its checksum bytes were 0 (the frame itself is left as it is).
std::uint16_t frameCRC(std::span<const std::uint8_t> frame);

// Stores the CRC of the frame (computed over the frame with its checksum bytes at 0) at offsets
// 4 and 5. Frames shorter than a header are left untouched and reported as false.
bool fillChecksum(std::span<std::uint8_t> frame);

// True when the frame's stored checksum equals the CRC of the frame with those bytes at 0.
// A span too short to hold the checksum field never verifies.
bool verifyChecksum(std::span<const std::uint8_t> frame);

// The whole frame's length that a frame's header declares in its Size field (low byte first),
// read from the frame's first bytes. Nothing while they are too few to hold the field.
std::optional<std::size_t> declaredFrameSize(std::span<const std::uint8_t> frameStart);

// Whether a request of this command may be this long: the fixed size of its frame, or within the
// text frames' range; every other code has the plain command frame's size.
bool requestSizeFits(std::uint8_t command, std::size_t size);

// The one hex writer: every trace, log line and word that shows bytes in hex writes them here,
// in upper case.
void appendHexByte(std::string& out, std::uint8_t b);
// Eight digits, the most significant first ("0000012A").
void appendHex32(std::string& out, std::uint32_t value);
// Two digits and a blank per byte.
void appendHexTrace(std::string& out, std::span<const std::uint8_t> bytes);

// Two upper-case hex digits and a blank per byte.
std::string StrToHex(std::span<const std::uint8_t> str);

// A frame as it went out to the controller, as every log shows it: its hex trace, " wielkość: "
// and its length.
std::string sentLogLine(std::span<const std::uint8_t> frame);

// The value of each byte as a hex digit (either case), or -1: read hex back by table.
inline constexpr std::array<std::int8_t, 256> cHexDigitValue = [] {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (int c = 0; c < 10; ++c)
        table[static_cast<std::size_t>('0' + c)] = static_cast<std::int8_t>(c);
    for (int c = 0; c < 6; ++c) {
        table[static_cast<std::size_t>('a' + c)] = static_cast<std::int8_t>(10 + c);
        table[static_cast<std::size_t>('A' + c)] = static_cast<std::int8_t>(10 + c);
    }
    return table;
}();

// The value of a hex digit, or -1 for any other character.
constexpr int hexDigitValue(char32_t unit) {
    return unit < cHexDigitValue.size() ? cHexDigitValue[unit] : -1;
}

// Appends one UTF-16 code unit that is not half of a surrogate pair as UTF-8.
void appendUtf8(std::string& out, char16_t unit);

// The device text code: the 18 Polish letters have places of their own, paired by index.
inline constexpr std::array<char16_t, 18> plchars = {
    u'\u0104', u'\u0106', u'\u0118', u'\u0141', u'\u00D3', u'\u0143',
    u'\u015A', u'\u0179', u'\u017B', u'\u0105', u'\u0107', u'\u0119',
    u'\u0142', u'\u00F3', u'\u0144', u'\u015B', u'\u017A', u'\u017C'};
inline constexpr std::array<std::uint8_t, 18> achars = {0x80, 0x81, 0x82, 0x83, 0x84, 0x85,
                                                        0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B,
                                                        0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x91};

// One UTF-16 code unit in the device's 8-bit code.
std::uint8_t deviceCharCode(char16_t unit);

// Writes the device form of str followed by 13, 10 and 0 into chars. Throws std::length_error
// when chars has less than str.size() + 3 bytes, so a long text can never run past a record.
void StringToAnsiCharSS(std::u16string_view str, std::span<std::uint8_t> chars);

// The device form of str followed by 13, 10 and 0.
Bytes deviceText(std::u16string_view str);

// The way back, for showing what the controller holds: the 18 Polish letters come back from their
// own codes, every other byte is read as Latin-1, which gives back whatever the encoder kept of a
// character.
std::u16string decodeDeviceText(std::span<const std::uint8_t> bytes);

} // namespace vantrel
