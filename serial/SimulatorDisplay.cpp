#include "SimulatorDisplay.h"

#include "DisplayView.h"
#include "SerialPort.h"

#include <QScreen>

namespace vantrel::serial {

namespace {

// Beside the owner where the screen has room, so it covers none of the owner's controls.
void placeBeside(QWidget* view, const QWidget* owner) {
    const QRect frame = owner->frameGeometry();
    const QScreen* screen = owner->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const QSize size = view->sizeHint();
    QPoint at(frame.left(), frame.top() - size.height() - 40);
    if (!room.isValid() || at.y() < room.top())
        at = QPoint(frame.left(), frame.bottom() + 8);
    view->move(at);
}

void showSimulator(sim::DisplayView* view, const SerialPort* port, const QWidget* owner) {
    const sim::ControllerModel* model = port->simulator();
    if (!model)
        return;
    view->showModel(*model);
    if (!view->isVisible() && owner->isVisible()) {
        placeBeside(view, owner);
        view->show();
    }
}

} // namespace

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
