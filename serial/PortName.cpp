#include "PortName.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#endif

namespace vantrel::serial {

namespace {

#ifdef Q_OS_UNIX
// The system's path of a port given by list name or by path.
QByteArray systemPath(const QByteArray& name) {
    return name.contains('/') ? name : "/dev/" + name;
}
#endif

} // namespace

QString portNameForArgument(const QString& argument) {
    if (!argument.contains(QLatin1Char('/')) || QDir::isAbsolutePath(argument))
        return argument;
    return QDir::cleanPath(QDir::current().absoluteFilePath(argument));
}

QString portNameForSystemName(const QByteArray& name) {
    const QString decoded = QFile::decodeName(name);
#ifdef Q_OS_UNIX
    if (QFile::encodeName(decoded) != name) {
        char real[PATH_MAX];
        if (::realpath(systemPath(name).constData(), real) != nullptr &&
            QFile::encodeName(QFile::decodeName(real)) == real)
            return QFile::decodeName(real);
    }
#endif
    return portNameForArgument(decoded);
}

std::optional<DeviceIdentity> deviceIdentity(const QByteArray& name) {
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(systemPath(name).constData(), &info) != 0)
        return std::nullopt;
    return DeviceIdentity{quint64(info.st_dev), quint64(info.st_ino)};
#else
    Q_UNUSED(name);
    return std::nullopt;
#endif
}

} // namespace vantrel::serial
