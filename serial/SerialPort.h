// The serial port both programs talk through: a real device by list name ("ttyUSB0", "COM3") or
// by full path ("/dev/pts/4"), or the in-process simulated controller "SIM".
//
// Everything runs on the thread that owns the object. Received bytes are announced by rxChar with
// the count waiting, never while write() is still busy, so a receive handler never runs inside a
// send. A line that vanishes while open (adapter unplugged) closes the port once and says so by
// portLost; nothing is retried behind the caller's back.
#pragma once

#include "Frames.h"
#include "LineSignals.h"
#include "PortError.h"
#include "PortName.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace vantrel::sim {
class ControllerModel;
struct ModelOptions;
} // namespace vantrel::sim

namespace vantrel::serial {

class Transport;

class SerialPort : public QObject {
    Q_OBJECT
public:
    static constexpr qint32 defaultBaudRate = cBaud9600;
    // How long a terminal's break holds the line: long enough for any receiver at 300 bit/s and
    // up to see it, as the usual terminals send it.
    static constexpr std::chrono::milliseconds breakDuration{250};

    // The ports present on the system, sorted, followed by "SIM".
    static QStringList availablePorts();

    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    // On an open port a new name closes it and opens the new one; a failure there throws
    // PortError and leaves the port closed under the new name.
    void setPortName(const QString& name);
    // The name as chosen, not the short form the system reports for a path.
    QString portName() const { return name_; }

    // Takes effect at once on an open port; throws PortError if the line refuses it.
    void setBaudRate(qint32 baud);
    qint32 baudRate() const { return baud_; }
    // Data bits, parity, stop bits and flow control: at once on an open port, else at the next
    // open; throws PortError if the line refuses them.
    void setFraming(const Framing& framing);
    Framing framing() const { return framing_; }

    // Harmless when already open. Throws PortError carrying the system's text.
    void open();
    // Harmless when closed.
    void close();
    bool isOpen() const { return transport_ != nullptr; }

    // Returns when the bytes are written; throws PortError when closed or when the write fails.
    void write(const QByteArray& data);
    // Hands the bytes to the port and returns without waiting for them to leave; written follows
    // at once. Throws PortError when closed or when the port refuses them; a failure on their
    // way out comes later as portError.
    void send(const QByteArray& data);
    // Whether bytes handed over earlier are still on their way to the line, so that a sender
    // faster than the line can wait for it instead of piling bytes up.
    bool sending() const { return bytesOnTheirWay() > 0; }
    qint64 bytesOnTheirWay() const;
    qint64 bytesAvailable() const;
    QByteArray read(qint64 max);
    QByteArray readAll() { return read(bytesAvailable()); }
    QByteArray peek(qint64 max) const;

    // Raise or lower the control lines of the open port; false where the device has no such
    // wire. Throw PortError when the port is closed.
    bool setRts(bool on);
    bool setDtr(bool on);
    // Holds a break on the open line for `duration`, then lets the line go; breakChanged tells
    // both ends, also a break cut short as the port closes. A break asked for during one is left
    // to the one running. Throws PortError when closed or when the line refuses the break.
    void sendBreak(std::chrono::milliseconds duration = breakDuration);
    bool breakActive() const { return breakOn_; }
    // All off while closed or where the device cannot tell.
    ModemLines modemLines() const;
    // The driver's error counters of the open device; nothing while closed or where the device
    // keeps none.
    std::optional<DriverErrorCounters> errorCounters() const;

    // The simulated controller behind "SIM" while that port is open, else null. It keeps its
    // state across closing and reopening, like a real controller on its cable.
    sim::ControllerModel* simulator() const;
    // The speed the simulated controller listens at, while "SIM" is open; nothing for any other
    // port. What a terminal needs of the simulator, without reaching into its model.
    std::optional<std::uint32_t> simulatorLineSpeed() const;
    // Options for the simulated controller; the next open of "SIM" starts a fresh one with them.
    void setSimulatorOptions(const sim::ModelOptions& options);

signals:
    void opened();
    void closed();
    // Emitted after the port closed itself because the line went away.
    void portLost(const QString& reason);
    // A failure found outside any call of ours (a line that went away, after portLost; bytes
    // handed to send that could not go out), with the system's code, for a program that reports
    // every failure alike.
    void portError(const vantrel::serial::PortError& error);
    void rxChar(int count);
    // After each completed write, with the number of bytes handed over.
    void written(qint64 count);
    void lineErrors(vantrel::serial::LineErrors errors);
    // The open port's modem lines moved, as they are now. Told by the driver where it can, so a
    // program need not read the lines on a clock; never sent for a device without such lines.
    void modemLinesChanged(vantrel::serial::ModemLines lines);
    void portNameChanged(const QString& name);
    // A break began (true) or ended (false) on our line.
    void breakChanged(bool on);
    void baudRateChanged(qint32 baud);
    // The simulated controller's display changed.
    void simulatorDisplayChanged();

private:
    Transport* makeTransport();
    sim::ControllerModel& simulatorModel();
    Transport& openTransport() const;
    void retireTransport();
    void onLost(const SystemError& reason);
    void onSendFailed(const SystemError& reason);
    void onDataArrived();
    void endWrite();
    void announceWaitingBytes();
    void endBreak();

    QString name_;
    qint32 baud_ = defaultBaudRate;
    Framing framing_;
    // A child, so it never outlives the port; retired ones go by deleteLater because a transport
    // may be retired from inside one of its own signals.
    Transport* transport_ = nullptr;
    std::unique_ptr<sim::ModelOptions> simOptions_;
    std::unique_ptr<sim::ControllerModel> simModel_;
    QTimer* breakTimer_ = nullptr;
    bool breakOn_ = false;
    bool writing_ = false;
    bool rxDeferred_ = false;
};

} // namespace vantrel::serial
