#include "LineStamp.h"

#include <cstdlib>

namespace vantrel {

QString lineStamp(const QDateTime& at, const QDateTime& previous) {
    const qint64 gap = previous.isValid() ? previous.msecsTo(at) : 0;
    const qint64 size = std::llabs(gap);
    return at.toString(QStringLiteral("HH:mm:ss.zzz")) +
           (gap < 0 ? QStringLiteral(" -") : QStringLiteral(" +")) + QString::number(size / 1000) +
           QLatin1Char('.') + QStringLiteral("%1").arg(size % 1000, 3, 10, QLatin1Char('0'));
}

QString stampedLine(const QString& stamp, const QString& line) {
    return line.isEmpty() ? stamp : stamp + QLatin1Char(' ') + line;
}

} // namespace vantrel
