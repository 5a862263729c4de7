// How a port named on a command line becomes the name the port opens by.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace vantrel::serial {

// The simulated controller's entry in every port list.
inline const QString simPortName = QStringLiteral("SIM");

// The port name to use for what was given: a path relative to the working folder becomes an
// absolute one, so it is not taken for a name under /dev; a name without a folder is a list name
// ("ttyUSB0", "COM3") and stays as it is.
QString portNameForArgument(const QString& argument);

// The same for a name in the system's own bytes, as a command line hands it over. A name that is
// not valid UTF-8 cannot travel in a QString unchanged, so the device it leads to is named by
// its real path instead; a name that leads nowhere stays as it decodes, and fails to open.
QString portNameForSystemName(const QByteArray& name);

// The device behind a port name, the same for each of its names (a link and its target, a list
// name and its /dev path; on Windows COM3, com3 and \\.\COM3). Nothing for a name that leads
// to nothing, such as "SIM".
struct DeviceIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    // Windows knows a port by its name alone: the name as the system compares it.
    std::string name;

    friend bool operator==(const DeviceIdentity&, const DeviceIdentity&) = default;
};
std::optional<DeviceIdentity> deviceIdentity(const QByteArray& name);

// The port names that help texts give as examples on this system: one from the system's list and
// one written out in full (on Linux ttyUSB0 and /dev/pts/4, on Windows COM3 and \\.\COM12).
struct PortNameExamples {
    QString listed;
    QString full;
};
PortNameExamples portNameExamples();

} // namespace vantrel::serial
