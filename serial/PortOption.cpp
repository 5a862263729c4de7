#include "PortOption.h"

#include "Console.h"
#include "ProgramLanguage.h"

#include <QComboBox>
#include <QCommandLineParser>
#include <QFile>
#include <QSignalBlocker>

#include <cstdio>

namespace vantrel::serial {

QCommandLineOption portOption() {
#ifdef Q_OS_WIN
    return QCommandLineOption(
        QStringLiteral("port"),
        QObject::tr("Dodaje port szeregowy NAZWA (%1 albo %2) do listy portów i go wybiera. Port "
                    "otwiera się jak zwykle, przez \"Open\" albo pierwsze polecenie.")
            .arg(portNameExamples().listed, portNameExamples().full),
        QObject::tr("NAZWA"));
#else
    return QCommandLineOption(
        QStringLiteral("port"),
        QObject::tr("Dodaje urządzenie szeregowe ŚCIEŻKA (pseudoterminal albo dowiązanie, które "
                    "robi vantrel-sim) do listy portów i je wybiera. Port otwiera się jak zwykle, "
                    "przez \"Open\" albo pierwsze polecenie."),
        QObject::tr("ŚCIEŻKA"));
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
        // Our own help option: Qt's says its line in English whatever the language.
        parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                            QObject::tr("Wyświetla ten opis opcji.")));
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
            QObject::tr("Nieoczekiwany argument '%1'.").arg(parser.positionalArguments()[0]);
    else if (parser.isSet(options.port) && parser.value(options.port).isEmpty())
        result.error = QObject::tr("--port wymaga ścieżki urządzenia.");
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
    if (!arguments.error.isEmpty() || arguments.help)
        attachParentConsole();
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
    // Before the system's ports are read the box already shows its fixed entries with the first
    // one chosen, but the port has taken no name yet: a choice of that entry must still reach
    // the port, or the start choice made after the scan would take its place.
    if (box->currentText() == name) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(-1);
    }
    box->setCurrentText(name);
}

} // namespace vantrel::serial
