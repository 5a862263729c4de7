// The 128 x 32 picture of the display, one pixel per LED: the controller's screen in the simulator
// and the Flasher's preview are both drawn here, so they can never disagree about a font or a
// pixel.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>

class QPainter;

namespace vantrel::raster {

// The screen font's size in points for a font code: the controller's 8x8, 16x16, 32x32 and 64x64
// groups; a code outside the list draws like the first group.
int fontPointSize(std::uint16_t fontCode);

// Arial at the font code's size, drawn without anti-aliasing: LEDs are on or off.
QFont ledFont(std::uint16_t fontCode);

// The screen colour of a colour code: red for 1, black for everything else.
QColor colourOf(std::uint32_t code);

// A blank picture in the background colour, at the 96 dpi that the font sizes assume.
QImage blankRaster(const QColor& background);

// Draws one line of text in Arial at the font code's size, with the top-left corner of its first
// character cell at topLeft. Pixels are either the colour or untouched: no grey edges.
void drawText(QPainter& painter, QPoint topLeft, std::uint16_t fontCode, const QColor& colour,
              const QString& text);

// A whole picture: the background, then the text at `at`.
QImage textRaster(const QString& text, QPoint at, std::uint16_t fontCode, const QColor& colour,
                  const QColor& background);

} // namespace vantrel::raster
