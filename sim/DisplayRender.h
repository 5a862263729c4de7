// The picture of the simulated display: the one place where the controller's screen is drawn.
#pragma once

#include "DisplayState.h"

#include <QImage>

namespace vantrel::sim {

// The screen font's size in points for a font code: the controller's 8x8, 16x16, 32x32 and
// 64x64 groups; a code outside the list draws like the first group.
int fontPointSize(std::uint16_t fontCode);

// 128 x 32 pixels, one per LED, in the controller's two colours, dimmed by the brightness.
QImage renderDisplay(const DisplayState& state);

} // namespace vantrel::sim
