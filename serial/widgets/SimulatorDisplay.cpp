#include "SimulatorDisplay.h"

#include "DisplayView.h"
#include "SerialPort.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMargins>
#include <QScreen>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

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

// The places to weigh: beside the owner (above, below, right, left, in that order of preference),
// then every place whose edges meet an edge of the room, of the owner or of a rectangle to keep
// clear, top rows first and right first within a row. Where a free place exists, one of these is
// free: any free place slides left and up onto such edges without covering anything.
std::vector<QPoint> candidatePlaces(const QRect& room, const QRect& owner,
                                    const QList<QRect>& keepClear, const QSize& size) {
    const int w = size.width();
    const int h = size.height();
    std::vector<QPoint> places = {
        {owner.left(), owner.top() - cGap - h},
        {owner.left(), owner.bottom() + 1 + cGap},
        {owner.right() + 1 + cGap, owner.top()},
        {owner.left() - cGap - w, owner.top()},
    };
    std::vector<int> xs = {room.left(), room.right() + 1 - w, owner.left(), owner.right() + 1 - w};
    std::vector<int> ys = {room.top(), room.bottom() + 1 - h, owner.top(), owner.bottom() + 1 - h};
    for (const QRect& rect : keepClear) {
        xs.insert(xs.end(), {rect.left() - w, rect.right() + 1});
        ys.insert(ys.end(), {rect.top() - h, rect.bottom() + 1});
    }
    std::sort(xs.begin(), xs.end(), std::greater<>());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (const int y : ys)
        for (const int x : xs)
            places.emplace_back(x, y);
    return places;
}

QRect onScreen(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// A usual title bar and border, while the window manager's frame is not known yet.
const QMargins cFrameAllowance(8, 32, 8, 8);

QMargins frameAround(const QWidget* view) {
    const QRect inner = view->geometry();
    const QRect outer = view->frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    return frame.isNull() ? cFrameAllowance : frame;
}

void placeBesideOwner(QWidget* view, const QWidget* owner, const QAbstractScrollArea* pane) {
    const QScreen* screen = owner->screen();
    if (!screen)
        return;
    const QRect ownerFrame = owner->frameGeometry();
    const QMargins frame = frameAround(view);
    const QPoint at = placeDisplayWindow(screen->availableGeometry(), ownerFrame,
                                         keepClearAround(ownerFrame, onScreen(pane->viewport())),
                                         view->sizeHint().grownBy(frame));
    // Set as the window's own rectangle, inside its frame: that is how a window manager takes
    // the place of a window it has not framed yet.
    view->setGeometry(QRect(at + QPoint(frame.left(), frame.top()), view->sizeHint()));
}

void showSimulator(sim::DisplayView* view, const SerialPort* port, const QWidget* owner,
                   const QAbstractScrollArea* pane, bool& placed) {
    const sim::ControllerModel* model = port->simulator();
    if (!model)
        return;
    view->showModel(*model);
    if (view->isVisible() || !owner->isVisible())
        return;
    if (!std::exchange(placed, true))
        placeBesideOwner(view, owner, pane);
    view->show();
}

} // namespace

QList<QRect> keepClearAround(const QRect& owner, const QRect& pane) {
    const QRect p = pane.intersected(owner);
    if (p.isEmpty())
        return {owner};
    const QRect parts[] = {
        QRect(QPoint(owner.left(), owner.top()), QPoint(owner.right(), p.top() - 1)),
        QRect(QPoint(owner.left(), p.bottom() + 1), QPoint(owner.right(), owner.bottom())),
        QRect(QPoint(owner.left(), p.top()), QPoint(p.left() - 1, p.bottom())),
        QRect(QPoint(p.right() + 1, p.top()), QPoint(owner.right(), p.bottom())),
    };
    QList<QRect> kept;
    for (const QRect& part : parts)
        if (!part.isEmpty())
            kept.append(part);
    return kept;
}

// Of the candidate places, each pulled onto the room, the first that covers least of what is to
// be kept clear (nothing, where the room allows) and then least of the owner.
QPoint placeDisplayWindow(const QRect& room, const QRect& owner, const QList<QRect>& keepClear,
                          const QSize& size) {
    QPoint best;
    std::tuple<qint64, qint64> bestCost{-1, -1};
    for (const QPoint& candidate : candidatePlaces(room, owner, keepClear, size)) {
        const QRect placed(clampInto(candidate, size, room), size);
        qint64 overControls = 0;
        for (const QRect& rect : keepClear)
            overControls += area(placed.intersected(rect));
        const std::tuple<qint64, qint64> cost{overControls, area(placed.intersected(owner))};
        if (std::get<0>(bestCost) < 0 || cost < bestCost) {
            best = placed.topLeft();
            bestCost = cost;
        }
    }
    return best;
}

void followSimulatorDisplay(SerialPort* port, QWidget* owner, const QAbstractScrollArea* pane) {
    auto* view = new sim::DisplayView(owner);
    view->setObjectName(QStringLiteral("simulatorDisplay"));
    view->setWindowFlag(Qt::Tool);
    view->setWindowTitle(QCoreApplication::translate("vantrel::serial::SimulatorDisplay",
                                                     "Symulator Vantrel: wyświetlacz 128 x 32"));
    // Placed on its first showing only: after that it stays where it is or where the user put it.
    auto placed = std::make_shared<bool>(false);
    const auto refresh = [view, port, owner, pane, placed] {
        showSimulator(view, port, owner, pane, *placed);
    };
    QObject::connect(port, &SerialPort::opened, view, refresh);
    QObject::connect(port, &SerialPort::simulatorDisplayChanged, view, refresh);
    QObject::connect(port, &SerialPort::closed, view, &QWidget::hide);
}

} // namespace vantrel::serial
