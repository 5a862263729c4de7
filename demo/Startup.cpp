#include "Startup.h"

#include "FontConfigurationAhead.h"
#include "FormComPort.h"
#include "GuardedApplication.h"
#include "PortComboFollower.h"
#include "PortOption.h"
#include "ProcessSignals.h"
#include "ProgramLanguage.h"
#include "ProgramStart.h"
#include "ui_FormComPort.h"

#include <optional>

namespace vantrel {

int runDemo(int& argc, char** argv) {
    ignoreBrokenPipe();
    FontConfigurationAhead fonts;
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Demo"));
    // Lets the desktop match the window to its menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral("com.vantrel.Demo"));
    // The language comes first: the help and the refusals of the command line speak it too.
    installLanguage(app, programLanguage(argc, argv));
    const serial::PortArguments arguments = serial::parsePortArguments(
        serial::systemArguments(argc, argv),
        QObject::tr(
            "Terminal portu szeregowego, który wysyła tekst do sterownika wyświetlacza Vantrel."));
    if (const std::optional<int> exitCode = serial::answerArguments(arguments))
        return *exitCode;
    applyFont(app);
    applyColours(app);

    // The window shows before the system's ports are read; the port list fills right after.
    const serial::PortScanAfterFirstPaint scanAfterPaint;
    fonts.wait();
    TFormComPort window;
    nameAfterCaption(window);
    if (!arguments.port.isEmpty())
        window.choosePort(arguments.port);
    centreOnScreen(window);
    window.show();
    return QApplication::exec();
}

} // namespace vantrel
