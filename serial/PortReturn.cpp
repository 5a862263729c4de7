/*
 * Waits for one lost port across a series of scans: a loss arms the wait, a scan without the name
 * marks the device gone, and the next scan that has it gives the single answer.
 */
#include "PortReturn.h"

namespace vantrel::serial {

void PortReturn::lost(const QString& name) {
    lost_ = name;
    seenGone_ = false;
}

void PortReturn::forget() {
    lost_.reset();
    seenGone_ = false;
}

PortReturnStep PortReturn::listNow(const QStringList& present, bool reopenAtOnce) {
    if (!lost_)
        return PortReturnStep::Nothing;
    if (!present.contains(*lost_)) {
        seenGone_ = true;
        return PortReturnStep::Nothing;
    }
    if (!seenGone_)
        return PortReturnStep::Nothing;
    forget();
    return reopenAtOnce ? PortReturnStep::Reopen : PortReturnStep::Offer;
}

} // namespace vantrel::serial
