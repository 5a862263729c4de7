// A real serial device (or a pseudo-terminal) driven by QSerialPort.
#pragma once

#include "DeviceOwnership.h"
#include "PortError.h"
#include "Transport.h"

#include <QSerialPort>

#include <memory>

namespace vantrel::serial {

class ModemLineWatch;

class DeviceTransport final : public Transport {
    Q_OBJECT
public:
    DeviceTransport(const QString& name, QObject* parent);
    ~DeviceTransport() override;

    void open(qint32 baud) override;
    void close() override;
    void setBaudRate(qint32 baud) override;
    void setFraming(const Framing& framing) override;
    void write(const QByteArray& data) override;
    void send(const QByteArray& data) override;
    qint64 bytesOnTheirWay() const override;
    qint64 bytesAvailable() const override { return port_.bytesAvailable(); }
    QByteArray read(qint64 max) override { return port_.read(max); }
    QByteArray peek(qint64 max) override { return port_.peek(max); }
    bool setRts(bool on) override;
    bool setDtr(bool on) override;
    ModemLines modemLines() const override;
    void setBreak(bool on) override;
    std::optional<DriverErrorCounters> errorCounters() const override;

private:
    void onError(QSerialPort::SerialPortError error);
    // The failure of the Qt call just made, with the code read straight after it: the sentence
    // (its last placeholder takes Qt's words) and the system's account.
    PortError failure(int code, const QString& sentence) const;
    bool acceptLineRequest(bool done);

    void applyFraming();

    QString name_;
    Framing framing_;
    bool waiting_ = false;  // inside write(), which reports its own failure
    DeviceOwnership owner_; // while open, from before the line is touched
    mutable QSerialPort port_;
    std::unique_ptr<ModemLineWatch> lineWatch_; // while open
};

// The transport for a device port: DeviceTransport on Unix; on Windows ComTransport, which reads
// the port synchronously on a thread of its own.
Transport* makeDeviceTransport(const QString& name, QObject* parent);

// The system's path of a port given by list name or by path.
QString devicePath(const QString& name);

// What kept a port from opening, as far as the user's remedy goes.
enum class OpenRefusal {
    Other,
    AccessDenied, // the device refuses this user
    InUse         // another program holds the port (its lock file, or exclusive use)
};

// QSerialPort reports a port held by another program and a device that refuses this user under
// the same error; only the device's own permissions tell the two apart.
OpenRefusal openRefusal(QSerialPort::SerialPortError error, bool deviceDeniesUs);

// The text of an open failure: the port as the user named it and the system's words, with a
// plain hint when the system refused us for lack of rights on the device; a port in use says so
// instead of the lock file's words.
QString openFailureText(const QString& name, const QString& systemText, OpenRefusal refusal);

// The code of the system call that failed last on this thread (errno; GetLastError on Windows).
// Read it straight after the failing call, before anything else can overwrite it.
int lastSystemErrorCode();

// A code with the system's text for it.
SystemError systemError(int code);

// The code read after a failed Qt call, with Qt's words for the failure. Qt words a failed system
// call with the system's own text; words of its own (a lock file, a check of its own) mean the
// code was left behind by an earlier call and is not the reason: the account is then code 0 with
// Qt's words.
SystemError reportedSystemError(int code, const QString& reportedText);

// The system's account of an open failure. A port that another program holds is the system's
// "busy", also where only that program's lock file said so.
SystemError openSystemError(int code, const QString& reportedText, OpenRefusal refusal);

// Why an open line went away. A read that finds the line hung up sets no error of its own, so
// QSerialPort words it with whatever an earlier call left behind (a refused control line, say).
// probeError is what the system answers when the line is asked again (0: it still answers); it
// wins over the reported text.
QString lostLineText(int probeError, const QString& reportedText);
// The same with the system's code: the probe's, or 0 while the line still answers.
SystemError lostLineError(int probeError, const QString& reportedText);

// Milliseconds a write of size bytes may take at baud before we call the line stuck.
int writeTimeoutMs(qint64 size, qint32 baud);

} // namespace vantrel::serial
