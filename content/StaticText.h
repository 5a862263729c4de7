// The static-text sheet's decisions: font codes, the text that fits a frame, the preview drag,
// the animation's step and rate, and the layout dump.
#pragma once

#include "Build.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// The font code for the chosen entry of an editable font list. A typed text that names no entry
// leaves no index (-1); the controller has no font 65535, so the last valid code stays.
std::uint16_t fontCodeFor(int index, std::uint16_t lastValid);

// At most cMaxTextLength code units, never ending in half of a surrogate pair, so the frame's
// Size always equals its real length and the text never runs past the record.
std::u16string frameText(std::u16string_view text);

// The text as the controller shows it, for the preview: what a frame carries of it, in the
// device's code and read back. A character the code has no place for shows as the glyph of the
// byte it is cut to ("€ř" as "¬Y").
std::u16string shownText(std::u16string_view text);

// The display pixel under a point of the preview, which shows each pixel as a 3 x 3 block; only a
// drag with the left button alone and no modifier moves the text.
struct DisplayPoint {
    int x = 0;
    int y = 0;
    bool operator==(const DisplayPoint&) const = default;
};
inline constexpr int cPreviewScale = 3;
std::optional<DisplayPoint> dragTarget(int viewX, int viewY, bool leftButtonAlone,
                                       bool anyModifier);

// The animation runs X through 0..128 and over again.
inline constexpr int cAnimationLastX = 128;
int nextAnimationX(int x);

// Timer interval for the rate list's entry i ("1".."25" frames per second); a typed text that
// names no entry keeps the interval the timer has.
inline constexpr int cRateCount = 25;
std::chrono::milliseconds animationInterval(int index, std::chrono::milliseconds current);

// The lines "Show Structs" writes for the static-text and text-window records.
std::vector<std::string> staticTextDump();
std::vector<std::string> textWindowDump();

// Tells whether the line is still carrying the previous frame, from the bytes sent and the speed:
// a tick that finds it busy sends nothing, so the port's queue never holds more than one frame.
class LinePace {
public:
    using Clock = std::chrono::steady_clock;

    bool busy(Clock::time_point now) const { return now < freeAt_; }
    // How long until the line is free (zero when it is).
    std::chrono::microseconds freeIn(Clock::time_point now) const;
    void sent(Clock::time_point now, std::size_t bytes, std::uint32_t baud);

private:
    Clock::time_point freeAt_{};
};

// Line time of a number of bytes at 8N1 (ten bits a byte).
std::chrono::microseconds lineTime(std::size_t bytes, std::uint32_t baud);

} // namespace vantrel
