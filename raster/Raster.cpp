/*
 * Draws text into a 128 x 32 image with hard pixel edges. textRaster() fills a blank picture and
 * passes a painter on it to drawText(), which gets its font from ledFont().
 */
#include "Raster.h"

#include "Frames.h"

#include <QPainter>

namespace vantrel::raster {

namespace {

// 96 dpi, the resolution at which the point sizes below were chosen.
constexpr int cDotsPerMeter = 3780;

} // namespace

QFont ledFont(std::uint16_t fontCode) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(fontPointSize(fontCode));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

int fontPointSize(std::uint16_t fontCode) {
    if (fontCode >= 8 && fontCode <= 11)
        return 16;
    if (fontCode == 12 || fontCode == 13)
        return 32;
    if (fontCode == 14 || fontCode == 15)
        return 64;
    // Codes 0 to 7 and those above 15 end here.
    return 8;
}

QColor colourOf(std::uint32_t code) {
    return code == cColourRed ? QColor(Qt::red) : QColor(Qt::black);
}

QImage blankRaster(const QColor& background) {
    QImage image(cDisplayWidth, cDisplayHeight, QImage::Format_RGB32);
    // Point sizes become pixels through the image's resolution: at 96 dpi, 8 points are 8 * 96 /
    // 72, about 10.7 pixels. Another resolution would change the size of the text.
    image.setDotsPerMeterX(cDotsPerMeter);
    image.setDotsPerMeterY(cDotsPerMeter);
    image.fill(background);
    return image;
}

void drawText(QPainter& painter, QPoint topLeft, std::uint16_t fontCode, const QColor& colour,
              const QString& text) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(ledFont(fontCode));
    painter.setPen(colour);
    // The rectangle is far larger than the display, so long text runs off the picture's edge
    // instead of being clipped by its own box.
    const QRect unbounded(topLeft, QSize(1 << 14, 1 << 12));
    painter.drawText(unbounded, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

QImage textRaster(const QString& text, QPoint at, std::uint16_t fontCode, const QColor& colour,
                  const QColor& background) {
    QImage image = blankRaster(background);
    QPainter painter(&image);
    drawText(painter, at, fontCode, colour, text);
    return image;
}

} // namespace vantrel::raster
