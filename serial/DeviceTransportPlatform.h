// What DeviceTransport asks of the system, written once for each family of systems:
// DeviceTransport_unix.cpp and DeviceTransport_win.cpp, of which CMake builds the one that fits.
#pragma once

#include "LineSignals.h"

#include <QString>

#include <optional>

namespace vantrel::serial::platform {

// Whether the device itself refuses us, as opposed to a busy port or a lock file in the way,
// which QSerialPort reports under the same error code.
bool accessDeniedTo(const QString& name);

// The system's words for one of its error codes.
QString systemText(int code);

// The system's error when the line is asked for its settings; 0 while it answers.
int probeLine(qintptr handle);

// The system's code for a port that another program holds; 0 where the system has none to give.
int inUseCode();

// The bytes the driver still holds for the line, below QSerialPort's own buffer.
qint64 driverQueue(qintptr handle);

// The driver's counts of line errors, where the system keeps them.
std::optional<DriverErrorCounters> driverErrorCounters(qintptr handle);

#ifdef Q_OS_WIN
// Adds the line errors that ClearCommError reported (CE_FRAME, CE_RXPARITY, ...), one for each
// kind, to the counts.
void addCommErrors(DriverErrorCounters& counts, unsigned long errors);
#endif

} // namespace vantrel::serial::platform
