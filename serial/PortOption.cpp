#include "PortOption.h"

#include <QComboBox>
#include <QDir>

namespace vantrel::serial {

QCommandLineOption portOption() {
    return QCommandLineOption(
        QStringLiteral("port"),
        QObject::tr("Adds the serial device PATH (a pseudo-terminal, or the link that vantrel-sim "
                    "makes) to the port list and chooses it. The port is opened as usual, by "
                    "\"Open\" or the first command."),
        QStringLiteral("PATH"));
}

QString portNameForArgument(const QString& argument) {
    if (!argument.contains(QLatin1Char('/')) || QDir::isAbsolutePath(argument))
        return argument;
    return QDir::cleanPath(QDir::current().absoluteFilePath(argument));
}

void choosePort(QComboBox* box, const QString& argument) {
    const QString name = portNameForArgument(argument);
    if (box->findText(name) < 0)
        box->addItem(name);
    box->setCurrentText(name);
}

} // namespace vantrel::serial
