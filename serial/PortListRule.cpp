/*
 * Computes a list's next view from the one shown and the names present, keeping no state, so a
 * caller can compare both before redrawing.
 */
#include "PortListRule.h"

#include "PortName.h"

#include <algorithm>

namespace vantrel::serial {

QStringList simulatorLast(const QStringList& listed) {
    return listed + QStringList{simPortName};
}

QStringList portNames(const QList<PortEntry>& ports) {
    QStringList names;
    for (const PortEntry& port : ports)
        names << port.name;
    return names;
}

PortListView followPorts(const PortListView& shown, const QStringList& present, bool chosenIsOpen,
                         const PortListLayout& layout) {
    QStringList listed = present;
    // With A and B listed, B open and only A present, B is put back.
    const bool keepChosen = chosenIsOpen && shown.listed.contains(shown.chosen);
    if (keepChosen && !listed.contains(shown.chosen))
        listed.append(shown.chosen);
    std::sort(listed.begin(), listed.end());

    PortListView next{layout(listed), listed, shown.chosen};
    const QStringList fixed = layout({});
    // What neither the system nor the layout supplied goes to the end, in its old order.
    for (const QString& entry : shown.entries)
        if (!shown.listed.contains(entry) && !fixed.contains(entry) &&
            !next.entries.contains(entry))
            next.entries.append(entry);
    // value(0) gives an empty choice when no entries are left.
    if (!next.entries.contains(next.chosen))
        next.chosen = next.entries.value(0);
    return next;
}

} // namespace vantrel::serial
