#include "ProgramStart.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QPalette>
#include <QProxyStyle>
#include <QScreen>
#include <QWidget>

// The style is compiled into this library; a static library's resources must be registered by
// hand, and the initialiser lives in the global namespace.
static void initStyleResources() {
    Q_INIT_RESOURCE(style);
}

namespace vantrel {

namespace {

// The slate colours: the window's surface, the lighter panels within it, text and selection.
const QColor cSurface(0xe9, 0xed, 0xf2), cPanel(0xf2, 0xf4, 0xf7), cText(0x1f, 0x2a, 0x36),
    cGreyedText(0x8a, 0x96, 0xa3), cSelection(0x5b, 0x7a, 0xa0);

QPalette slatePalette(const QColor& ground) {
    QPalette palette;
    for (const auto role :
         {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button})
        palette.setColor(role, ground);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, cText);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, cGreyedText);
    palette.setColor(QPalette::Highlight, cSelection);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

// Labels and plain frames show the panel colour as their ground, as group boxes and the tab
// pages do.
class SlateStyle : public QProxyStyle {
public:
    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        if (qobject_cast<QFrame*>(widget) && !qobject_cast<QAbstractScrollArea*>(widget))
            widget->setAutoFillBackground(true);
    }
    using QProxyStyle::polish;
};

} // namespace

void applyFont(QApplication& app) {
    // The windows are laid out for Tahoma 8 pt; where the system lacks it a close sans face serves.
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    app.setFont(font);
}

void applyColours(QApplication&) {
    initStyleResources();
    // A palette set on a tab widget, group box or frame reaches the widgets inside it.
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    QApplication::setPalette(slatePalette(cSurface));
    for (const char* panel : {"QTabWidget", "QGroupBox", "QFrame"})
        QApplication::setPalette(slatePalette(cPanel), panel);
    QApplication::setStyle(new SlateStyle);
}

bool applyStyleSheet(QApplication& app, const QString& path) {
    initStyleResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("%s: style %s not loaded (%s); the window is drawn without it",
                 qPrintable(QApplication::applicationName()), qPrintable(path),
                 qPrintable(file.errorString()));
        return false;
    }
    app.setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

bool applyStyle(QApplication& app, const QString& path) {
    applyColours(app);
    return applyStyleSheet(app, path);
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
