// The animated static-text sender: what one tick of the frame clock decides, and the clock's
// rate.
#pragma once

#include "Codec.h"
#include "CounterFormat.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vantrel::demo {

// X runs 1, 2, ..., 128, 0, 1, ... while moving: one step past the display's last column.
inline constexpr std::int32_t cLastPosX = 128;
// Where a change of the move box puts the text.
inline constexpr std::int32_t cRestPosX = 32;

// What the sender keeps between ticks.
struct AnimationState {
    std::int32_t posX = 0;
    std::int32_t ticks = 0;   // since the last rate display
    std::int32_t sent = 0;    // of those ticks, the ones whose frame the port took
    std::int32_t counter = 0; // 0 .. INT32_MAX, then 0 again
    // While counting: the text the box held before the counter first replaced it, and the
    // counter's text the box was given last.
    std::optional<std::u16string> userText;
    std::u16string counterText;
};

// The controls as a tick reads them.
struct TickInput {
    std::u16string text;
    std::u16string format;
    bool move = true;
    bool count = false;
    int y = 0;
    int fontIndex = 0; // -1 when no font is chosen
    // The previous frame is still waiting in the port's output queue: a line slower than the
    // clock must not let that queue grow without end.
    bool portBusy = false;
};

// What a tick leaves for the window.
struct TickResult {
    std::optional<std::u16string> newText; // the counter's text for the edit field
    std::optional<FormatProblem> problem;  // the counter format was refused
    Bytes frame;                           // checksum at 0; empty when nothing is to be sent
};

// One tick: counts it, moves X, prints the counter, builds the frame. A refused format, or a busy
// port, sends nothing but still counts the tick.
TickResult tick(AnimationState& state, const TickInput& input);

// Counting was switched off while the text box shows `shown`: the user's text to give back when
// the box still holds what the counter put there (a text typed since then stays). Forgets both.
std::optional<std::u16string> countingStopped(AnimationState& state, std::u16string_view shown);

// The static-text frame of the text at (x, y) in the font at fontIndex.
Bytes animationFrame(std::u16string_view text, std::int32_t x, int y, int fontIndex);

// The frame clock's interval for the chosen rate entry (0 for "1", ..., -1 for none chosen).
int frameIntervalMs(int rateIndex);
// Ticks a second that interval asks for.
double requestedRate(int intervalMs);

// The trace line of a frame as sent: its hex, then its length.
std::string traceLine(std::span<const std::uint8_t> frame);

// The rate display's caption for the ticks of the last second, and how many of their frames the
// port took where that is fewer (a slow line, a closed port, a refused format).
std::string rateCaption(std::int32_t ticks, std::int32_t sent);
// The X display's caption.
std::string posXCaption(std::int32_t posX);

} // namespace vantrel::demo
