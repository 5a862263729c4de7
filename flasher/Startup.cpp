#include "Startup.h"

#include "CommandLine.h"
#include "GuardedApplication.h"
#include "MainUnit.h"

#include <QFile>
#include <QScreen>
#include <QTimer>

#include <cstdio>

// The resource initialiser lives in the global namespace, so it must be called from there.
static void initFlasherResources() {
    Q_INIT_RESOURCE(flasher);
}

namespace vantrel {

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

namespace {

void applyFont(QApplication& app) {
    // The window is laid out for Tahoma 8 pt; where the system lacks it a close sans face serves.
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    app.setFont(font);
}

} // namespace

void nameAfterCaption(const QWidget& window) {
    QApplication::setApplicationDisplayName(window.windowTitle());
}

bool applyStyle(QApplication& app, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("Flasher: style %s not loaded (%s); using the default look", qPrintable(path),
                 qPrintable(file.errorString()));
        return false;
    }
    app.setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

int runFlasher(int& argc, char** argv, const std::function<void(TMainForm&)>& afterShow) {
    initFlasherResources();
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Flasher"));
    const FlasherArguments arguments = parseFlasherArguments(QApplication::arguments());
    if (!arguments.error.isEmpty()) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(arguments.error), qPrintable(arguments.usage));
        return 2;
    }
    if (arguments.help) {
        std::fputs(qPrintable(arguments.usage), stdout);
        return 0;
    }
    applyFont(app);
    applyStyle(app);

    TMainForm window;
    nameAfterCaption(window);
    applyArguments(window, arguments);
    centreOnScreen(window);
    window.show();
    if (afterShow)
        QTimer::singleShot(0, &window, [&window, &afterShow] { afterShow(window); });
    return QApplication::exec();
}

} // namespace vantrel
