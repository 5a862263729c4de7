#include "Startup.h"

#include "GuardedApplication.h"
#include "MainUnit.h"
#include "ProgramStart.h"

#include <QTimer>

namespace vantrel {

int runFlasher(int& argc, char** argv, const std::function<void(TMainForm&)>& afterShow) {
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Flasher"));
    QApplication::setApplicationDisplayName(QStringLiteral("Flasher"));
    applyFont(app);
    applyStyle(app);

    TMainForm window;
    centreOnScreen(window);
    window.show();
    if (afterShow)
        QTimer::singleShot(0, &window, [&window, &afterShow] { afterShow(window); });
    return QApplication::exec();
}

} // namespace vantrel
