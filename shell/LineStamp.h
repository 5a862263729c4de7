// Time stamps for log lines: a stamped line starts with the time of day to the millisecond and
// the gap in seconds since the line before it, "12:04:31.207 +0.012 1B 01 10 00 ...". The times
// are those at which the lines were logged, passed in by the pane that shows them.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantrel {

// The stamp for a line logged at `atMs` (shown in local time) after a line logged at `previousMs`,
// both in milliseconds since the epoch: "12:04:31.207 +0.012". Without a previous line the gap is
// "+0.000"; a clock set back between the two gives a gap with "-". The gap is taken from the two
// numbers as they are: only the time of day asks for the local time.
QString lineStamp(qint64 atMs, std::optional<qint64> previousMs);

// The line as a stamped pane shows it: the stamp, a space, the line (an empty line is the stamp
// alone).
QString stampedLine(const QString& stamp, const QString& line);

} // namespace vantrel
