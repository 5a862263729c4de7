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

void TMainForm::reclockAfterConfirmation(qint32 baud) {
    ComPort1_->close();
    ComPort1_->setBaudRate(baud);
    IfOpenPort();
}

void TMainForm::fcmd_Set9600(std::span<const std::uint8_t> answer) {
    takeAnswer(unit_->GetCommand, answer);
    reclockAfterConfirmation(cBaud9600);
}

void TMainForm::fcmd_Set115200(std::span<const std::uint8_t> answer) {
    takeAnswer(unit_->GetCommand, answer);
    reclockAfterConfirmation(cBaud115200);
}

// A switch or CPU upgrade left unanswered is asked about; any other command is reported.
void TMainForm::commandOverdue(std::uint8_t command) {
    if (command == cmd_TestConnect && speedSearch_.running())
        return applySearch(speedSearch_.timedOut());
    if (command == cmd_Set9600 || command == cmd_Set115200) {
        return applySearch(
            speedSearch_.afterLostSwitch(command == cmd_Set9600 ? cBaud9600 : cBaud115200));
    }
    if (command == cmd_UpgreadeCPU)
        return applySearch(speedSearch_.afterLostUpgrade());
    prompter().message(tr("Brak potwierdzenia odebrania komendy do Vantrela"));
}

// The port follows the search, and the speed box shows where the port is.
void TMainForm::applySearch(const SpeedSearch::Step& step) {
    if (!step.said.empty())
        log(QString::fromStdString(step.said));
    if (step.baud && ComPort1_->baudRate() != qint32(*step.baud)) {
        ComPort1_->close();
        ComPort1_->setBaudRate(qint32(*step.baud));
        ui_->cbComSpeed->setCurrentText(QString::number(*step.baud));
        IfOpenPort();
    }
    if (step.pause)
        QTimer::singleShot(*step.pause, this, [this] { applySearch(speedSearch_.timedOut()); });
    if (step.ask) {
        send_cmd_TestConnect();
        // A port that would not open took no test: there is no answer to wait for.
        if (unit_->AutoTimer.cmd != cmd_TestConnect)
            return applySearch(speedSearch_.timedOut());
    }
    if (step.notFound)
        prompter().message(tr("Brak potwierdzenia odebrania komendy do Vantrela"));
}

void TMainForm::onPortLost(const QString& reason) {
    ui_->btnOpenClose->setText(tr("Open"));
    log(tr("Port %1 zamknięty: %2").arg(ComPort1_->portName(), reason));
}

} // namespace vantrel
