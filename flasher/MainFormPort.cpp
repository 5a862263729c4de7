// Port and speed: opening on demand, the Open/Close button, and switching the line between
// 9600 and 115200 bit/s on both ends.
#include "MainUnit.h"
#include "Prompter.h"
#include "SerialPort.h"
#include "ui_MainForm.h"

#include <QEventLoop>
#include <QTimer>

namespace vantrel {

namespace {

constexpr int cSpeedSwitchPauseMs = 200;

// Lets the controller's confirmation and the timers run for a moment, without taking user input,
// so a second click cannot start while the line is being re-clocked.
void pauseWithoutInput(int ms) {
    QEventLoop pause;
    QTimer::singleShot(ms, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void TMainForm::showCannotOpen(const QString& reason) {
    ui_->btnOpenClose->setText(tr("Open"));
    // The first line is the program's own; the system's reason (e.g. missing rights) follows.
    QString text = tr("Nie można otwortzyć portu %1").arg(ui_->cbComName->currentText());
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    prompter().message(text);
}

bool TMainForm::IfOpenPort() {
    ui_->btnOpenClose->setText(tr("Close Port"));
    if (ComPort1_->isOpen())
        return true;
    try {
        ComPort1_->open();
    } catch (const serial::PortError& e) {
        showCannotOpen(e.text());
        return false;
    }
    if (ComPort1_->isOpen())
        return true;
    ui_->btnOpenClose->setText(tr("Open Port"));
    return false;
}

void TMainForm::btnOpenCloseClick() {
    if (ComPort1_->isOpen()) {
        if (transfer_.running() && !stopTransferToClose())
            return;
        ComPort1_->close();
        ui_->btnOpenClose->setText(tr("Open"));
        return;
    }
    try {
        ComPort1_->open();
        ui_->btnOpenClose->setText(tr("Close"));
    } catch (const serial::PortError& e) {
        showCannotOpen(e.text());
    }
}

// Closing the port ends an update half-way: the user is asked first, told what the controller
// keeps. No leaves the port open and the transfer running; Yes stops it, and the status line says
// what the controller holds.
bool TMainForm::stopTransferToClose() {
    const QString question =
        transfer_.kind() == UpdateKind::Firmware
            ? tr("Trwa aktualizacja firmware. Zamknięcie portu ją przerwie: sterownik zostanie z "
                 "niepełnym firmware, a procesor nie zostanie zaprogramowany. Czy przerwać "
                 "aktualizację?")
            : tr("Trwa aktualizacja danych graficznych. Zamknięcie portu ją przerwie: sterownik "
                 "zostanie z niepełnym obrazem graficznym. Czy przerwać aktualizację?");
    if (!prompter().confirm(question))
        return false;
    // The transfer may have ended while the question was open: then there is nothing to stop.
    if (transfer_.running()) {
        transfer_.stop();
        session_.settled(cmd_ProgramFlashPage);
        showTransferStopped();
    }
    scheduleTimers();
    return true;
}

void TMainForm::switchSpeed(void (TMainForm::*send)(), qint32 baud) {
    (this->*send)();
    pauseWithoutInput(cSpeedSwitchPauseMs);
    ComPort1_->close();
    ComPort1_->setBaudRate(baud);
    ui_->cbComSpeed->setCurrentText(QString::number(baud));
    // Opened directly: the button keeps its caption, and a failure reaches the error box.
    ComPort1_->open();
}

void TMainForm::btnSet9600Click() {
    switchSpeed(&TMainForm::send_cmd_Set9600, cBaud9600);
}

void TMainForm::btnSetHiSpeedClick() {
    switchSpeed(&TMainForm::send_cmd_Set115200, cBaud115200);
}

void TMainForm::onPortLost(const QString& reason) {
    ui_->btnOpenClose->setText(tr("Open"));
    log(tr("Port %1 zamknięty: %2").arg(ComPort1_->portName(), reason));
}

} // namespace vantrel
