// How a main window meets a user's screen: the size it starts at there, its minimum, and what the
// simulated display's window covers of it.
#pragma once

#include "ProgramStart.h"
#include "SimulatorDisplay.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace vantrel::test {

// A usual title bar and border around a window.
inline const QMargins cWindowFrame(8, 32, 8, 8);
// The simulated display's window with such a frame.
inline QSize displayWindowSize(const QWidget& owner) {
    const auto* view = owner.findChild<QWidget*>("simulatorDisplay");
    return view->sizeHint() + QSize(cWindowFrame.left() + cWindowFrame.right(),
                                    cWindowFrame.top() + cWindowFrame.bottom());
}

// The smallest the window lets itself be made.
inline QSize minimumOf(const QWidget& window) {
    return window.minimumSizeHint().expandedTo(window.minimumSize());
}

// Starts the window on `room` as the program does and gives its frame's rectangle there.
inline QRect startOn(QWidget& window, const QRect& room) {
    const QRect client = startGeometry(window.size(), minimumOf(window), cWindowFrame, room);
    window.resize(client.size());
    if (QLayout* layout = window.layout())
        layout->activate();
    return client.marginsAdded(cWindowFrame);
}

// Names what the simulated display's window, placed for `window` started on `room`, covers of
// the controls a user reads or handles there (the title bar too); `pane` is the log it may cover.
inline QStringList coveredByDisplayWindow(QWidget& window, const QAbstractScrollArea& pane,
                                          const QRect& room) {
    const QRect frame = startOn(window, room);
    const QPoint client = frame.topLeft() + QPoint(cWindowFrame.left(), cWindowFrame.top());
    const auto onScreen = [&](const QWidget* w) {
        return QRect(w->mapTo(&window, QPoint(0, 0)) + client, w->size());
    };
    const QRect panel = onScreen(pane.viewport());
    const QRect display(serial::placeDisplayWindow(room, frame,
                                                   serial::keepClearAround(frame, panel),
                                                   displayWindowSize(window)),
                        displayWindowSize(window));
    QStringList covered;
    if (!room.contains(display))
        covered << "off the screen";
    if (display.intersects(QRect(frame.topLeft(), QSize(frame.width(), cWindowFrame.top()))))
        covered << "title bar";
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        const bool control =
            qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
            qobject_cast<const QTabBar*>(w) || qobject_cast<const QScrollBar*>(w) ||
            qobject_cast<const QLabel*>(w) || qobject_cast<const QStatusBar*>(w) ||
            (qobject_cast<const QAbstractScrollArea*>(w) && w != &pane);
        if (control && w->isVisibleTo(&window) && display.intersects(onScreen(w)))
            covered << (w->objectName().isEmpty()
                            ? w->parent()->objectName() + "/" + w->metaObject()->className()
                            : w->objectName());
    }
    return covered;
}

} // namespace vantrel::test
