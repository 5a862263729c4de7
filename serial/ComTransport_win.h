// A serial device on Windows, driven by the system's own calls. One thread of the transport does
// every read and write on the port, synchronously: a read returns as soon as a byte is there,
// with every byte the driver holds by then (or after a short wait with none), and between reads
// the thread hands the driver what was sent and reads the line's errors, queue and modem lines.
// After bytes came it gives the program the time to answer them before it waits on the line
// again, so a request that follows an answer goes out at once. The event loop only takes what
// it gathered.
// QSerialPort's overlapped reads wait on the driver's event notifications, which not every driver
// gives (Wine's mapping of a COM port to a Unix device is one): its reads never arrive there.
#pragma once

#include "PortError.h"
#include "Transport.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vantrel::serial {

class ComTransport final : public Transport {
    Q_OBJECT
public:
    // How long a read waits when no byte comes: the longest a control request (speed, RTS, DTR)
    // or a write may wait for the thread's read to return, on a system that handles one request
    // on a port at a time. Also the longest the thread waits for the program to take bytes that
    // came before it reads again.
    static constexpr unsigned long cReadWaitMs = 20;

    ComTransport(const QString& name, QObject* parent);
    ~ComTransport() override;

    void open(qint32 baud) override;
    void close() override;
    void setBaudRate(qint32 baud) override;
    void setFraming(const Framing& framing) override;
    void write(const QByteArray& data) override;
    void send(const QByteArray& data) override;
    qint64 bytesOnTheirWay() const override;
    qint64 bytesAvailable() const override;
    QByteArray read(qint64 max) override;
    QByteArray peek(qint64 max) override;
    bool setRts(bool on) override;
    bool setDtr(bool on) override;
    void setBreak(bool on) override;
    ModemLines modemLines() const override;
    std::optional<DriverErrorCounters> errorCounters() const override;

private:
    void run();
    void applySettings(qint32 baud);
    // A request of the event loop's thread failed on an open port: the sentence with the system's
    // words in its last placeholder.
    PortError failure(const QString& sentence, unsigned long code) const;

    QString name_;
    Framing framing_;
    qint32 baud_ = 0;
    bool rts_ = false;
    bool dtr_ = false;
    void* handle_ = nullptr; // the port's HANDLE while open

    std::thread worker_;
    mutable std::mutex lock_;
    std::condition_variable written_;
    // Under lock_:
    bool stop_ = false;
    bool announced_ = false;       // a dataArrived is on its way to the event loop
    quint64 announcements_ = 0;    // dataArrived posted to the event loop
    quint64 handled_ = 0;          // of those, the ones whose receivers have returned
    QByteArray received_;          // read from the line, not yet taken
    QByteArray outgoing_;          // taken by send or write, not yet handed to the driver
    qint64 writing_ = 0;           // handed to the driver, its write not yet returned
    qint64 driverQueue_ = 0;       // the driver's output queue when last asked
    quint64 writesDone_ = 0;       // handovers to the driver that have returned
    unsigned long writeError_ = 0; // the last handover's failure, 0 when it went out
    bool writeWaited_ = false;     // write() waits for the handover and reports it itself
    bool gone_ = false;            // the line went away
    ModemLines lines_;
    DriverErrorCounters errors_;
};

} // namespace vantrel::serial
