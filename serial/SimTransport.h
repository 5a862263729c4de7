// The port "SIM": the simulated controller served in-process, with the timing of a real line.
#pragma once

#include "Transport.h"

#include "ControllerModel.h"
#include "LinePacer.h"

#include <QTimer>
#include <deque>

namespace vantrel::serial {

class SimTransport final : public Transport {
    Q_OBJECT
public:
    // The model outlives the transport: the controller keeps its state and speed while the PC
    // closes and reopens its port.
    SimTransport(sim::ControllerModel& model, QObject* parent);

    void open(qint32 baud) override;
    void close() override;
    void setBaudRate(qint32 baud) override { pcBaud_ = static_cast<std::uint32_t>(baud); }
    void write(const QByteArray& data) override;
    // The controller hears the bytes at once and times them on its line itself; what is left is
    // to know when the line is free again.
    void send(const QByteArray& data) override;
    qint64 bytesOnTheirWay() const override;
    qint64 bytesAvailable() const override { return received_.size(); }
    QByteArray read(qint64 max) override;
    QByteArray peek(qint64 max) override { return received_.left(max); }
    // The simulated cable loops DTR back to DSR and RTS to CTS, so a terminal's lamps can be
    // seen following its own buttons.
    bool setRts(bool on) override { return setLine(rts_, on); }
    bool setDtr(bool on) override { return setLine(dtr_, on); }
    ModemLines modemLines() const override { return {.cts = rts_, .dsr = dtr_}; }
    // The simulated line holds the break; the simulated controller, like a receiver that frames
    // bytes only, takes no byte and no action from it.
    void setBreak(bool on) override;
    bool breakOn() const { return breakOn_; }

signals:
    void displayChanged();

private:
    bool setLine(bool& line, bool on);
    void deliverDue();
    void scheduleNext();

    sim::ControllerModel& model_;
    bool rts_ = false;
    bool dtr_ = false;
    bool breakOn_ = false;
    sim::PacedLine toPc_;
    // The speed of each run queued on toPc_, with the bytes it has left, in line order.
    std::deque<std::pair<std::size_t, std::uint32_t>> runSpeeds_;
    QByteArray received_;
    QTimer clock_;
    std::uint32_t pcBaud_ = 0;
    // When the last byte sent is through the line to the controller.
    sim::LineClock::time_point toControllerFree_{};
    bool open_ = false;
};

// What a PC clocked at another speed than the sender makes of a byte: junk that can never pass
// for a start byte or a line end, so no frame is ever assembled from it.
std::uint8_t misclocked(std::uint8_t byte);

} // namespace vantrel::serial
