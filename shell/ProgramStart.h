// How both programs start: the same font, the same look, the main window centred.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QApplication;
class QWidget;

namespace vantrel {

// The font the windows are laid out for, or the closest face the system has.
void applyFont(QApplication& app);

// The slate look (shell/SlateStyle.h): the slate palette and the programs' own style, set before
// any window is built, so that each widget is polished once, as it is first shown.
void applyColours(QApplication& app);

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
