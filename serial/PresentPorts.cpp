/*
 * Lists the system's ports and picks the one to start on, passing over on-board ports other than
 * COM1 in favour of the simulator.
 */
#include "PresentPorts.h"

#include "PortListRule.h"
#include "PortName.h"

#include <QSerialPortInfo>
#include <algorithm>

namespace vantrel::serial {

namespace {

// The name prefixes catch an adapter for which no vendor id is reported.
bool isUsbAdapter(const PortEntry& port) {
    return port.hasVendorId || port.name.startsWith(QLatin1String("ttyUSB")) ||
           port.name.startsWith(QLatin1String("ttyACM"));
}

} // namespace

QList<PortEntry> presentPorts() {
    QList<PortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.append({info.portName(), info.hasVendorIdentifier()});
    // Compared as plain text, so ttyUSB10 comes before ttyUSB2, and startPortChoice() would take
    // ttyUSB10 of the two.
    std::sort(ports.begin(), ports.end(),
              [](const PortEntry& a, const PortEntry& b) { return a.name < b.name; });
    return ports;
}

QStringList portListNames(const QList<PortEntry>& present) {
    return simulatorLast(portNames(present));
}

QString startPortChoice(const QList<PortEntry>& present) {
    for (const PortEntry& port : present)
        if (port.name == QLatin1String("COM1"))
            return port.name;
    for (const PortEntry& port : present)
        if (isUsbAdapter(port))
            return port.name;
    return simPortName;
}

} // namespace vantrel::serial
