#include "LineStamp.h"

#include <cstdio>
#include <cstdlib>

namespace vantrel {

QString lineStamp(qint64 atMs, std::optional<qint64> previousMs) {
    const qint64 gap = previousMs ? atMs - *previousMs : 0;
    const long long size = std::llabs(gap);
    const QTime time = QDateTime::fromMSecsSinceEpoch(atMs).time();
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
