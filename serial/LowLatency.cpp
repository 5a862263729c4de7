// What every system shares of the low-latency request: the one line a refusal puts in the log.
// The request itself is LowLatency_unix.cpp's or LowLatency_win.cpp's.
#include "LowLatency.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QSet>

#include <cstring>

namespace vantrel::serial {

namespace {

Q_LOGGING_CATEGORY(lcLatency, "vantrel.serial.latency", QtInfoMsg)

} // namespace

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
