// What lies under a SerialPort: a device driven by QSerialPort, or the in-process simulator.
// SerialPort keeps the state the user sees (name, speed, open or not); a transport only moves
// bytes and reports what happened to the line.
#pragma once

#include "LineSignals.h"
#include "PortError.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

namespace vantrel::serial {

class Transport : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Opens with the framing set (8N1 and no flow control unless changed), DTR/RTS off; throws
    // PortError with the system's text.
    virtual void open(qint32 baud) = 0;
    virtual void close() = 0;
    // Re-clocks the open line at once; throws PortError.
    virtual void setBaudRate(qint32 baud) = 0;
    // Applies a framing, at once when open and at the next open; throws PortError. The simulator
    // hears every framing.
    virtual void setFraming(const Framing&) {}
    // Returns once the bytes have left our hands; throws PortError.
    virtual void write(const QByteArray& data) = 0;
    // Takes the bytes and returns at once; throws PortError when they cannot be taken. A failure
    // on their way out is told by `failed`.
    virtual void send(const QByteArray& data) = 0;
    // Bytes taken by send or write that have not yet gone out on the line: still in our hands,
    // or in the driver's output queue where the system tells.
    virtual qint64 bytesOnTheirWay() const = 0;
    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray read(qint64 max) = 0;
    virtual QByteArray peek(qint64 max) = 0;
    // False where the line has no such wire (a pseudo-terminal, the simulator).
    virtual bool setRts(bool on) = 0;
    virtual bool setDtr(bool on) = 0;
    virtual ModemLines modemLines() const = 0;
    // Holds the line at space (a break) while on, and lets it go; throws PortError when the line
    // refuses. A pseudo-terminal takes the request and has no line to hold.
    virtual void setBreak(bool on) = 0;
    // The driver's error counters; nothing where the device keeps none (a pseudo-terminal, the
    // simulator, systems other than Linux).
    virtual std::optional<DriverErrorCounters> errorCounters() const { return std::nullopt; }

signals:
    void dataArrived();
    // The line is gone (adapter unplugged, far end closed); the owner closes the port.
    void lost(const vantrel::serial::SystemError& reason);
    void lineErrorsOccurred(vantrel::serial::LineErrors errors);
    // A modem line moved; never where the device has none.
    void modemLinesChanged();
    // Bytes taken by send could not go out; they are dropped and the line stays open.
    void failed(const vantrel::serial::SystemError& reason);
};

} // namespace vantrel::serial
