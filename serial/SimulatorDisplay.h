// While a port has the simulated controller open, a small window shows the controller's display.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vantrel::serial {

class SerialPort;

// The window (objectName "simulatorDisplay") belongs to owner, appears when "SIM" opens, follows
// every change of the simulated display and hides when the port closes.
void followSimulatorDisplay(SerialPort* port, QWidget* owner);

// Where a window of `size` (its frame included) goes beside the owner's frame `owner`, given
// `room`, the available area of the screen that shows the owner.
QPoint placeBeside(const QRect& owner, const QSize& size, const QRect& room);

} // namespace vantrel::serial
