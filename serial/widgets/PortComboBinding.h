// Drop-down lists bound to a port: one to its name, one to its speed. A choice in either box,
// by the user or by setCurrentText() from the program, is applied to the port at once; a change
// made on the port shows in the box.
#pragma once

#include <QStringList>

class QComboBox;

namespace vantrel::serial {

class PortComboFollower;
class SerialPort;

// The speed box's entries; "Custom" stands for a speed outside the list.
extern const QStringList speedChoices;

// Lists the ports present and the simulator, and keeps the list in line with the ports present
// while the program runs (PortComboFollower). A port without a name yet gets the start choice.
// Choosing a name on an open port reopens it there; a failure to open throws PortError out of
// the choice and leaves the port closed under the new name. Gives the list's follower.
PortComboFollower* bindPortNameBox(QComboBox* box, SerialPort* port);

// Choosing a speed re-clocks an open port at once; "Custom" changes nothing.
void bindSpeedBox(QComboBox* box, SerialPort* port);

} // namespace vantrel::serial
