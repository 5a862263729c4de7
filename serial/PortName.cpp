/*
 * Resolves relative paths as text, without following links: from /home, ./a/../b becomes /home/b.
 */
#include "PortName.h"

#include <QDir>

namespace vantrel::serial {

QString portNameForArgument(const QString& argument) {
    if (!argument.contains(QLatin1Char('/')) || QDir::isAbsolutePath(argument))
        return argument;
    return QDir::cleanPath(QDir::current().absoluteFilePath(argument));
}

} // namespace vantrel::serial
