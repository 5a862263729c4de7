#include "DisplayRender.h"

#include <QFont>
#include <QPainter>
#include <QString>

namespace vantrel::sim {

namespace {

// 96 dpi, the resolution at which the Flasher's preview sizes its fonts.
constexpr int cDotsPerMeter = 3780;
// Lowest red level, at brightness 1: dim but still visible against the dark LEDs.
constexpr int cDimmestRed = 48;

QColor colourOf(std::uint32_t code) {
    return code == cColourRed ? Qt::red : Qt::black;
}

QFont ledFont(std::uint16_t fontCode) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(fontPointSize(fontCode));
    // LEDs are on or off: no grey edges.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The text's first character cell has its top-left corner at `topLeft`.
void drawText(QPainter& painter, QPoint topLeft, std::uint16_t fontCode, std::uint32_t colour,
              const std::u16string& text) {
    painter.setFont(ledFont(fontCode));
    painter.setPen(colourOf(colour));
    const QRect unbounded(topLeft, QSize(1 << 14, 1 << 12));
    painter.drawText(unbounded, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromStdU16String(text));
}

void drawStaticText(QPainter& painter, const StaticText& text) {
    painter.fillRect(0, 0, cDisplayWidth, cDisplayHeight, colourOf(text.colorBack));
    drawText(painter, QPoint(text.x, text.y), text.font, text.color, text.text);
}

// The stored graphics live only in the controller's memory; the view shows which one is up.
void drawGraphic(QPainter& painter, std::uint8_t number) {
    painter.setPen(Qt::red);
    painter.drawRect(0, 0, cDisplayWidth - 1, cDisplayHeight - 1);
    painter.setFont(ledFont(8));
    painter.drawText(QRect(0, 0, cDisplayWidth, cDisplayHeight), Qt::AlignCenter,
                     QStringLiteral("#%1").arg(number));
}

void drawWindow(QPainter& painter, const TextWindow& window) {
    const QRect area(window.left, window.top, window.width, window.height);
    painter.save();
    painter.setClipRect(area);
    painter.fillRect(area, colourOf(window.colorBack));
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

int fontPointSize(std::uint16_t fontCode) {
    if (fontCode >= 8 && fontCode <= 11)
        return 16;
    if (fontCode == 12 || fontCode == 13)
        return 32;
    if (fontCode == 14 || fontCode == 15)
        return 64;
    return 8;
}

QImage renderDisplay(const DisplayState& state) {
    QImage image(cDisplayWidth, cDisplayHeight, QImage::Format_RGB32);
    image.setDotsPerMeterX(cDotsPerMeter);
    image.setDotsPerMeterY(cDotsPerMeter);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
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
