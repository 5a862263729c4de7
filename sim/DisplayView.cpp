/*
 * Keeps a rendered image of the last state and paints it enlarged. showModel passes a state on
 * when its revision is new, showState restarts the clocks of changed windows and runs or stops the
 * timer, and redraw renders from the stored state and clocks. Painting only scales the finished
 * image.
 */
#include "DisplayView.h"

#include "DisplayRender.h"

#include <QPainter>
#include <QStringList>

namespace vantrel::sim {

QString describeDisplay(const DisplayState& state) {
    const auto text = [](const std::u16string& t) { return QString::fromStdU16String(t); };
    QStringList parts;
    if (state.staticText)
        parts << DisplayView::tr("tekst statyczny „%1”").arg(text(state.staticText->text));
    if (state.graphic)
        parts << DisplayView::tr("grafika nr %1").arg(*state.graphic);
    // Windows are numbered from 1 here. The text goes in last, so a percent sign in it is not
    // taken for a placeholder.
    for (std::size_t i = 0; i < state.windows.size(); ++i)
        if (state.windows[i])
            parts << DisplayView::tr("okno tekstu %1: „%2”")
                         .arg(i + 1)
                         .arg(text(state.windows[i]->text));
    // Checked before the brightness is added, after which the list could not be empty.
    if (parts.isEmpty())
        parts << DisplayView::tr("wyświetlacz pusty");
    parts << (state.brightness == 0
                  ? DisplayView::tr("jasność automatyczna")
                  : DisplayView::tr("jasność %1 z %2").arg(state.brightness).arg(cMaxBrightness));
    return parts.join(QStringLiteral("; "));
}

DisplayView::DisplayView(QWidget* parent) : QWidget(parent), image_(renderDisplay({})) {
    setWindowTitle(tr("Wyświetlacz SIM"));
    setAccessibleName(tr("Wyświetlacz symulatora 128 x 32"));
    setAccessibleDescription(describeDisplay(state_));
    setMinimumSize(cDisplayWidth, cDisplayHeight);
    // A tick equals the shortest pixel time, 10 ms at a step of 1, too short for a coarse timer's
    // slack.
    animation_.setTimerType(Qt::PreciseTimer);
    animation_.setInterval(cAnimationTick);
    connect(&animation_, &QTimer::timeout, this, &DisplayView::redraw);
}

void DisplayView::showState(const DisplayState& state) {
    bool anyAnimated = false;
    // Compares with the old state_, so it must run before state_ is replaced; unchanged windows
    // keep their clocks and scroll on without a jump.
    for (std::size_t i = 0; i < state.windows.size(); ++i) {
        if (state.windows[i] != state_.windows[i])
            windowSince_[i].start();
        anyAnimated = anyAnimated || (state.windows[i] && isAnimated(*state.windows[i]));
    }
    if (state != state_ || accessibleDescription().isEmpty())
        setAccessibleDescription(describeDisplay(state));
    state_ = state;
    if (anyAnimated)
        animation_.start();
    else
        animation_.stop();
    redraw();
}

void DisplayView::redraw() {
    WindowClocks elapsed{};
    // A clock that was never started has no valid reading, so its window stays at zero.
    for (std::size_t i = 0; i < elapsed.size(); ++i)
        if (windowSince_[i].isValid())
            elapsed[i] = std::chrono::milliseconds(windowSince_[i].elapsed());
    image_ = renderDisplay(state_, elapsed);
    update();
}

void DisplayView::showModel(const ControllerModel& model) {
    // An empty shownRevision_ equals no revision, so the first call gets through.
    if (model.displayRevision() == shownRevision_)
        return;
    shownRevision_ = model.displayRevision();
    showState(model.display());
}

namespace {

// Thin gaps between the LEDs, so a dark display still reads as a matrix.
void drawLedGrid(QPainter& painter, const QRect& target, int scale) {
    // At 2 pixels a LED the lines would cover three quarters of each block, at 1 all of it.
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
    // A widget of 800 x 200 leaves room for 784 x 184, so the scale is min(6, 5) = 5. At 128 x 32
    // the quotient is 0, and the floor of 1 makes the target fill the widget exactly.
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
