/*
 * Counts lines per period; past the limit, they share one due time until the batch goes in.
 */
#include "LogPacing.h"

namespace vantrel {

std::optional<LogPacing::Clock::time_point> LogPacing::lineCame(Clock::time_point now) {
    if (batchDue_)
        return batchDue_;
    if (!periodStart_ || now - *periodStart_ >= cPeriod) {
        periodStart_ = now;
        atOnce_ = 0;
    }
    if (atOnce_ < cLinesAtOnce) {
        ++atOnce_;
        return std::nullopt;
    }
    batchDue_ = *periodStart_ + cPeriod;
    return batchDue_;
}

void LogPacing::batchInserted(Clock::time_point now) {
    batchDue_.reset();
    periodStart_ = now;
    atOnce_ = cLinesAtOnce;
}

} // namespace vantrel
