#include "ProgramStart.h"

#include "SlateStyle.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace vantrel {

void applyFont(QApplication& app) {
    // The windows are laid out for Tahoma 8 pt; where the system lacks it a close sans face serves.
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    app.setFont(font);
}

void applyColours(QApplication&) {
    // Tab widgets, group boxes and frames (labels too) take the panel colour, and the widgets
    // inside them take it from them.
    QApplication::setPalette(slatePalette(QColor(cSlate.surface)));
    for (const char* panel : {"QTabWidget", "QGroupBox", "QFrame"})
        QApplication::setPalette(slatePalette(QColor(cSlate.panel)), panel);
    QApplication::setStyle(new SlateStyle);
}

namespace {

// A usual title bar and border, for a window whose frame the window manager has not drawn yet.
const QMargins cFrameAllowance(8, 32, 8, 8);

QMargins frameAround(const QWidget& window) {
    if (!window.isVisible())
        return cFrameAllowance;
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

QRect startGeometry(const QSize& size, const QSize& minimum, const QMargins& frame,
                    const QRect& room) {
    const QSize inRoom = room.marginsRemoved(frame).size();
    const QSize fitted = size.boundedTo(inRoom).expandedTo(minimum);
    QRect outer(QPoint(), fitted.grownBy(frame));
    outer.moveCenter(room.center());
    return outer.marginsRemoved(frame);
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    window.ensurePolished(); // sizes as the style gives them
    const QMargins frame = frameAround(window);
    const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
    const QRect placed = startGeometry(window.size(), minimum, frame, screen->availableGeometry());
    window.resize(placed.size());
    window.move(placed.topLeft() - QPoint(frame.left(), frame.top()));
}

void nameAfterCaption(const QWidget& window) {
    QApplication::setApplicationDisplayName(window.windowTitle());
}

} // namespace vantrel
