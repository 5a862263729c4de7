// The rule a port list follows as ports come and go, free of any widget: which entries it shows
// and which one is chosen after the system's list changed (PortComboFollower applies it to a box).
#pragma once

#include "PresentPorts.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace vantrel::serial {

// What a list shows.
struct PortListView {
    QStringList entries; // in the order shown
    QStringList listed;  // the entries that came from the system's list, sorted
    QString chosen;
    friend bool operator==(const PortListView&, const PortListView&) = default;
};

// How a program lays out its list from the system's names (sorted): where the simulator goes.
// Given no names it gives the entries that are always there.
using PortListLayout = std::function<QStringList(const QStringList& listed)>;

// The system's names, then the simulator.
QStringList simulatorLast(const QStringList& listed);

// The names of a scan.
QStringList portNames(const QList<PortEntry>& ports);

// The list after the system's ports became present (sorted names). An entry the system did not
// give (the simulator, a device named by its path) stays. The chosen entry stays while it is
// there; an open one stays even when its device went away, since the port itself reports the
// lost line. A chosen entry that is gone gives way to the first entry.
PortListView followPorts(const PortListView& shown, const QStringList& present, bool chosenIsOpen,
                         const PortListLayout& layout);

} // namespace vantrel::serial
