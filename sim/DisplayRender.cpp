#include "DisplayRender.h"

#include "Raster.h"

#include <QPainter>
#include <QString>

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
    painter.fillRect(0, 0, cDisplayWidth, cDisplayHeight, raster::colourOf(text.colorBack));
    drawText(painter, QPoint(text.x, text.y), text.font, text.color, text.text);
}

// The stored graphics live only in the controller's memory; the view shows which one is up.
void drawGraphic(QPainter& painter, std::uint8_t number) {
    painter.setPen(Qt::red);
    painter.drawRect(0, 0, cDisplayWidth - 1, cDisplayHeight - 1);
    painter.setFont(raster::ledFont(8));
    painter.drawText(QRect(0, 0, cDisplayWidth, cDisplayHeight), Qt::AlignCenter,
                     QStringLiteral("#%1").arg(number));
}

void drawWindow(QPainter& painter, const TextWindow& window) {
    const QRect area(window.left, window.top, window.width, window.height);
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, raster::colourOf(window.colorBack));
    drawText(painter, area.topLeft(), window.font, window.color, window.text);
    painter.restore();
}

// Automatic brightness shows at full level.
int redLevel(std::uint8_t brightness) {
    if (brightness == 0 || brightness >= cMaxBrightness)
        return 255;
    return cDimmestRed + (255 - cDimmestRed) * (brightness - 1) / (cMaxBrightness - 1);
}

void dim(QImage& image, std::uint8_t brightness) {
    const int red = redLevel(brightness);
    if (red == 255)
        return;
    const QRgb lit = qRgb(red, 0, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qRed(line[x]) != 0)
                line[x] = lit;
    }
}

} // namespace

QImage renderDisplay(const DisplayState& state) {
    QImage image = raster::blankRaster(Qt::black);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (state.staticText)
            drawStaticText(painter, *state.staticText);
        if (state.graphic)
            drawGraphic(painter, *state.graphic);
        for (const auto& window : state.windows)
            if (window)
                drawWindow(painter, *window);
    }
    dim(image, state.brightness);
    return image;
}

} // namespace vantrel::sim
