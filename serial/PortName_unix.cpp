// Port names on Linux and the other Unix systems: paths under /dev, and the device they lead to.
#include "PortName.h"

#include <QFile>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace vantrel::serial {

namespace {

// The system's path of a port given by list name or by path.
QByteArray systemPath(const QByteArray& name) {
    return name.contains('/') ? name : "/dev/" + name;
}

} // namespace

QString portNameForSystemName(const QByteArray& name) {
    const QString decoded = QFile::decodeName(name);
    if (QFile::encodeName(decoded) != name) {
        char real[PATH_MAX];
        if (::realpath(systemPath(name).constData(), real) != nullptr &&
            QFile::encodeName(QFile::decodeName(real)) == real)
            return QFile::decodeName(real);
    }
    return portNameForArgument(decoded);
}

std::optional<DeviceIdentity> deviceIdentity(const QByteArray& name) {
    struct stat info {};
    if (::stat(systemPath(name).constData(), &info) != 0)
        return std::nullopt;
    return DeviceIdentity{quint64(info.st_dev), quint64(info.st_ino), {}};
}

PortNameExamples portNameExamples() {
    return {QStringLiteral("ttyUSB0"), QStringLiteral("/dev/pts/4")};
}

} // namespace vantrel::serial
