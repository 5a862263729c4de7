// Port names on Windows: COM3, com3 and \\.\COM3 are one port, named without regard to case.
#include "PortName.h"

#include <QFile>

namespace vantrel::serial {

QString portNameForSystemName(const QByteArray& name) {
    return portNameForArgument(QFile::decodeName(name));
}

std::optional<DeviceIdentity> deviceIdentity(const QByteArray& name) {
    QString port = QFile::decodeName(name);
    for (const QLatin1String space : {QLatin1String("\\\\.\\"), QLatin1String("\\\\?\\")})
        if (port.startsWith(space))
            port.remove(0, space.size());
    if (port.endsWith(u':')) // "COM3:", as the old DOS name goes
        port.chop(1);
    if (port.isEmpty() || port == simPortName || port.contains(u'\\') || port.contains(u'/'))
        return std::nullopt;
    return DeviceIdentity{0, 0, port.toUpper().toStdString()};
}

PortNameExamples portNameExamples() {
    return {QStringLiteral("COM3"), QStringLiteral("\\\\.\\COM12")};
}

} // namespace vantrel::serial
