#include "Startup.h"

#include "FormComPort.h"
#include "GuardedApplication.h"
#include "PortOption.h"
#include "ProgramStart.h"
#include "ui_FormComPort.h"

#include <QCommandLineParser>

#include <cstdio>

namespace vantrel {

int runDemo(int& argc, char** argv) {
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Demo"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QObject::tr("Serial terminal that streams text to the Vantrel display controller."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption port = serial::portOption();
    parser.addOption(port);
    QString error;
    if (!parser.parse(QApplication::arguments()))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QObject::tr("Unexpected argument '%1'.").arg(parser.positionalArguments()[0]);
    else if (parser.isSet(port) && parser.value(port).isEmpty())
        error = QObject::tr("--port needs a device path.");
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(error), qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    applyFont(app);
    applyStyle(app);

    TFormComPort window;
    nameAfterCaption(window);
    if (parser.isSet(port))
        window.choosePort(parser.value(port));
    centreOnScreen(window);
    window.show();
    return QApplication::exec();
}

} // namespace vantrel
