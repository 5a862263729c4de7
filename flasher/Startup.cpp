#include "Startup.h"

#include "CommandLine.h"
#include "FontConfigurationAhead.h"
#include "GuardedApplication.h"
#include "MainUnit.h"
#include "PortComboFollower.h"
#include "ProcessSignals.h"
#include "ProgramLanguage.h"
#include "ProgramStart.h"

#include <optional>

namespace vantrel {

int runFlasher(int& argc, char** argv) {
    ignoreBrokenPipe();
    FontConfigurationAhead fonts;
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Flasher"));
    // Lets the desktop match the window to its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral("com.vantrel.Flasher"));
    // The language comes first: the help and the refusals of the command line speak it too.
    installLanguage(app, programLanguage(argc, argv));
    const FlasherArguments arguments = parseFlasherArguments(serial::systemArguments(argc, argv));
    if (const std::optional<int> exitCode = serial::answerArguments(arguments))
        return *exitCode;
    applyFont(app);
    applyColours(app);

    // The window shows before the system's ports are read; the port list fills right after.
    const serial::PortScanAfterFirstPaint scanAfterPaint;
    fonts.wait();
    TMainForm window;
    nameAfterCaption(window);
    applyArguments(window, arguments);
    centreOnScreen(window);
    window.show();
    return QApplication::exec();
}

} // namespace vantrel
