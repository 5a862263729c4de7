// While a port has the simulated controller open, a small window shows the controller's display.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QAbstractScrollArea;
class QWidget;

namespace vantrel::serial {

class SerialPort;

// The window (objectName "simulatorDisplay") belongs to owner, appears when "SIM" opens, follows
// every change of the simulated display and hides when the port closes. It is placed once, on its
// first showing, beside the owner or else over `pane` (the owner's log), and from then on keeps
// the place it has, or the one the user moved it to, across closing and reopening the port.
void followSimulatorDisplay(SerialPort* port, QWidget* owner, const QAbstractScrollArea* pane);

// What of the owner's frame `owner` the window must leave uncovered: all of it but `pane`.
QList<QRect> keepClearAround(const QRect& owner, const QRect& pane);

// Where a window of `size` (its frame included) goes on `room`, the available area of the screen
// that shows the owner's frame `owner`: wholly in the room, over none of `keepClear`, covering as
// little of the owner as it can; beside the owner where there is room for it.
QPoint placeDisplayWindow(const QRect& room, const QRect& owner, const QList<QRect>& keepClear,
                          const QSize& size);

} // namespace vantrel::serial
