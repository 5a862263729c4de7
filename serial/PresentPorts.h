// The serial ports present on the system, the names a port list shows for them, and the one a
// program starts on.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vantrel::serial {

struct PortEntry {
    QString name;
    // USB adapters report who made them; the old on-board ports do not.
    bool hasVendorId = false;
};

// The ports present on the system, sorted by name.
QList<PortEntry> presentPorts();

// The names of a port list: the ports present, then the simulator.
QStringList portListNames(const QList<PortEntry>& present);

// COM1 where the system has one; else the first USB serial adapter; else the simulator, so a
// machine without hardware still starts on something that answers.
QString startPortChoice(const QList<PortEntry>& present);

} // namespace vantrel::serial
