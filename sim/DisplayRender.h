// The picture of the simulated display: the controller's state laid out on the raster.
#pragma once

#include "DisplayState.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <array>
#include <chrono>

namespace vantrel::sim {

// A window's steps are intervals: a step of x moves its text one pixel every x / 100 s (100 / x
// pixels a second), toward higher coordinates for a positive x and lower for a negative one; 0
// holds it still. The text runs out of the window on one side and comes back in on the other.
inline constexpr std::chrono::milliseconds cStepUnit{10};
QPoint windowTextOrigin(const TextWindow& window, QSize textSize,
                        std::chrono::milliseconds elapsed);
bool isAnimated(const TextWindow& window);

// How long each window has shown its present settings.
using WindowClocks = std::array<std::chrono::milliseconds, cTextWindowCount>;

// 128 x 32 pixels, one per LED, in the controller's two colours, dimmed by the brightness; each
// window's text where its animation has taken it.
QImage renderDisplay(const DisplayState& state, const WindowClocks& elapsed = {});

} // namespace vantrel::sim
