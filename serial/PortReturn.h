// What to do when the device of a port that went away comes back under its name (an adapter
// pulled and plugged in again): a rule over the port lists' scans, free of any widget
// (PortReturnFollower, in widgets/, carries it out).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vantrel::serial {

enum class PortReturnStep {
    Nothing,
    Offer, // ask the user whether to open it again
    Reopen // open it again at once, as the user asked beforehand
};

class PortReturn {
public:
    // The open port's line went away; name is the port list's entry for it.
    void lost(const QString& name);
    // A port was opened (the lost one again, or another): nothing is awaited any more.
    void forget();
    std::optional<QString> awaited() const { return lost_; }

    // The ports present now (the system's, as the list shows them). The lost port counts as
    // come back only once a scan went without it: right after the line goes, its device may
    // still be listed for a moment. Each return is answered once, then forgotten.
    PortReturnStep listNow(const QStringList& present, bool reopenAtOnce);

private:
    std::optional<QString> lost_;
    bool seenGone_ = false;
};

} // namespace vantrel::serial
