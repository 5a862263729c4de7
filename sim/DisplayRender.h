// The picture of the simulated display: the controller's state laid out on the raster.
#pragma once

#include "DisplayState.h"

#include <QImage>

namespace vantrel::sim {

// 128 x 32 pixels, one per LED, in the controller's two colours, dimmed by the brightness.
QImage renderDisplay(const DisplayState& state);

} // namespace vantrel::sim
