// The window's side of the session with the controller: bytes read from the port and the time
// that passes go in, and the session's steps are carried out here in the order given (the port,
// the log, the boxes); the answers' follow-ups that show something are the window's own.
#include "MainUnit.h"
#include "Prompter.h"
#include "SerialPort.h"
#include "ui_MainForm.h"

#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace vantrel {

namespace {

Bytes toBytes(const QByteArray& data) {
    return Bytes(data.begin(), data.end());
}

Session::Clock::time_point now() {
    return Session::Clock::now();
}

} // namespace

void TMainForm::ComPort1RxChar(int /*count*/) {
    run(session_.bytesArrived(toBytes(ComPort1_->readAll()), now()));
}

void TMainForm::wakeTimerRanOut() {
    if (!opening_)
        run(session_.timePassed(now()));
}

// Timer1 runs only while a command waits for its answer, so an idle window is never woken. A send
// from inside a tick (a page resent, or while its box is open) is picked up when the tick ends,
// so no second tick and box can start meanwhile.
void TMainForm::Timer1Timer() {
    // A frame is not awaited before it is written: while the port is being opened for it (a box
    // saying it cannot be may stand open), no tick counts against its wait.
    if (opening_)
        return;
    Timer1_->stop();
    {
        const QScopedValueRollback ticking(ticking_, true);
        run(session_.timePassed(now()));
    }
    scheduleTimers();
}

void TMainForm::scheduleTimers() {
    if (!session_.awaiting())
        Timer1_->stop();
    else if (!ticking_ && !Timer1_->isActive())
        Timer1_->start();
    if (const auto wake = session_.nextWake()) {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*wake - now());
        wakeTimer_->start(std::max<int>(0, int(wait.count())));
    } else {
        wakeTimer_->stop();
    }
}

// The steps in order; a frame that cannot be written ends them, as the send it belongs to ends.
void TMainForm::run(SessionSteps steps) {
    for (SessionStep& one : steps)
        if (!std::visit([this](auto& s) { return carryOut(s); }, one))
            break;
    scheduleTimers();
}

bool TMainForm::carryOut(step::Write& write) {
    {
        const QScopedValueRollback opening(opening_, true);
        lastWriteFailed_ = !IfOpenPort();
    }
    if (lastWriteFailed_) {
        run(session_.writeFailed(now()));
        return false;
    }
    writeFrame(write.frame);
    return true;
}

bool TMainForm::carryOut(step::Reclock& reclock) {
    // A search asks where the port is only when it must move; a confirmed switch re-opens it.
    if (!reclock.evenIfThere && ComPort1_->isOpen() &&
        ComPort1_->baudRate() == qint32(reclock.baud))
        return true;
    ComPort1_->close();
    ComPort1_->setBaudRate(qint32(reclock.baud));
    IfOpenPort();
    return true;
}

bool TMainForm::carryOut(step::LogFrame& line) {
    logFrame(line.line, line.frame, line.direction);
    return true;
}

bool TMainForm::carryOut(step::Log& line) {
    log(QString::fromStdString(line.line));
    return true;
}

bool TMainForm::carryOut(step::Tell& told) {
    log(QString::fromStdString(told.text));
    return true;
}

// The session wakes itself when the pause is over (nextWake).
bool TMainForm::carryOut(step::Pause& /*pause*/) {
    return true;
}

// The answers that show something; the session has kept every answer in its record already.
bool TMainForm::carryOut(step::Answer& answer) {
    if (answer.command == Command::getJasnosc)
        fcmd_getJasnosc();
    else if (answer.command == Command::GetVersion)
        fcmd_GetVersion();
    else if (answer.command == Command::ProgramFlashPage)
        fcmd_ProgramFlashPage();
    return true;
}

bool TMainForm::carryOut(step::Unconfirmed& /*unconfirmed*/) {
    showUnconfirmed();
    return true;
}

bool TMainForm::carryOut(step::PageOverdue& /*overdue*/) {
    pageOverdue();
    return true;
}

bool TMainForm::carryOut(step::SearchEnded& ended) {
    if (!ended.found)
        showUnconfirmed();
    return true;
}

void TMainForm::showUnconfirmed() {
    prompter().message(tr("Brak potwierdzenia odebrania komendy do Vantrela"));
    // The time the box stood open is not counted against the next wait.
    session_.resumeClock(now());
}

} // namespace vantrel
