// Every command frame leaves through sendFrame: checksum, port, write, log line, watchdog.
#include "Build.h"
#include "LinkLog.h"
#include "MainUnit.h"
#include "Prompter.h"
#include "SerialPort.h"
#include "ui_MainForm.h"

#include <QScopedValueRollback>
#include <QTimer>

namespace vantrel {

void TMainForm::writeFrame(const Bytes& frame) {
    ComPort1_->write(
        QByteArray(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size())));
}

void TMainForm::sendFrame(Bytes frame) {
    fillChecksum(frame);
    if (!IfOpenPort())
        return;
    writeFrame(frame);
    logFrame(sentLogLine(frame), frame, FrameDirection::ToController);
    armAutoTimer(frame[1]);
}

void TMainForm::send_cmd_TestConnect() {
    sendFrame(commandFrame(cmd_TestConnect));
}
void TMainForm::send_cmd_Restart() {
    sendFrame(commandFrame(cmd_Restart));
}
void TMainForm::send_cmd_UpgreadeCPU() {
    sendFrame(commandFrame(cmd_UpgreadeCPU));
}
void TMainForm::send_cmd_FillScreen() {
    sendFrame(clearScreenFrame());
}
void TMainForm::send_cmd_getJasnosc() {
    sendFrame(commandFrame(cmd_getJasnosc));
}
void TMainForm::send_cmd_Set9600() {
    sendFrame(commandFrame(cmd_Set9600));
}
void TMainForm::send_cmd_Set115200() {
    sendFrame(commandFrame(cmd_Set115200));
}
void TMainForm::send_cmd_GetVersion() {
    sendFrame(commandFrame(cmd_GetVersion));
}

void TMainForm::send_cmd_setJasnosc() {
    sendFrame(brightnessFrame(static_cast<std::uint8_t>(ui_->seJasnosc->value())));
}

void TMainForm::send_cmd_putText(const Bytes& frame) {
    sendFrame(frame);
}
void TMainForm::send_cmd_putTextFrame(const Bytes& frame) {
    sendFrame(frame);
}
void TMainForm::send_cmd_putLogo(const Bytes& frame) {
    sendFrame(frame);
}

void TMainForm::btnTestConnectionClick() {
    send_cmd_TestConnect();
}
void TMainForm::btnRestartClick() {
    send_cmd_Restart();
}
void TMainForm::btnClearScreenClick() {
    send_cmd_FillScreen();
}
void TMainForm::btnUstawClick() {
    send_cmd_setJasnosc();
}
void TMainForm::btnPobierzClick() {
    send_cmd_getJasnosc();
}
void TMainForm::BitBtn2Click() {
    send_cmd_GetVersion();
}
// The controller then programs its processor from whatever its memory holds, a partial firmware
// too: asked first, like every step that cannot be undone.
void TMainForm::BitBtn1Click() {
    if (prompter().confirm(tr("Zaraz zostanie wysłana komenda Upgreade CPU: sterownik zaprogramuje "
                              "procesor tym, co ma w pamięci, także niepełnym firmware. Nie będzie "
                              "można tego cofnąć. Czy mam kontynuować?")))
        send_cmd_UpgreadeCPU();
}

// Timer1 runs only while a command waits for its answer, so an idle window is never woken.
void TMainForm::armAutoTimer(std::uint8_t command) {
    armWatchdog(unit_->AutoTimer, command);
    // The deadline counts from this send, however long the timer stood still before it.
    tickClock_.restart(TickClock::Clock::now());
    // A send from inside a tick (a page resent, or while its box is open) is picked up when the
    // tick ends, so no second tick and box can start meanwhile.
    if (!ticking_)
        Timer1_->start();
}

void TMainForm::disarmAutoTimerFor(std::uint8_t answered) {
    if (disarmWatchdogFor(unit_->AutoTimer, answered))
        Timer1_->stop();
}

void TMainForm::Timer1Timer() {
    Timer1_->stop();
    const QScopedValueRollback ticking(ticking_, true);
    const std::uint8_t awaited = unit_->AutoTimer.cmd;
    const Overdue overdue =
        watchdogTick(unit_->AutoTimer, tickClock_.ticksAt(TickClock::Clock::now()));
    if (overdue == Overdue::Command)
        commandOverdue(awaited);
    else if (overdue == Overdue::Page)
        pageOverdue();
    // The time a box stood open is not counted against the next wait.
    if (overdue != Overdue::None)
        tickClock_.restart(TickClock::Clock::now());
    if (unit_->AutoTimer.cmd != 0)
        Timer1_->start();
}

bool TMainForm::askResendPage() {
    return prompter().confirm(tr("Błąd wysyłania danych do Vantrela, czy mam kontynuować dalej?"));
}

} // namespace vantrel
