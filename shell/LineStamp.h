// Time stamps for log lines: a stamped line starts with the time of day to the millisecond and
// the gap in seconds since the line before it, "12:04:31.207 +0.012 1B 01 10 00 ...". The times
// are those at which the lines were logged, passed in by the pane that shows them.
#pragma once

#include <QDateTime>
#include <QString>

namespace vantrel {

// The stamp for a line logged at `at` (shown in local time) after a line logged at `previous`:
// "12:04:31.207 +0.012". Without a previous line (`previous` invalid) the gap is "+0.000"; a
// clock set back between the two gives a gap with "-".
QString lineStamp(const QDateTime& at, const QDateTime& previous);

// The line as a stamped pane shows it: the stamp, a space, the line (an empty line is the stamp
// alone).
QString stampedLine(const QString& stamp, const QString& line);

} // namespace vantrel
