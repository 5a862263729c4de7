/*
 * Holds one Transport while the port is open and passes its signals on as the port's own; a null
 * transport_ is what closed means. open() builds a device or simulator transport, configures it
 * and only then adopts it, while close() ends a running break, detaches the transport and leaves
 * its deletion to the event loop. Data that arrives during write() is noted in rxDeferred_ and
 * announced later. Name, speed and framing are kept here, so they carry over from one transport to
 * the next.
 */
#include "SerialPort.h"

#include "DeviceTransport.h"
#include "PresentPorts.h"
#include "SimTransport.h"
#include "Transport.h"

#include <QScopeGuard>

#include <limits>
#include <utility>

namespace vantrel::serial {

QStringList SerialPort::availablePorts() {
    return portListNames(presentPorts());
}

SerialPort::SerialPort(QObject* parent)
    : QObject(parent), simOptions_(std::make_unique<sim::ModelOptions>()) {
    breakTimer_ = new QTimer(this);
    breakTimer_->setSingleShot(true);
    // A coarse timer may be off by 5 percent, about 12 ms on the default break of 250 ms.
    breakTimer_->setTimerType(Qt::PreciseTimer);
    connect(breakTimer_, &QTimer::timeout, this, &SerialPort::endBreak);
}

SerialPort::~SerialPort() {
    // Before the simulator it may serve; nobody is told, the program is going away.
    delete transport_;
}

void SerialPort::setPortName(const QString& name) {
    if (name == name_)
        return;
    // Read before close(), after which isOpen() no longer tells whether to reopen.
    const bool wasOpen = isOpen();
    close();
    name_ = name;
    emit portNameChanged(name_);
    if (wasOpen)
        open();
}

void SerialPort::setBaudRate(qint32 baud) {
    if (baud == baud_)
        return;
    // The line goes first: if it refuses by throwing, baud_ keeps its old value and no signal is
    // sent.
    if (transport_)
        transport_->setBaudRate(baud);
    baud_ = baud;
    emit baudRateChanged(baud_);
}

void SerialPort::setFraming(const Framing& framing) {
    if (transport_)
        transport_->setFraming(framing);
    framing_ = framing;
}

void SerialPort::open() {
    if (isOpen())
        return;
    if (name_.isEmpty())
        throw PortError(tr("Nie wybrano portu szeregowego"));
    Transport* transport = makeTransport();
    // Until transport_ is set the port counts as closed, so a failure here has only the local
    // transport to delete and leaves the port ready for another open().
    try {
        transport->setFraming(framing_);
        transport->open(baud_);
    } catch (...) {
        delete transport;
        throw;
    }
    transport_ = transport;
    connect(transport, &Transport::dataArrived, this, &SerialPort::onDataArrived);
    connect(transport, &Transport::lost, this, &SerialPort::onLost);
    connect(transport, &Transport::failed, this, &SerialPort::onSendFailed);
    connect(transport, &Transport::lineErrorsOccurred, this, &SerialPort::lineErrors);
    connect(transport, &Transport::modemLinesChanged, this,
            [this] { emit modemLinesChanged(modemLines()); });
    emit opened();
}

void SerialPort::close() {
    if (!isOpen())
        return;
    // Runs while transport_ is still set, so the line itself is told to release the break; a
    // refusal comes out as portError, not as an exception.
    endBreak();
    retireTransport();
    emit closed();
}

void SerialPort::write(const QByteArray& data) {
    Transport& transport = openTransport();
    writing_ = true;
    // The guard also runs when the transport throws, so writing_ cannot stay set and hold back
    // later announcements. It fires after written is emitted, so data arriving during a handler of
    // that signal is deferred too.
    const auto done = qScopeGuard([this] { endWrite(); });
    transport.write(data);
    emit written(data.size());
}

void SerialPort::send(const QByteArray& data) {
    openTransport().send(data);
    emit written(data.size());
}

qint64 SerialPort::bytesOnTheirWay() const {
    return transport_ ? transport_->bytesOnTheirWay() : 0;
}

void SerialPort::endWrite() {
    writing_ = false;
    // Announced from the event loop, where a receive handler expects to run.
    if (std::exchange(rxDeferred_, false))
        QMetaObject::invokeMethod(this, &SerialPort::announceWaitingBytes, Qt::QueuedConnection);
}

qint64 SerialPort::bytesAvailable() const {
    return transport_ ? transport_->bytesAvailable() : 0;
}

QByteArray SerialPort::read(qint64 max) {
    return transport_ ? transport_->read(max) : QByteArray();
}

QByteArray SerialPort::peek(qint64 max) const {
    return transport_ ? transport_->peek(max) : QByteArray();
}

bool SerialPort::setRts(bool on) {
    return openTransport().setRts(on);
}

bool SerialPort::setDtr(bool on) {
    return openTransport().setDtr(on);
}

void SerialPort::sendBreak(std::chrono::milliseconds duration) {
    Transport& transport = openTransport();
    if (breakOn_)
        return;
    // First because it may throw: then no timer is started and breakOn_ stays false.
    transport.setBreak(true);
    breakOn_ = true;
    breakTimer_->start(duration);
    emit breakChanged(true);
}

void SerialPort::endBreak() {
    if (!breakOn_)
        return;
    breakTimer_->stop();
    // Cleared before the line is asked, so breakActive() is already false in the handlers and a
    // nested call returns at once.
    breakOn_ = false;
    try {
        if (transport_)
            transport_->setBreak(false);
    } catch (const PortError& e) {
        // A line that will not let go of its break is of no use; say so as any failure.
        emit breakChanged(false);
        emit portError(e);
        return;
    }
    emit breakChanged(false);
}

std::optional<DriverErrorCounters> SerialPort::errorCounters() const {
    return transport_ ? transport_->errorCounters() : std::nullopt;
}

ModemLines SerialPort::modemLines() const {
    return transport_ ? transport_->modemLines() : ModemLines{};
}

sim::ControllerModel* SerialPort::simulator() const {
    // The model outlives a close, so a non-null simModel_ alone does not mean that SIM is open.
    return isOpen() && name_ == simPortName ? simModel_.get() : nullptr;
}

std::optional<std::uint32_t> SerialPort::simulatorLineSpeed() const {
    if (const sim::ControllerModel* model = simulator())
        return model->lineSpeed();
    return std::nullopt;
}

void SerialPort::setSimulatorOptions(const sim::ModelOptions& options) {
    // An open SimTransport holds a reference to the model, so it is closed before simModel_ is
    // dropped.
    if (isOpen() && name_ == simPortName)
        close();
    *simOptions_ = options;
    simModel_.reset();
}

Transport* SerialPort::makeTransport() {
    if (name_ != simPortName)
        return makeDeviceTransport(name_, this);
    auto* transport = new SimTransport(simulatorModel(), this);
    // displayChanged belongs to SimTransport, not to the base class, so it is connected here while
    // the concrete type is known.
    connect(transport, &SimTransport::displayChanged, this, &SerialPort::simulatorDisplayChanged);
    return transport;
}

sim::ControllerModel& SerialPort::simulatorModel() {
    // A controller whose adapter was pulled comes back as a fresh one, as after a replug.
    if (!simModel_ || simModel_->lineClosed())
        simModel_ = std::make_unique<sim::ControllerModel>(*simOptions_);
    return *simModel_;
}

Transport& SerialPort::openTransport() const {
    if (!transport_)
        throw PortError(tr("Port %1 nie jest otwarty").arg(name_));
    return *transport_;
}

void SerialPort::retireTransport() {
    // With transport_ cleared first, isOpen() is already false, and the disconnect keeps whatever
    // the transport emits while closing from reaching this port.
    Transport* transport = transport_;
    transport_ = nullptr;
    transport->disconnect(this);
    transport->close();
    transport->deleteLater();
    // The deferred bytes went with the transport; an announcement already queued counts zero on a
    // closed port and emits nothing.
    rxDeferred_ = false;
}

void SerialPort::onLost(const SystemError& reason) {
    if (!isOpen())
        return;
    if (breakOn_) { // the line is gone: nothing to let go of
        breakTimer_->stop();
        // Makes the endBreak() inside close() return at once, so the vanished line is not asked to
        // drop its break.
        breakOn_ = false;
        emit breakChanged(false);
    }
    close();
    emit portLost(reason.text);
    emit portError(PortError(reason.text, reason));
}

void SerialPort::onSendFailed(const SystemError& reason) {
    emit portError(
        PortError(tr("Zapis do portu %1 nie powiódł się: %2").arg(name_, reason.text), reason));
}

void SerialPort::onDataArrived() {
    // Only the fact is kept, not a count, so several arrivals during one write end in a single
    // rxChar.
    if (writing_)
        rxDeferred_ = true;
    else
        announceWaitingBytes();
}

void SerialPort::announceWaitingBytes() {
    // Counted now, because a handler may have read the bytes before a queued call runs. The signal
    // carries an int, so 3000000000 waiting bytes are announced as 2147483647.
    const qint64 count = bytesAvailable();
    if (count > 0)
        emit rxChar(static_cast<int>(qMin<qint64>(count, std::numeric_limits<int>::max())));
}

} // namespace vantrel::serial
