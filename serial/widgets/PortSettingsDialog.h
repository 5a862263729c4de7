// The port settings dialog of the terminal: speed, data bits, parity, stop bits, flow control,
// filled from the port. OK applies the choice to the port at once (an open port is re-set).
#pragma once

#include <QDialog>

class QComboBox;

namespace vantrel::serial {

class SerialPort;

class PortSettingsDialog : public QDialog {
    Q_OBJECT
public:
    // objectName "portSettings"; the boxes are "speed", "dataBits", "parity", "stopBits" and
    // "flowControl".
    PortSettingsDialog(SerialPort& port, QWidget* parent);

    // Applies the boxes to the port; a refusal throws PortError and the port keeps the rest.
    void apply();

private:
    SerialPort& port_;
    QComboBox* speed_;
    QComboBox* dataBits_;
    QComboBox* parity_;
    QComboBox* stopBits_;
    QComboBox* flow_;
};

} // namespace vantrel::serial
