// While a port has the simulated controller open, a small window shows the controller's display.
#pragma once

class QWidget;

namespace vantrel::serial {

class SerialPort;

// The window (objectName "simulatorDisplay") belongs to owner, appears when "SIM" opens, follows
// every change of the simulated display and hides when the port closes.
void followSimulatorDisplay(SerialPort* port, QWidget* owner);

} // namespace vantrel::serial
