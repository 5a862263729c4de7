#include "PortOption.h"

#include "ProgramLanguage.h"

#include <QComboBox>
#include <QCommandLineParser>
#include <QFile>

#include <cstdio>

namespace vantrel::serial {

QCommandLineOption portOption() {
#ifdef Q_OS_WIN
    return QCommandLineOption(
        QStringLiteral("port"),
        QObject::tr("Adds the serial port NAME (COM3, or \\\\.\\COM12) to the port list and "
                    "chooses it. The port is opened as usual, by \"Open\" or the first command."),
        QStringLiteral("NAME"));
#else
    return QCommandLineOption(
        QStringLiteral("port"),
        QObject::tr("Adds the serial device PATH (a pseudo-terminal, or the link that vantrel-sim "
                    "makes) to the port list and chooses it. The port is opened as usual, by "
                    "\"Open\" or the first command."),
        QStringLiteral("PATH"));
#endif
}

namespace {

// The parser both programs use, with --help, --port and --lang.
struct PortParser {
    QCommandLineParser parser;
    QCommandLineOption port = portOption();
    QCommandLineOption language = languageOption();

    explicit PortParser(const QString& description) {
        parser.setApplicationDescription(description);
        parser.addHelpOption();
        parser.addOption(port);
        parser.addOption(language);
    }
};

} // namespace

PortArguments parsePortArguments(const QStringList& arguments, const QString& description) {
    PortParser options(description);
    QCommandLineParser& parser = options.parser;

    PortArguments result;
    result.usage = parser.helpText();
    if (!parser.parse(arguments))
        result.error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        result.error =
            QObject::tr("Unexpected argument '%1'.").arg(parser.positionalArguments()[0]);
    else if (parser.isSet(options.port) && parser.value(options.port).isEmpty())
        result.error = QObject::tr("--port needs a device path.");
    else if (parser.isSet(options.language))
        result.error = languageRefusal(parser.value(options.language));
    if (!result.error.isEmpty())
        return result;
    result.help = parser.isSet(QStringLiteral("help"));
    result.port = parser.value(options.port);
    return result;
}

PortArguments parsePortArguments(const QByteArrayList& arguments, const QString& description) {
    // Decoded for the messages; once more with one character for each byte, so that the port's
    // value comes back byte for byte. The options are plain ASCII and read alike in both.
    QStringList decoded;
    QStringList byteForByte;
    for (const QByteArray& argument : arguments) {
        decoded << QFile::decodeName(argument);
        byteForByte << QString::fromLatin1(argument);
    }
    PortArguments result = parsePortArguments(decoded, description);
    if (result.error.isEmpty() && !result.port.isEmpty()) {
        PortParser options(description);
        options.parser.parse(byteForByte);
        result.port = portNameForSystemName(options.parser.value(options.port).toLatin1());
    }
    return result;
}

QByteArrayList systemArguments(int argc, const char* const* argv) {
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    return arguments;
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
