// DeviceTransport's system calls on Windows.
#include "DeviceTransport.h"
#include "DeviceTransportPlatform.h"

#include <qt_windows.h>

namespace vantrel::serial {

QString devicePath(const QString& name) {
    return name;
}

int lastSystemErrorCode() {
    return static_cast<int>(::GetLastError());
}

namespace platform {

bool accessDeniedTo(const QString& name) {
    Q_UNUSED(name);
    return false;
}

int probeLine(qintptr handle) {
    Q_UNUSED(handle);
    return 0;
}

int inUseCode() {
    return 0;
}

qint64 driverQueue(qintptr handle) {
    Q_UNUSED(handle);
    return 0;
}

std::optional<DriverErrorCounters> driverErrorCounters(qintptr handle) {
    Q_UNUSED(handle);
    return std::nullopt;
}

} // namespace platform

} // namespace vantrel::serial
