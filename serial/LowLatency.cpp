#include "LowLatency.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QSet>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace vantrel::serial {

namespace {

Q_LOGGING_CATEGORY(lcLatency, "vantrel.serial.latency", QtInfoMsg)

} // namespace

LowLatencyAnswer askLowLatency(qintptr handle) {
#ifdef Q_OS_LINUX
    const int fd = static_cast<int>(handle);
    serial_struct line{};
    if (::ioctl(fd, TIOCGSERIAL, &line) != 0)
        return {LowLatencyAnswer::Refused, errno};
    if (line.flags & ASYNC_LOW_LATENCY)
        return {LowLatencyAnswer::Granted, 0};
    line.flags |= ASYNC_LOW_LATENCY;
    if (::ioctl(fd, TIOCSSERIAL, &line) != 0)
        return {LowLatencyAnswer::Refused, errno};
    return {LowLatencyAnswer::Granted, 0};
#else
    Q_UNUSED(handle);
    return {};
#endif
}

bool noteLowLatencyRefused(const QString& device, int error) {
    static QMutex guard;
    static QSet<QString> told;
    {
        const QMutexLocker lock(&guard);
        if (told.contains(device))
            return false;
        told.insert(device);
    }
    qCInfo(lcLatency,
           "%s: the driver does not take the low-latency request (%s); answers come "
           "at the driver's own pace",
           qPrintable(device), std::strerror(error));
    return true;
}

} // namespace vantrel::serial
