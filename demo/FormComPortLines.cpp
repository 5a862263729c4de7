// The seven lamps, the modem lines and the driver's line errors. The port tells when a modem line
// moves; the driver's error counters are read when bytes arrive, since a frame, parity, overrun
// or break error comes with a received character. Nothing runs on a clock while the line rests.
#include "FormComPort.h"

#include "SerialPort.h"
#include "SignalLamp.h"
#include "ui_FormComPort.h"

namespace vantrel {

namespace {

const QColor cMaroon(128, 0, 0), cRed(255, 0, 0), cGreen(0, 128, 0), cLime(0, 255, 0),
    cOlive(128, 128, 0), cYellow(255, 255, 0), cNavy(0, 0, 128), cBlue(0, 0, 255);

demo::DriverErrorCounts fromDriver(const serial::DriverErrorCounters& c) {
    return {c.frame, c.parity, c.overrun, c.brk, c.bufferOverrun};
}

// CTS and DSR faces are coloured by the window: black caption while lit, white while dark.
void colourFace(QLabel* face, const serial::SignalLamp& lamp) {
    if (lamp.isLit())
        serial::SignalLamp::paintFace(face, lamp.litColour(), Qt::black);
    else
        serial::SignalLamp::paintFace(face, lamp.dark(), Qt::white);
}

} // namespace

void TFormComPort::setupLamps() {
    ComSignalRX = new serial::SignalLamp(ui_->PanelRXLed, cMaroon, cRed, this);
    ComSignalTX = new serial::SignalLamp(ui_->PanelTXLed, cGreen, cLime, this);
    ComSignalCTS = new serial::SignalLamp(nullptr, cOlive, cYellow, this);
    ComSignalDSR = new serial::SignalLamp(nullptr, cOlive, cYellow, this);
    ComSignalRing = new serial::SignalLamp(ui_->PanelRingLed, cMaroon, cRed, this);
    ComSignalRLSD = new serial::SignalLamp(ui_->PanelRLSDLed, cMaroon, cRed, this);
    ComSignalBreak = new serial::SignalLamp(ui_->PanelBreakLed, cNavy, cBlue, this);
    ComSignalCTSSignal();
    ComSignalDSRSignal();
    connect(ComSignalCTS, &serial::SignalLamp::changed, this, &TFormComPort::ComSignalCTSSignal);
    connect(ComSignalDSR, &serial::SignalLamp::changed, this, &TFormComPort::ComSignalDSRSignal);
    connect(ComPort_, &serial::SerialPort::rxChar, ComSignalRX, &serial::SignalLamp::pulse);
    connect(ComPort_, &serial::SerialPort::written, ComSignalTX, &serial::SignalLamp::pulse);

    connect(ComPort_, &serial::SerialPort::opened, this, &TFormComPort::startLineWatch);
    connect(ComPort_, &serial::SerialPort::closed, this, &TFormComPort::startLineWatch);
    connect(ComPort_, &serial::SerialPort::modemLinesChanged, this, &TFormComPort::followLines);
    // Lit while our own break holds the line; a break received only flashes it.
    connect(ComPort_, &serial::SerialPort::breakChanged, ComSignalBreak,
            &serial::SignalLamp::follow);
    connect(ComPort_, &serial::SerialPort::rxChar, this, &TFormComPort::checkLineErrors);
}

void TFormComPort::startLineWatch() {
    errorCounts_.reset();
    if (auto counts = ComPort_->errorCounters()) // nothing while closed
        errorCounts_ = fromDriver(*counts);
    followLines(ComPort_->modemLines()); // all off while closed
}

void TFormComPort::followLines(const serial::ModemLines& lines) {
    ComSignalCTS->follow(lines.cts);
    ComSignalDSR->follow(lines.dsr);
    ComSignalRing->follow(lines.ring);
    ComSignalRLSD->follow(lines.carrierDetect);
}

void TFormComPort::checkLineErrors() {
    if (!errorCounts_)
        return;
    if (auto counts = ComPort_->errorCounters()) {
        const auto now = fromDriver(*counts);
        const std::uint16_t errors = demo::lineErrorsBetween(*errorCounts_, now);
        errorCounts_ = now;
        if (errors)
            ComPortLineError(errors);
    }
}

void TFormComPort::ComSignalCTSSignal() {
    colourFace(ui_->PanelCTSLed, *ComSignalCTS);
}

void TFormComPort::ComSignalDSRSignal() {
    colourFace(ui_->PanelDSRLed, *ComSignalDSR);
}

} // namespace vantrel
