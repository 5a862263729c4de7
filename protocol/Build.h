// Building frames from records and reading records from received spans.
#pragma once

#include "Codec.h"
#include "Frames.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace vantrel {

// The first size bytes of a record, as they go on the wire.
template <class Record> Bytes recordBytes(const Record& record, std::size_t size) {
    static_assert(std::is_trivially_copyable_v<Record>);
    const auto* first = reinterpret_cast<const std::uint8_t*>(&record);
    return Bytes(first, first + std::min(size, sizeof(Record)));
}

// Copies a span into a record: at most the record's size; bytes beyond a shorter span keep
// their earlier values.
template <class Record> void copyIntoRecord(Record& record, std::span<const std::uint8_t> span) {
    static_assert(std::is_trivially_copyable_v<Record>);
    std::memcpy(&record, span.data(), std::min(span.size(), sizeof(Record)));
}

// A record read out of a span, zero where the span is short.
template <class Record> Record recordFrom(std::span<const std::uint8_t> span) {
    Record record{};
    copyIntoRecord(record, span);
    return record;
}

// The text area of a text record: from its Text field to the record's end (the text, then CR,
// LF and 0 may run into the record's own CR/LF bytes).
template <class Record> std::span<std::uint8_t> textArea(Record& record) {
    static_assert(std::is_standard_layout_v<Record>);
    auto* first = reinterpret_cast<std::uint8_t*>(&record);
    return {first + offsetof(Record, Text), sizeof(Record) - offsetof(Record, Text)};
}

// The header every frame starts with; ChSum stays 0 for the sender to fill in.
constexpr tHeader makeHeader(std::uint8_t command, std::size_t size) {
    return tHeader{cBusStart, command, static_cast<std::uint16_t>(size), 0, 0, 0};
}

// The 10-byte frame of a command without payload, checksum bytes at 0.
Bytes commandFrame(std::uint8_t command);

// The 12-byte frame of a command with one byte of payload, command 6 (brightness) or 12 (stored
// graphic), checksum bytes at 0.
Bytes oneByteFrame(std::uint8_t command, std::uint8_t value);

// The fields of a static-text frame (command 7) besides its text.
struct StaticTextFields {
    std::uint32_t color = cColourRed;
    std::uint32_t colorBack = cColourBlack;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint16_t font = 0;
};

// The fields of a text-window frame (command 8) besides its text.
struct TextWindowFields {
    std::uint16_t frame = 0; // window 0..7
    std::uint16_t font = 0;
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int8_t stepHoriz = 0;
    std::int8_t stepVert = 0;
    std::uint32_t color = cColourRed;
    std::uint32_t colorBack = cColourBlack;
};

// The frames the PC sends, each with its checksum bytes at 0 for the sender to fill in. The text
// frames take at most cMaxTextLength code units; a longer text throws std::length_error.
Bytes staticTextFrame(const StaticTextFields& fields, std::u16string_view text);
Bytes textWindowFrame(const TextWindowFields& fields, std::u16string_view text);
// One page of an update; data beyond cFlashPageData bytes is not taken, a shorter page is padded
// with zeros.
Bytes flashPageFrame(std::uint32_t address, std::span<const std::uint8_t> data);
Bytes brightnessFrame(std::uint8_t level);
Bytes graphicFrame(std::uint8_t number);
Bytes clearScreenFrame();

// A 16-byte answer of the controller with its checksum filled in. The byte at offset 12 is the
// response code, offset 13 the extra byte (brightness, board version), offsets 8..11 a 32-bit
// value (version, page address).
Bytes responseFrame(std::uint8_t command, std::uint32_t value = 0,
                    std::uint8_t response = rec_ResponseOK, std::uint8_t extra = 0);

// A frame with its checksum filled in (a copy; the caller's frame is unchanged).
Bytes withChecksum(Bytes frame);

} // namespace vantrel
