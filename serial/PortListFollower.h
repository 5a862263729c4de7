// Keeps a drop-down port list in line with the ports present while the program runs.
#pragma once

#include "PortListFollow.h"
#include "StartPort.h"

#include <QObject>

#include <functional>

class QComboBox;

namespace vantrel::serial {

class PortListSource;
class SerialPort;

class PortListFollower : public QObject {
    Q_OBJECT
public:
    // Follows the source in force; the box is filled by the first refresh. chosenElsewhere runs
    // when the list itself moved a choice that was made (the chosen device went away), since the
    // box says nothing then.
    PortListFollower(QComboBox* box, SerialPort* port, PortListLayout layout,
                     std::function<void()> chosenElsewhere);

    // Reads the ports present and brings the box in line.
    void refresh();
    // Brings the box in line with present, a scan already made.
    void apply(const QList<PortEntry>& present);
    PortListSource* source() const { return source_; }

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
