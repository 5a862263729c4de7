/*
 * Paints a display state in layers: static text fills the whole raster, a stored graphic's
 * placeholder goes over it, and the text windows follow in index order, so a later window covers
 * an earlier one. Text positions come from elapsed time alone, with nothing kept between calls.
 * Brightness is applied last, in one pass over the finished pixels.
 */
#include "DisplayRender.h"

#include "Raster.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace vantrel::sim {

namespace {

// Lowest red level, at brightness 1: dim but still visible against the dark LEDs.
constexpr int cDimmestRed = 48;

void drawText(QPainter& painter, QPoint topLeft, std::uint16_t fontCode, std::uint32_t colour,
              const std::u16string& text) {
    raster::drawText(painter, topLeft, fontCode, raster::colourOf(colour),
                     QString::fromStdU16String(text));
}

void drawStaticText(QPainter& painter, const StaticText& text) {
    painter.fillRect(0, 0, cDisplayWidth, cDisplayHeight, raster::colourOf(text.colors.ColorBack));
    drawText(painter, QPoint(text.layout.X, text.layout.Y), text.layout.Font, text.colors.Color,
             text.text);
}

// The stored graphics live only in the controller's memory; the view shows which one is up.
void drawGraphic(QPainter& painter, std::uint8_t number) {
    painter.setPen(Qt::red);
    // The outline reaches one pixel past the given width and height, hence the minus one.
    painter.drawRect(0, 0, cDisplayWidth - 1, cDisplayHeight - 1);
    painter.setFont(raster::ledFont(8));
    painter.drawText(QRect(0, 0, cDisplayWidth, cDisplayHeight), Qt::AlignCenter,
                     QStringLiteral("#%1").arg(number));
}

// Measured with the font and device used for painting, since a wrong width would make the text
// wrap too early or too late.
QSize textSize(const QPaintDevice* device, const TextWindow& window) {
    const QFontMetrics metrics(raster::ledFont(window.layout.Font), device);
    return {metrics.horizontalAdvance(QString::fromStdU16String(window.text)), metrics.height()};
}

void drawWindow(QPainter& painter, const TextWindow& window, std::chrono::milliseconds elapsed) {
    const QRect area(window.layout.Left, window.layout.Top, window.layout.Width,
                     window.layout.Height);
    // The clip keeps moving text inside its window; restoring the painter lifts it before the next
    // window is drawn.
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, raster::colourOf(window.colors.ColorBack));
    const QPoint origin = windowTextOrigin(window, textSize(painter.device(), window), elapsed);
    drawText(painter, origin, window.layout.Font, window.colors.Color, window.text);
    painter.restore();
}

// One axis: the text starts at the window's edge, and once it has wholly left the window on one
// side it comes back in on the other.
int axisOrigin(int start, int extent, int textExtent, int step, std::chrono::milliseconds elapsed) {
    if (step == 0)
        return start;
    // Duration divided by duration is a plain count, rounded down: at a step of 5 a pixel takes 50
    // ms, so 1000 ms give 20.
    const long long pixels = elapsed / (cStepUnit * std::abs(step));
    // A window of no width or height from the wire still has a period.
    const long long period = std::max(1LL, static_cast<long long>(extent) + textExtent);
    // With start 0, a window 100 wide and text 40 wide the period is 140: after 99 pixels the text
    // stands at 99, after 100 it jumps to -40, just out of sight.
    if (step > 0)
        return start - textExtent + static_cast<int>((textExtent + pixels) % period);
    return start + extent - static_cast<int>((extent + pixels) % period);
}

// Automatic brightness shows at full level.
int redLevel(std::uint8_t brightness) {
    if (brightness == 0 || brightness >= cMaxBrightness)
        return 255;
    // With a maximum of 15, level 8 gives 48 + 207 * 7 / 14 = 151; dividing last keeps the integer
    // rounding small.
    return cDimmestRed + (255 - cDimmestRed) * (brightness - 1) / (cMaxBrightness - 1);
}

void dim(QImage& image, std::uint8_t brightness) {
    const int red = redLevel(brightness);
    if (red == 255)
        return;
    const QRgb lit = qRgb(red, 0, 0);
    // Rows are read as QRgb, which needs 32 bits a pixel; pixels without red stay as they are.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qRed(line[x]) != 0)
                line[x] = lit;
    }
}

} // namespace

QPoint windowTextOrigin(const TextWindow& window, QSize textSize,
                        std::chrono::milliseconds elapsed) {
    if (!isAnimated(window))
        return {window.layout.Left, window.layout.Top};
    return {axisOrigin(window.layout.Left, window.layout.Width, textSize.width(),
                       window.layout.StepHoriz, elapsed),
            axisOrigin(window.layout.Top, window.layout.Height, textSize.height(),
                       window.layout.StepVert, elapsed)};
}

bool isAnimated(const TextWindow& window) {
    return window.layout.StepHoriz != 0 || window.layout.StepVert != 0;
}

QImage renderDisplay(const DisplayState& state, const WindowClocks& elapsed) {
    QImage image = raster::blankRaster(Qt::black);
    {
        // The painter has a block of its own so that it has finished with the image before dim
        // writes to the pixels.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (state.staticText)
            drawStaticText(painter, *state.staticText);
        if (state.graphic)
            drawGraphic(painter, *state.graphic);
        for (std::size_t i = 0; i < state.windows.size(); ++i)
            if (state.windows[i])
                drawWindow(painter, *state.windows[i], elapsed[i]);
    }
    dim(image, state.brightness);
    return image;
}

} // namespace vantrel::sim
