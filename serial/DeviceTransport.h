// A real serial device (or a pseudo-terminal) driven by QSerialPort.
#pragma once

#include "Transport.h"

#include <QSerialPort>

namespace vantrel::serial {

class DeviceTransport final : public Transport {
    Q_OBJECT
public:
    DeviceTransport(const QString& name, QObject* parent);

    void open(qint32 baud) override;
    void close() override;
    void setBaudRate(qint32 baud) override;
    void write(const QByteArray& data) override;
    qint64 bytesAvailable() const override { return port_.bytesAvailable(); }
    QByteArray read(qint64 max) override { return port_.read(max); }
    QByteArray peek(qint64 max) override { return port_.peek(max); }
    bool setRts(bool on) override;
    bool setDtr(bool on) override;
    ModemLines modemLines() const override;

private:
    void onError(QSerialPort::SerialPortError error);
    bool acceptLineRequest(bool done);

    QString name_;
    mutable QSerialPort port_;
};

// The system's path of a port given by list name or by path.
QString devicePath(const QString& name);

// The text of an open failure: the port as the user named it and the system's words, with a
// plain hint when the system refused us for lack of rights on the device.
QString openFailureText(const QString& name, const QString& systemText, bool accessDenied);

// Milliseconds a write of size bytes may take at baud before we call the line stuck.
int writeTimeoutMs(qint64 size, qint32 baud);

} // namespace vantrel::serial
