// What the simulated controller shows: plain data, filled by the controller model and drawn by the
// display view.
#pragma once

#include "Frames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vantrel::sim {

// The line placed by command 7, its fields as the frame carries them; the text is already
// decoded from the device code.
struct StaticText {
    tTextColors colors{cColourRed, cColourBlack};
    tTextLayout layout{};
    std::u16string text;

    bool operator==(const StaticText&) const = default;
};

// One of the controller's autonomous text windows, its fields as command 8 set them.
struct TextWindow {
    tTextColors colors{cColourRed, cColourBlack};
    tWindowLayout layout{};
    std::u16string text;

    bool operator==(const TextWindow&) const = default;
};

struct DisplayState {
    // True from power-on and after command 4 until something is put on the display.
    bool cleared = true;
    // A static text and a stored graphic replace each other; the windows run on top of either.
    std::optional<StaticText> staticText;
    std::optional<std::uint8_t> graphic;
    std::array<std::optional<TextWindow>, cTextWindowCount> windows{};
    // 0 is automatic, 1..15 fixed levels.
    std::uint8_t brightness = 0;

    bool operator==(const DisplayState&) const = default;
};

} // namespace vantrel::sim
