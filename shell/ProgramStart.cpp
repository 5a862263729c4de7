#include "ProgramStart.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QWidget>

// The style is compiled into this library; a static library's resources must be registered by
// hand, and the initialiser lives in the global namespace.
static void initStyleResources() {
    Q_INIT_RESOURCE(style);
}

namespace vantrel {

void applyFont(QApplication& app) {
    // The windows are laid out for Tahoma 8 pt; where the system lacks it a close sans face serves.
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    app.setFont(font);
}

bool applyStyle(QApplication& app, const QString& path) {
    initStyleResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("%s: style %s not loaded (%s); using the default look",
                 qPrintable(QApplication::applicationName()), qPrintable(path),
                 qPrintable(file.errorString()));
        return false;
    }
    app.setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void nameAfterCaption(const QWidget& window) {
    QApplication::setApplicationDisplayName(window.windowTitle());
}

} // namespace vantrel
