#include "DisplayView.h"

#include "DisplayRender.h"

#include <QPainter>

namespace vantrel::sim {

DisplayView::DisplayView(QWidget* parent) : QWidget(parent), image_(renderDisplay({})) {
    setWindowTitle(tr("SIM display"));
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

QSize DisplayView::sizeHint() const {
    return {cDisplayWidth * cMagnification, cDisplayHeight * cMagnification};
}

// Whole LED blocks at the largest magnification that fits, centred on black.
void DisplayView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const int scale = std::max(1, std::min(width() / cDisplayWidth, height() / cDisplayHeight));
    const QSize size(cDisplayWidth * scale, cDisplayHeight * scale);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, image_);
}

} // namespace vantrel::sim
