// Frames told in words: one line per frame for the logs, the simulator and vantrel-decode.
#pragma once

#include "Frames.h"
#include "Translate.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vantrel {

enum class FrameDirection { Unknown, ToController, FromController };

// Every word a description is made of, in one place, so that a translation replaces this table
// and nothing else. The command names are the constants' own names, and the hex and "Size" are
// the wire's: none of them is translated.
struct FrameWords {
    std::string_view toController = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "PC→sterownik");
    std::string_view fromController = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "sterownik→PC");
    std::string_view unknownDirection = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "kierunek ?");
    std::string_view noBytes = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "brak bajtów");
    // "początek 00 zamiast 1B"
    std::string_view notStart = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "początek");
    std::string_view insteadOf = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "zamiast");
    std::string_view unknownCommand =
        VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "nieznane polecenie");
    // a frame shorter than its header
    std::string_view cut = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "ucięta");
    // the bytes actually there, beside Size
    std::string_view length = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "długość");
    std::string_view noCrLf = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "brak CR LF na końcu");
    std::string_view checksumOk = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "CRC OK");
    std::string_view checksumBad = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "CRC złe");
    std::string_view expected = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "powinno być");
    std::string_view response = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "odpowiedź");
    std::string_view responseOk = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "OK");
    std::string_view responseWrong = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "Wrong");
    std::string_view responseRepeat = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "Repeat");
    std::string_view brightness = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "jasność");
    std::string_view automatic = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "auto");
    std::string_view graphic = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "grafika");
    std::string_view text = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "tekst");
    std::string_view x = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "x");
    std::string_view y = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "y");
    std::string_view font = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "czcionka");
    std::string_view colour = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "kolor");
    std::string_view background = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "tło");
    std::string_view window = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "okno");
    std::string_view left = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "lewo");
    std::string_view top = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "góra");
    std::string_view width = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "szerokość");
    std::string_view height = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "wysokość");
    std::string_view steps = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "kroki");
    std::string_view page = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "strona");
    std::string_view address = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "adres");
    std::string_view firmware = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "firmware");
    std::string_view board = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "płytka");
    std::string_view bytes = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "B");
    std::string_view outsideFrames = VANTREL_TRANSLATE_NOOP("vantrel::FrameWords", "poza ramkami");
};

// The words as written (Polish).
inline constexpr FrameWords cFrameWords{};

// The words in the language the program installed (i18n/Translate.h): cFrameWords until one is
// installed. The table lives as long as the program; it is made again only when the language
// changes.
const FrameWords& frameWords();

// One line in words for the bytes of one frame (complete, cut or unknown command): direction,
// command name, the fields that matter, Size against the real length and the checksum verdict
// (with the value it should have when it fails). A direction left Unknown is taken from what the
// bytes show (every answer is 16 bytes long, no request is) where it can be. Never throws
// anything but std::bad_alloc, never reads past the span.
std::string describeFrame(std::span<const std::uint8_t> frame,
                          FrameDirection direction = FrameDirection::Unknown,
                          const FrameWords& words = frameWords());

// The same line appended to `out`, for callers that describe many frames into one buffer; true
// when the frame's checksum holds (as verifyChecksum), which a cut frame's never does.
bool appendFrameDescription(std::string& out, std::span<const std::uint8_t> frame,
                            FrameDirection direction = FrameDirection::Unknown,
                            const FrameWords& words = frameWords());

// How many of the bytes between frames a line shows.
inline constexpr std::size_t cStrayShown = 16;

// A line for `count` bytes between frames, of which `first` holds the first ones (up to
// cStrayShown are shown): "poza ramkami, 5 B: 00 41 0D 0A FF".
void appendStrayDescription(std::string& out, std::span<const std::uint8_t> first,
                            std::size_t count, const FrameWords& words = frameWords());

// The direction a frame's bytes show on their own: FromController for a 16-byte answer,
// ToController where the length (or the declared Size) fits a request of that command, else
// Unknown.
FrameDirection inferDirection(std::span<const std::uint8_t> frame);

// The command's constant name ("cmd_TestConnect"); for a code, empty when it is no command.
std::string_view commandName(Command command);
std::string_view commandName(std::uint8_t code);

} // namespace vantrel
