#include "DisplayView.h"

#include "DisplayRender.h"

#include <QPainter>

namespace vantrel::sim {

DisplayView::DisplayView(QWidget* parent) : QWidget(parent), image_(renderDisplay({})) {
    setWindowTitle(QStringLiteral("SIM display"));
    setMinimumSize(cDisplayWidth, cDisplayHeight);
}

void DisplayView::showState(const DisplayState& state) {
    image_ = renderDisplay(state);
    update();
}

void DisplayView::showModel(const ControllerModel& model) {
    if (model.displayRevision() == shownRevision_)
        return;
    shownRevision_ = model.displayRevision();
    showState(model.display());
}

namespace {

// Thin gaps between the LEDs, so a dark display still reads as a matrix.
void drawLedGrid(QPainter& painter, const QRect& target, int scale) {
    if (scale < 3)
        return;
    painter.setPen(QColor(28, 28, 28));
    for (int x = target.left(); x <= target.right(); x += scale)
        painter.drawLine(x, target.top(), x, target.bottom());
    for (int y = target.top(); y <= target.bottom(); y += scale)
        painter.drawLine(target.left(), y, target.right(), y);
}

} // namespace

QSize DisplayView::sizeHint() const {
    return {cDisplayWidth * cMagnification + 2 * cBezel,
            cDisplayHeight * cMagnification + 2 * cBezel};
}

// Whole LED blocks at the largest magnification that fits, centred in a dark bezel.
void DisplayView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(58, 64, 72));
    const QRect room = rect().adjusted(cBezel, cBezel, -cBezel, -cBezel);
    const int scale =
        std::max(1, std::min(room.width() / cDisplayWidth, room.height() / cDisplayHeight));
    const QSize size(cDisplayWidth * scale, cDisplayHeight * scale);
    const QRect target(QPoint(room.left() + (room.width() - size.width()) / 2,
                              room.top() + (room.height() - size.height()) / 2),
                       size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, image_);
    drawLedGrid(painter, target, scale);
}

} // namespace vantrel::sim
