#include "CommandLine.h"

#include "MainUnit.h"
#include "PortOption.h"
#include "ui_MainForm.h"

#include <QCommandLineParser>

namespace vantrel {

FlasherArguments parseFlasherArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QObject::tr("Service, test and update tool for the Vantrel display controller."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption port = serial::portOption();
    parser.addOption(port);

    FlasherArguments result;
    result.usage = parser.helpText();
    if (!parser.parse(arguments))
        result.error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        result.error =
            QObject::tr("Unexpected argument '%1'.").arg(parser.positionalArguments()[0]);
    else if (parser.isSet(port) && parser.value(port).isEmpty())
        result.error = QObject::tr("--port needs a device path.");
    if (!result.error.isEmpty())
        return result;
    result.help = parser.isSet(help);
    result.port = parser.value(port);
    return result;
}

void applyArguments(TMainForm& window, const FlasherArguments& arguments) {
    if (!arguments.port.isEmpty())
        serial::choosePort(window.ui().cbComName, arguments.port);
}

} // namespace vantrel
