// Frames told in words: one line per frame for the logs, the simulator and vantrel-decode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vantrel {

enum class FrameDirection { Unknown, ToController, FromController };

// Every word a description is made of, in one place, so that a translation replaces this table
// and nothing else. The command names are the constants' own names and are not translated.
struct FrameWords {
    std::string_view toController = "PC→sterownik";
    std::string_view fromController = "sterownik→PC";
    std::string_view unknownDirection = "kierunek ?";
    std::string_view noBytes = "brak bajtów";
    std::string_view notStart = "początek"; // "początek 00 zamiast 1B"
    std::string_view insteadOf = "zamiast";
    std::string_view unknownCommand = "nieznane polecenie";
    std::string_view cut = "ucięta";     // a frame shorter than its header
    std::string_view length = "długość"; // the bytes actually there, beside Size
    std::string_view noCrLf = "brak CR LF na końcu";
    std::string_view checksumOk = "CRC OK";
    std::string_view checksumBad = "CRC złe";
    std::string_view expected = "powinno być";
    std::string_view response = "odpowiedź";
    std::string_view responseOk = "OK";
    std::string_view responseWrong = "Wrong";
    std::string_view responseRepeat = "Repeat";
    std::string_view brightness = "jasność";
    std::string_view automatic = "auto";
    std::string_view graphic = "grafika";
    std::string_view text = "tekst";
    std::string_view font = "czcionka";
    std::string_view colour = "kolor";
    std::string_view background = "tło";
    std::string_view window = "okno";
    std::string_view left = "lewo";
    std::string_view top = "góra";
    std::string_view width = "szerokość";
    std::string_view height = "wysokość";
    std::string_view steps = "kroki";
    std::string_view page = "strona";
    std::string_view address = "adres";
    std::string_view firmware = "firmware";
    std::string_view board = "płytka";
    std::string_view bytes = "B";
    std::string_view outsideFrames = "poza ramkami";
};

// The words the logs are written in (Polish).
inline constexpr FrameWords cFrameWords{};

// One line in words for the bytes of one frame (complete, cut or unknown command): direction,
// command name, the fields that matter, Size against the real length and the checksum verdict
// (with the value it should have when it fails). A direction left Unknown is taken from what the
// bytes show (every answer is 16 bytes long, no request is) where it can be. Never throws
// anything but std::bad_alloc, never reads past the span.
std::string describeFrame(std::span<const std::uint8_t> frame,
                          FrameDirection direction = FrameDirection::Unknown,
                          const FrameWords& words = cFrameWords);

// The same line appended to `out`, for callers that describe many frames into one buffer; true
// when the frame's checksum holds (as verifyChecksum), which a cut frame's never does.
bool appendFrameDescription(std::string& out, std::span<const std::uint8_t> frame,
                            FrameDirection direction = FrameDirection::Unknown,
                            const FrameWords& words = cFrameWords);

// How many of the bytes between frames a line shows.
inline constexpr std::size_t cStrayShown = 16;

// A line for `count` bytes between frames, of which `first` holds the first ones (up to
// cStrayShown are shown): "poza ramkami, 5 B: 00 41 0D 0A FF".
void appendStrayDescription(std::string& out, std::span<const std::uint8_t> first,
                            std::size_t count, const FrameWords& words = cFrameWords);
std::string describeStrayBytes(std::span<const std::uint8_t> bytes,
                               const FrameWords& words = cFrameWords);

// The direction a frame's bytes show on their own: FromController for a 16-byte answer,
// ToController where the length (or the declared Size) fits a request of that command, else
// Unknown.
FrameDirection inferDirection(std::span<const std::uint8_t> frame);

// The command's constant name ("cmd_TestConnect"), or empty for a code that is no command.
std::string_view commandName(std::uint8_t command);

} // namespace vantrel
