// Keeps a drop-down port list in line with the ports present while the program runs.
#pragma once

#include "PortListRule.h"
#include "PresentPorts.h"

#include <QObject>

#include <functional>

class QComboBox;

namespace vantrel::serial {

class PortListSource;
class SerialPort;

// While one lives, the port lists set up in its lifetime show their fixed entries (the simulator)
// at once and read the system's ports right after their window is first painted: listing them
// walks every terminal device the system has, which would hold up the window at program start.
class PortScanAfterFirstPaint {
public:
    PortScanAfterFirstPaint();
    ~PortScanAfterFirstPaint();
    PortScanAfterFirstPaint(const PortScanAfterFirstPaint&) = delete;
    PortScanAfterFirstPaint& operator=(const PortScanAfterFirstPaint&) = delete;
    static bool active();

private:
    bool previous_;
};

class PortComboFollower : public QObject {
    Q_OBJECT
public:
    // Follows the source in force; the box is filled by the first refresh. chosenElsewhere runs
    // when the list itself moved a choice that was made (the chosen device went away), since the
    // box says nothing then.
    PortComboFollower(QComboBox* box, SerialPort* port, PortListLayout layout,
                      std::function<void()> chosenElsewhere);

    // Reads the ports present and brings the box in line.
    void refresh();
    // The first fill: refresh, then `then` with what was read; at once, or after the first paint
    // of the box's window while a PortScanAfterFirstPaint lives (the fixed entries show before).
    void fill(std::function<void(const QList<PortEntry>& present)> then);
    // Brings the box in line with present, a scan already made.
    void apply(const QList<PortEntry>& present);
    PortListSource* source() const { return source_; }

signals:
    // After each scan the box was brought in line with: the system's names, sorted.
    void presentRead(const QStringList& names);

private:
    void show(const PortListView& next);

    QComboBox* box_;
    SerialPort* port_;
    PortListLayout layout_;
    std::function<void()> chosenElsewhere_;
    PortListSource* source_;
    QStringList listed_;
    QList<PortEntry> lastPresent_;
};

} // namespace vantrel::serial
