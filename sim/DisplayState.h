// What the simulated controller shows: plain data, filled by the controller model and drawn by the
// display view.
#pragma once

#include "Frames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vantrel::sim {

// The line placed by command 7; the text is already decoded from the device code.
struct StaticText {
    std::uint32_t color = cColourRed;
    std::uint32_t colorBack = cColourBlack;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint16_t font = 0;
    std::u16string text;

    bool operator==(const StaticText&) const = default;
};

// One of the controller's autonomous text windows, as set by command 8.
struct TextWindow {
    std::uint32_t color = cColourRed;
    std::uint32_t colorBack = cColourBlack;
    std::uint16_t font = 0;
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int8_t stepHoriz = 0;
    std::int8_t stepVert = 0;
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
