#include "DeviceTransport.h"
#include "DeviceTransportPlatform.h"

#include "LowLatency.h"
#include "ModemLineWatch.h"
#include "PortError.h"

#include <QDeadlineTimer>
#include <QScopeGuard>

#include <limits>

namespace vantrel::serial {

namespace {

// The open device as the system's calls take it: a descriptor on Unix, a HANDLE on Windows.
qintptr nativeHandle(const QSerialPort& port) {
    return qintptr(port.handle());
}

} // namespace

OpenRefusal openRefusal(QSerialPort::SerialPortError error, bool deviceDeniesUs) {
    if (error != QSerialPort::PermissionError)
        return OpenRefusal::Other;
    return deviceDeniesUs ? OpenRefusal::AccessDenied : OpenRefusal::InUse;
}

QString openFailureText(const QString& name, const QString& systemText, OpenRefusal refusal) {
    if (refusal == OpenRefusal::InUse)
        return QObject::tr("Nie można otworzyć portu %1: port jest używany przez inny program")
            .arg(name);
    if (refusal == OpenRefusal::AccessDenied)
        return QObject::tr("Nie można otworzyć portu %1: %2. System nie daje temu użytkownikowi "
                           "dostępu do %3; w Linuksie użytkownik zapewne nie należy do grupy "
                           "dialout (sudo usermod -aG dialout $USER, potem zalogować się "
                           "ponownie).")
            .arg(name, systemText, devicePath(name));
    return QObject::tr("Nie można otworzyć portu %1: %2").arg(name, systemText);
}

QString lostLineText(int probeError, const QString& reportedText) {
    if (probeError == 0)
        return reportedText;
    return platform::systemText(probeError);
}

SystemError lostLineError(int probeError, const QString& reportedText) {
    return {probeError, lostLineText(probeError, reportedText)};
}

SystemError systemError(int code) {
    return {code, qt_error_string(code)};
}

SystemError reportedSystemError(int code, const QString& reportedText) {
    if (code != 0 && qt_error_string(code) == reportedText)
        return {code, reportedText};
    return {0, reportedText};
}

SystemError openSystemError(int code, const QString& reportedText, OpenRefusal refusal) {
    SystemError reported = reportedSystemError(code, reportedText);
    if (refusal == OpenRefusal::InUse && reported.code == 0 && platform::inUseCode() != 0)
        return systemError(platform::inUseCode());
    return reported;
}

int writeTimeoutMs(qint64 size, qint32 baud) {
    // Ten bits a byte on the wire, twice over for a slow driver, and room for a busy system.
    const qint64 lineMs = baud > 0 ? size * 10 * 1000 / baud : 0;
    return static_cast<int>(qMin<qint64>(3000 + 2 * lineMs, std::numeric_limits<int>::max()));
}

DeviceTransport::DeviceTransport(const QString& name, QObject* parent)
    : Transport(parent), name_(name) {
    connect(&port_, &QSerialPort::readyRead, this, &Transport::dataArrived);
    connect(&port_, &QSerialPort::errorOccurred, this, &DeviceTransport::onError);
}

DeviceTransport::~DeviceTransport() {
    close();
}

void DeviceTransport::open(qint32 baud) {
    // Before the port's own open, which sets the line up: a device in use keeps its settings.
    if (!owner_.claim(devicePath(name_)))
        throw PortError(openFailureText(name_, QString(), OpenRefusal::InUse),
                        openSystemError(0, QString(), OpenRefusal::InUse));
    port_.setPortName(name_);
    port_.setBaudRate(baud);
    applyFraming();
    if (!port_.open(QIODevice::ReadWrite)) {
        const int code = lastSystemErrorCode();
        const QSerialPort::SerialPortError error = port_.error();
        const bool denied =
            error == QSerialPort::PermissionError && platform::accessDeniedTo(name_);
        const OpenRefusal refusal = openRefusal(error, denied);
        owner_.release();
        throw PortError(openFailureText(name_, port_.errorString(), refusal),
                        openSystemError(code, port_.errorString(), refusal));
    }
    // Each answer is awaited before the next request goes: the driver should not sit on it.
    if (const LowLatencyAnswer latency = askLowLatency(nativeHandle(port_));
        latency.kind == LowLatencyAnswer::Refused)
        noteLowLatencyRefused(devicePath(name_), latency.error);
    // The controller must see both lines off; a device without them is no failure of ours.
    setDtr(false);
    setRts(false);
    lineWatch_ =
        std::make_unique<ModemLineWatch>(nativeHandle(port_), [this] { return modemLines(); });
    connect(lineWatch_.get(), &ModemLineWatch::changed, this, &Transport::modemLinesChanged);
}

void DeviceTransport::close() {
    lineWatch_.reset(); // its thread waits on the device
    if (port_.isOpen())
        port_.close();
    owner_.release();
}

void DeviceTransport::setBaudRate(qint32 baud) {
    if (!port_.setBaudRate(baud)) {
        const int code = lastSystemErrorCode();
        throw failure(code,
                      tr("Port %1 nie przyjmuje prędkości %2 bit/s: %3").arg(name_).arg(baud));
    }
}

void DeviceTransport::write(const QByteArray& data) {
    waiting_ = true;
    const auto done = qScopeGuard([this] { waiting_ = false; });
    if (port_.write(data) != data.size()) {
        const int code = lastSystemErrorCode();
        throw failure(code, tr("Zapis do portu %1 nie powiódł się: %2").arg(name_));
    }
    QDeadlineTimer deadline(writeTimeoutMs(data.size(), port_.baudRate()));
    while (port_.isOpen() && port_.bytesToWrite() > 0) {
        if (port_.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            continue;
        const int code = lastSystemErrorCode();
        if (!port_.isOpen())
            break;
        throw failure(code, tr("Zapis do portu %1 nie powiódł się: %2").arg(name_));
    }
    // The line went away while we waited; the owner has already been told.
    if (!port_.isOpen())
        throw PortError(tr("Port %1 zniknął w trakcie zapisu").arg(name_));
}

void DeviceTransport::send(const QByteArray& data) {
    // QSerialPort keeps the bytes and writes them as the line takes them, from the event loop.
    if (port_.write(data) != data.size()) {
        const int code = lastSystemErrorCode();
        throw failure(code, tr("Zapis do portu %1 nie powiódł się: %2").arg(name_));
    }
}

qint64 DeviceTransport::bytesOnTheirWay() const {
    qint64 queued = port_.bytesToWrite();
    if (port_.isOpen())
        queued += platform::driverQueue(nativeHandle(port_));
    return queued;
}

std::optional<DriverErrorCounters> DeviceTransport::errorCounters() const {
    if (!port_.isOpen())
        return std::nullopt;
    return platform::driverErrorCounters(nativeHandle(port_));
}

void DeviceTransport::applyFraming() {
    const bool applied = port_.setDataBits(QSerialPort::DataBits(framing_.dataBits)) &&
                         port_.setParity(QSerialPort::Parity(framing_.parity)) &&
                         port_.setStopBits(QSerialPort::StopBits(framing_.stopBits)) &&
                         port_.setFlowControl(QSerialPort::FlowControl(framing_.flowControl));
    const int code = lastSystemErrorCode();
    if (!applied && port_.isOpen())
        throw failure(code, tr("Port %1 nie przyjmuje ustawień linii: %2").arg(name_));
}

void DeviceTransport::setFraming(const Framing& framing) {
    framing_ = framing;
    applyFraming();
}

bool DeviceTransport::setRts(bool on) {
    return acceptLineRequest(port_.setRequestToSend(on));
}

bool DeviceTransport::setDtr(bool on) {
    return acceptLineRequest(port_.setDataTerminalReady(on));
}

void DeviceTransport::setBreak(bool on) {
    const bool done = port_.setBreakEnabled(on);
    const int code = lastSystemErrorCode();
    if (!done)
        throw failure(code, tr("Port %1 nie przyjął przerwy (break): %2").arg(name_));
}

ModemLines DeviceTransport::modemLines() const {
    const QSerialPort::PinoutSignals pins = port_.pinoutSignals();
    port_.clearError();
    return {.cts = pins.testFlag(QSerialPort::ClearToSendSignal),
            .dsr = pins.testFlag(QSerialPort::DataSetReadySignal),
            .ring = pins.testFlag(QSerialPort::RingIndicatorSignal),
            .carrierDetect = pins.testFlag(QSerialPort::DataCarrierDetectSignal)};
}

bool DeviceTransport::acceptLineRequest(bool done) {
    // A pseudo-terminal has no control lines; leave no stale error behind on the port.
    if (!done)
        port_.clearError();
    return done;
}

PortError DeviceTransport::failure(int code, const QString& sentence) const {
    return PortError(sentence.arg(port_.errorString()),
                     reportedSystemError(code, port_.errorString()));
}

void DeviceTransport::onError(QSerialPort::SerialPortError error) {
    const int code = lastSystemErrorCode();
    const bool lineFailed = error == QSerialPort::ReadError ||
                            error == QSerialPort::ResourceError || error == QSerialPort::WriteError;
    if (!port_.isOpen() || !lineFailed)
        return;
    // A vanished line shows as a read error repeated without end on a pseudo-terminal, and as a
    // resource error on a real adapter; either way the port is of no more use.
    const int probe = platform::probeLine(nativeHandle(port_));
    if (error == QSerialPort::ReadError || error == QSerialPort::ResourceError) {
        emit lost(lostLineError(probe, port_.errorString()));
    } else if (error == QSerialPort::WriteError && !waiting_) {
        // A hung-up line fails the write first; it is one failure, told once as the lost line.
        if (probe != 0) {
            emit lost(lostLineError(probe, port_.errorString()));
            return;
        }
        port_.clear(QSerialPort::Output);
        emit failed(reportedSystemError(code, port_.errorString()));
    }
}

} // namespace vantrel::serial
