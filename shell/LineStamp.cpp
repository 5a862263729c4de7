#include "LineStamp.h"

#include <cstdio>
#include <cstdlib>

namespace vantrel {

QString lineStamp(const QDateTime& at, const QDateTime& previous) {
    const qint64 gap = previous.isValid() ? previous.msecsTo(at) : 0;
    const long long size = std::llabs(gap);
    const QTime time = at.time();
    // Written out by hand: a stamp is made for every line of a busy log.
    char text[48];
    const int length = std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d %c%lld.%03lld",
                                     time.hour(), time.minute(), time.second(), time.msec(),
                                     gap < 0 ? '-' : '+', size / 1000, size % 1000);
    return QString::fromLatin1(text, length);
}

QString stampedLine(const QString& stamp, const QString& line) {
    return line.isEmpty() ? stamp : stamp + QLatin1Char(' ') + line;
}

} // namespace vantrel
