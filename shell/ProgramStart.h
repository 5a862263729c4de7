// How both programs start: the same font, the same look, the main window centred.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

class QApplication;
class QWidget;

namespace vantrel {

// The font the windows are laid out for, or the closest face the system has.
void applyFont(QApplication& app);

// The slate look comes in two parts. The colours (the application's palette and style) go first,
// before any window is built; the style sheet at path (borders, gradients, the tab row) goes once
// the main window is built. Set earlier, the sheet is worked through again for a whole page each
// time the window's construction moves the page into its place (a tab added, a widget put in a
// layout); set afterwards, each widget meets it once, when it is first shown. Windows made later
// (dialogs, the SIM display) take both as usual. applyStyleSheet is false, and the sheet's part of
// the look is left out, when the file cannot be read.
void applyColours(QApplication& app);
bool applyStyleSheet(QApplication& app, const QString& path = QStringLiteral(":/style/slate.qss"));

// Both parts at once, for windows built after them.
bool applyStyle(QApplication& app, const QString& path = QStringLiteral(":/style/slate.qss"));

// Moves a top-level window so that its frame is centred on its screen, first shrinking it (no
// further than its minimum) where the screen is smaller than the window's size.
void centreOnScreen(QWidget& window);

// Where a window of `size`, no smaller than `minimum`, whose frame adds `frame` around it, goes on
// `room`: its size cut down to what the room holds, never below the minimum, and its frame centred.
// The window's own rectangle, frame excluded.
QRect startGeometry(const QSize& size, const QSize& minimum, const QMargins& frame,
                    const QRect& room);

// Makes the window's caption the application's display name. Qt on X11 and Wayland shows a
// caption with " — " and the display name after it unless the caption already ends with that
// name, so the caption shows as it is; message boxes take it as their title.
void nameAfterCaption(const QWidget& window);

} // namespace vantrel
