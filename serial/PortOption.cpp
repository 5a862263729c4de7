#include "PortOption.h"

#include <QComboBox>
#include <QCommandLineParser>

#include <cstdio>

namespace vantrel::serial {

QCommandLineOption portOption() {
    return QCommandLineOption(
        QStringLiteral("port"),
        QObject::tr("Adds the serial device PATH (a pseudo-terminal, or the link that vantrel-sim "
                    "makes) to the port list and chooses it. The port is opened as usual, by "
                    "\"Open\" or the first command."),
        QStringLiteral("PATH"));
}

PortArguments parsePortArguments(const QStringList& arguments, const QString& description) {
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption port = portOption();
    parser.addOption(port);

    PortArguments result;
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

std::optional<int> answerArguments(const PortArguments& arguments) {
    if (!arguments.error.isEmpty()) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(arguments.error), qPrintable(arguments.usage));
        return 2;
    }
    if (arguments.help) {
        std::fputs(qPrintable(arguments.usage), stdout);
        return 0;
    }
    return std::nullopt;
}

void choosePort(QComboBox* box, const QString& argument) {
    const QString name = portNameForArgument(argument);
    if (box->findText(name) < 0)
        box->addItem(name);
    box->setCurrentText(name);
}

} // namespace vantrel::serial
