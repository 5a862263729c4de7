// DeviceTransport's system calls on Windows.
#include "DeviceTransport.h"
#include "DeviceTransportPlatform.h"

#include <QMutex>

#include <map>

#include <qt_windows.h>

namespace vantrel::serial {

QString devicePath(const QString& name) {
    return name;
}

int lastSystemErrorCode() {
    return static_cast<int>(::GetLastError());
}

namespace platform {

namespace {

HANDLE deviceHandle(qintptr handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// Windows tells the line errors as flags, each cleared when read. Counts are kept here, one set for
// each handle, and grow by one for each flag seen: like a Linux driver's, they only grow.
struct CommState {
    QMutex lock;
    std::map<HANDLE, DriverErrorCounters> counts;
};

CommState& commState() {
    static CommState state;
    return state;
}

} // namespace

void addCommErrors(DriverErrorCounters& counts, unsigned long errors) {
    if (errors & CE_FRAME)
        ++counts.frame;
    if (errors & CE_RXPARITY)
        ++counts.parity;
    if (errors & CE_OVERRUN)
        ++counts.overrun;
    if (errors & CE_BREAK)
        ++counts.brk;
    if (errors & CE_RXOVER)
        ++counts.bufferOverrun;
}

namespace {

// The flags and queues of the line as the driver holds them; false when the line does not answer.
bool readCommState(HANDLE device, COMSTAT& status, DriverErrorCounters& counts) {
    DWORD errors = 0;
    if (!::ClearCommError(device, &errors, &status))
        return false;
    CommState& state = commState();
    QMutexLocker locker(&state.lock);
    DriverErrorCounters& kept = state.counts[device];
    addCommErrors(kept, errors);
    counts = kept;
    return true;
}

} // namespace

QString systemText(int code) {
    return qt_error_string(code);
}

bool accessDeniedTo(const QString& name) {
    // Windows refuses a port another program holds with "access denied"; it has no per-user
    // rights on serial ports to refuse us with.
    Q_UNUSED(name);
    return false;
}

int probeLine(qintptr handle) {
    DCB settings{};
    settings.DCBlength = sizeof(settings);
    return ::GetCommState(deviceHandle(handle), &settings) ? 0 : static_cast<int>(::GetLastError());
}

int inUseCode() {
    return ERROR_ACCESS_DENIED;
}

qint64 driverQueue(qintptr handle) {
    COMSTAT status{};
    DriverErrorCounters counts;
    return readCommState(deviceHandle(handle), status, counts) ? qint64(status.cbOutQue) : 0;
}

std::optional<DriverErrorCounters> driverErrorCounters(qintptr handle) {
    COMSTAT status{};
    DriverErrorCounters counts;
    if (!readCommState(deviceHandle(handle), status, counts))
        return std::nullopt;
    return counts;
}

} // namespace platform

} // namespace vantrel::serial
