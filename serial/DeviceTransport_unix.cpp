// DeviceTransport's system calls on Linux and the other Unix systems.
#include "DeviceTransport.h"
#include "DeviceTransportPlatform.h"

#include <cerrno>
#include <cstring>

#include <termios.h>
#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace vantrel::serial {

Transport* makeDeviceTransport(const QString& name, QObject* parent) {
    return new DeviceTransport(name, parent);
}

QString devicePath(const QString& name) {
    if (!name.startsWith(u'/'))
        return QStringLiteral("/dev/") + name;
    return name;
}

int lastSystemErrorCode() {
    // Read this right after the failed call, since a later system call may overwrite errno.
    return errno;
}

namespace platform {

QString systemText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

bool accessDeniedTo(const QString& name) {
#ifdef Q_OS_LINUX
    const QByteArray path = devicePath(name).toLocal8Bit();
    // AT_EACCESS tests the effective user and group, which an open is judged by too. errno is read
    // only after a failure, and a missing device (ENOENT) gives false.
    return ::faccessat(AT_FDCWD, path.constData(), R_OK | W_OK, AT_EACCESS) == -1 &&
           errno == EACCES;
#else
    Q_UNUSED(name);
    return false;
#endif
}

int probeLine(qintptr handle) {
    termios settings{};
    // Reading the settings leaves the line as it is; 0 means that it answered.
    return ::tcgetattr(static_cast<int>(handle), &settings) == 0 ? 0 : errno;
}

int inUseCode() {
    return EBUSY;
}

qint64 driverQueue(qintptr handle) {
#ifdef Q_OS_LINUX
    int queued = 0;
    // A refused request ends as 0, the same as an empty queue.
    if (::ioctl(static_cast<int>(handle), TIOCOUTQ, &queued) == 0)
        return queued;
#else
    Q_UNUSED(handle);
#endif
    return 0;
}

std::optional<DriverErrorCounters> driverErrorCounters(qintptr handle) {
#ifdef Q_OS_LINUX
    serial_icounter_struct counts{};
    // A driver that refuses the request gives nullopt, which a caller can tell from counts of
    // zero.
    if (::ioctl(static_cast<int>(handle), TIOCGICOUNT, &counts) != 0)
        return std::nullopt;
    // The kernel's counts are signed; the cast turns a wrapped -1 into 4294967295, so unsigned
    // differences hold across the wrap.
    return DriverErrorCounters{.frame = quint32(counts.frame),
                               .parity = quint32(counts.parity),
                               .overrun = quint32(counts.overrun),
                               .brk = quint32(counts.brk),
                               .bufferOverrun = quint32(counts.buf_overrun)};
#else
    Q_UNUSED(handle);
    return std::nullopt;
#endif
}

} // namespace platform

} // namespace vantrel::serial
