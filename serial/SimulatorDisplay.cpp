#include "SimulatorDisplay.h"

#include "DisplayView.h"
#include "SerialPort.h"

#include <QScreen>

#include <algorithm>

namespace vantrel::serial {

namespace {

constexpr int cGap = 8; // between the owner's frame and the window's

// Moved as little as needed to lie wholly in `room`; a window larger than the room keeps to its
// top left.
QPoint clampInto(const QPoint& at, const QSize& size, const QRect& room) {
    const int right = std::max(room.left(), room.right() + 1 - size.width());
    const int bottom = std::max(room.top(), room.bottom() + 1 - size.height());
    return {std::clamp(at.x(), room.left(), right), std::clamp(at.y(), room.top(), bottom)};
}

qint64 area(const QRect& rect) {
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// Room for a usual title bar and border while the window manager's frame is not known yet.
const QSize cFrameAllowance(16, 40);

QSize withFrame(const QWidget* view) {
    const QSize frame = view->frameGeometry().size() - view->geometry().size();
    const bool known = frame.width() > 0 || frame.height() > 0;
    return view->sizeHint() + (known ? frame : cFrameAllowance);
}

void placeBesideOwner(QWidget* view, const QWidget* owner) {
    const QScreen* screen = owner->screen();
    if (screen)
        view->move(
            placeBeside(owner->frameGeometry(), withFrame(view), screen->availableGeometry()));
}

void showSimulator(sim::DisplayView* view, const SerialPort* port, const QWidget* owner) {
    const sim::ControllerModel* model = port->simulator();
    if (!model)
        return;
    view->showModel(*model);
    if (!view->isVisible() && owner->isVisible()) {
        placeBesideOwner(view, owner);
        view->show();
    }
}

} // namespace

// Above, below, right or left of the owner, in that order of preference, each pulled onto the
// screen; the first that covers nothing of the owner, or where every one covers some (a large
// window on a small screen), the one that covers the least.
QPoint placeBeside(const QRect& owner, const QSize& size, const QRect& room) {
    const QPoint candidates[] = {
        {owner.left(), owner.top() - cGap - size.height()},
        {owner.left(), owner.bottom() + 1 + cGap},
        {owner.right() + 1 + cGap, owner.top()},
        {owner.left() - cGap - size.width(), owner.top()},
    };
    QPoint best;
    qint64 leastCovered = -1;
    for (const QPoint& candidate : candidates) {
        const QPoint at = clampInto(candidate, size, room);
        const qint64 covered = area(QRect(at, size).intersected(owner));
        if (leastCovered < 0 || covered < leastCovered) {
            best = at;
            leastCovered = covered;
        }
    }
    return best;
}

void followSimulatorDisplay(SerialPort* port, QWidget* owner) {
    auto* view = new sim::DisplayView(owner);
    view->setObjectName(QStringLiteral("simulatorDisplay"));
    view->setWindowFlag(Qt::Tool);
    view->setWindowTitle(QStringLiteral("Symulator Vantrel: wyświetlacz 128 x 32"));
    const auto refresh = [view, port, owner] { showSimulator(view, port, owner); };
    QObject::connect(port, &SerialPort::opened, view, refresh);
    QObject::connect(port, &SerialPort::simulatorDisplayChanged, view, refresh);
    QObject::connect(port, &SerialPort::closed, view, &QWidget::hide);
}

} // namespace vantrel::serial
