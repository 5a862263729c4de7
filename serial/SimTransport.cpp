/*
 * Serves the in-process controller model with the delays of a line. write() gives the model its
 * bytes at once and queues the answers in toPc_; a single-shot clock then wakes deliverDue(),
 * which moves due bytes to received_, garbles those sent at another speed and sets the clock
 * again. runSpeeds_ must match toPc_ byte for byte.
 */
#include "SimTransport.h"

#include "PortError.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace vantrel::serial {

// The result lies in 0x80 to 0xFF: 0x0A becomes 0x8A, and 0x8A stays unchanged.
std::uint8_t misclocked(std::uint8_t byte) {
    return static_cast<std::uint8_t>(byte | 0x80U);
}

SimTransport::SimTransport(sim::ControllerModel& model, QObject* parent)
    : Transport(parent), model_(model) {
    clock_.setSingleShot(true);
    clock_.setTimerType(Qt::PreciseTimer);
    connect(&clock_, &QTimer::timeout, this, &SimTransport::deliverDue);
}

void SimTransport::open(qint32 baud) {
    setBaudRate(baud);
    open_ = true;
}

void SimTransport::close() {
    // What was still on its way is lost, as with a real driver closing its port.
    open_ = false;
    clock_.stop();
}

void SimTransport::write(const QByteArray& data) {
    if (!open_)
        throw PortError(tr("Port SIM nie jest otwarty"));
    const auto revision = model_.displayRevision();
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                 static_cast<std::size_t>(data.size()));
    // The controller's receiver throws away what it cannot frame at its own clock.
    for (sim::Answer& answer : model_.receive(bytes, sim::LineClock::now(), pcBaud_)) {
        // Recorded before the answer is moved away. Empty emissions are left out because
        // deliverDue() counts a run down before testing it for zero.
        for (const sim::Emission& emission : answer.emissions)
            if (!emission.bytes.empty())
                runSpeeds_.emplace_back(emission.bytes.size(), emission.baud);
        toPc_.queue(std::move(answer));
    }
    if (model_.displayRevision() != revision)
        emit displayChanged();
    scheduleNext();
}

void SimTransport::send(const QByteArray& data) {
    const auto now = sim::LineClock::now();
    write(data);
    // Bytes queue behind those still leaving: a line free in 30 ms, given 20 ms more, is free in
    // 50.
    if (pcBaud_ > 0)
        toControllerFree_ = std::max(now, toControllerFree_) +
                            sim::lineTime(static_cast<std::uint64_t>(data.size()), pcBaud_);
}

qint64 SimTransport::bytesOnTheirWay() const {
    const auto left = toControllerFree_ - sim::LineClock::now();
    if (left <= left.zero() || pcBaud_ == 0)
        return 0;
    // Whole bytes still to go, the one on the wire included.
    const auto perByte = sim::lineTime(1, pcBaud_);
    // Rounds up: at 1 ms a byte, 2.5 ms left gives 3 bytes and exactly 2 ms gives 2.
    return (left + perByte - std::chrono::nanoseconds(1)) / perByte;
}

bool SimTransport::setLine(bool& line, bool on) {
    if (std::exchange(line, on) != on)
        emit modemLinesChanged();
    return true;
}

void SimTransport::setBreak(bool on) {
    if (!open_)
        throw PortError(tr("Port SIM nie jest otwarty"));
    breakOn_ = on;
}

QByteArray SimTransport::read(qint64 max) {
    const QByteArray taken = received_.left(max);
    received_.remove(0, taken.size());
    return taken;
}

void SimTransport::deliverDue() {
    const Bytes due = toPc_.takeDue(sim::LineClock::now());
    bool misread = false;
    for (std::uint8_t byte : due) {
        auto& [left, baud] = runSpeeds_.front();
        // Compared on delivery, so a speed changed meanwhile also spoils bytes already on their
        // way.
        misread = misread || baud != pcBaud_;
        received_.append(static_cast<char>(baud == pcBaud_ ? byte : misclocked(byte)));
        if (--left == 0)
            runSpeeds_.pop_front();
    }
    if (misread)
        emit lineErrorsOccurred(LineError::Frame);
    if (!due.empty())
        emit dataArrived();
    // open_ is tested again because a dataArrived handler may have closed the port.
    if (open_ && toPc_.idle() && model_.lineClosed()) {
        // The last answer is out and the controller's adapter is gone.
        emit lost({0, tr("Linia symulowanego sterownika została zamknięta")});
        return;
    }
    scheduleNext();
}

void SimTransport::scheduleNext() {
    if (!open_)
        return;
    if (const auto next = toPc_.nextDue()) {
        // Rounded up, 1.2 ms to 2, so the clock does not fire before the byte is due.
        const auto wait =
            std::chrono::ceil<std::chrono::milliseconds>(*next - sim::LineClock::now());
        clock_.start(std::max<std::chrono::milliseconds>(wait, std::chrono::milliseconds(0)));
    } else if (model_.lineClosed()) {
        // Goes through the clock, so lost is emitted from the event loop and not inside write().
        clock_.start(0);
    }
}

} // namespace vantrel::serial
