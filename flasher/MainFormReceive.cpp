// The controller's answers: read the port, cut out the span, log it, check it, dispatch it.
#include "Build.h"
#include "FrameSequence.h"
#include "MainUnit.h"
#include "SerialPort.h"
#include "ui_MainForm.h"

#include <QTimer>

namespace vantrel {

namespace {

Bytes toBytes(const QByteArray& data) {
    return Bytes(data.begin(), data.end());
}

} // namespace

// While a start byte's frame is still arriving, the bytes wait at the port; the wait ends as
// soon as the frame is complete there, or after the hold timer's cAnswerHold at the latest. The
// window never sleeps meanwhile.
void TMainForm::ComPort1RxChar(int /*count*/) {
    if (holdTimer_->isActive()) {
        const QByteArray waiting = ComPort1_->peek(ComPort1_->bytesAvailable());
        if (receiver_.pendingFrameComplete(toBytes(waiting)))
            endHold();
        return;
    }
    readChunk();
}

void TMainForm::readChunk(bool holdOver) {
    const QByteArray chunk = ComPort1_->readAll();
    const bool startTaken = !chunk.isEmpty() && receiver_.feed(toBytes(chunk));
    // A CR LF inside the frame ends nothing while its header says more is coming. The rest gets
    // one hold to arrive; after it the span is taken as it stands, so a header whose Size is
    // wrong costs a frame at most one hold and never joins it to the next.
    if (!holdOver && !heldForLength_ && receiver_.frameStillArriving()) {
        heldForLength_ = true;
        holdReading();
        return;
    }
    if (chunk.isEmpty() && !holdOver)
        return;
    RecognizeIncomming();
    if (!receiver_.startPending())
        heldForLength_ = false;
    if (startTaken && receiver_.startPending())
        holdReading();
}

void TMainForm::holdReading() {
    holdTimer_->start();
}

void TMainForm::endHold() {
    holdTimer_->stop();
    // No new receive event comes for bytes that arrived during the hold: take them now.
    if (ComPort1_->isOpen() && ComPort1_->bytesAvailable() > 0)
        readChunk();
}

void TMainForm::holdRanOut() {
    holdTimer_->stop();
    if (ComPort1_->isOpen())
        readChunk(true);
}

void TMainForm::RecognizeIncomming() {
    const std::optional<Recognized> recognized = receiver_.RecognizeIncomming();
    if (!recognized)
        return;
    // Answers read together are handled one after the other, each as if it had come alone.
    for (const Recognized& answer : separateAnswers(*recognized)) {
        logAnswer(answer);
        if (answer.checksumOk)
            dispatch(answer);
    }
}

// A span with bytes is logged as a frame line first (its meaning under it, when shown); a span
// lost for its length has no bytes to tell.
void TMainForm::logAnswer(const Recognized& answer) {
    const std::vector<std::string> lines = receiveLogLines(answer);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0 && !answer.span.empty())
            logFrame(lines[i], answer.span, FrameDirection::FromController);
        else
            log(QString::fromStdString(lines[i]));
    }
}

void TMainForm::dispatch(const Recognized& answer) {
    switch (answer.command) {
    case cmd_TestConnect:
        return fcmd_TestConnect(answer.span);
    case cmd_Restart:
        return fcmd_Restart(answer.span);
    case cmd_UpgreadeCPU:
        return fcmd_UpgreadeCPU(answer.span);
    case cmd_FillScreen:
        return fcmd_FillScreen(answer.span);
    case cmd_getJasnosc:
        return fcmd_getJasnosc(answer.span);
    case cmd_setJasnosc:
        return fcmd_setJasnosc(answer.span);
    case cmd_putText:
        return fcmd_putText();
    case cmd_putTextFrame:
        return fcmd_putTextFrame();
    case cmd_Set9600:
        return fcmd_Set9600(answer.span);
    case cmd_Set115200:
        return fcmd_Set115200(answer.span);
    case cmd_ProgramFlashPage:
        return fcmd_ProgramFlashPage(answer.span);
    case cmd_putLogo:
        return fcmd_putLogo();
    case cmd_GetVersion:
        return fcmd_GetVersion(answer.span);
    default:
        return; // no handler: the log line was all
    }
}

// The answer, as received, goes into the record of its kind (a short answer leaves the rest as it
// was).
template <class Record>
void TMainForm::copyAnswer(Record& record, std::span<const std::uint8_t> answer) {
    copyIntoRecord(record, answer);
}

// The steps every answer with a record shares: the wait for it ends, its span is kept.
template <class Record>
void TMainForm::takeAnswer(Record& record, std::span<const std::uint8_t> answer) {
    disarmAutoTimerFor(answer[1]);
    copyAnswer(record, answer);
}

template void TMainForm::takeAnswer(tGetCommand&, std::span<const std::uint8_t>);
template void TMainForm::takeAnswer(tGetVersion&, std::span<const std::uint8_t>);
template void TMainForm::copyAnswer(tProgramFlashPageConfirm&, std::span<const std::uint8_t>);

void TMainForm::fcmd_TestConnect(std::span<const std::uint8_t> answer) {
    takeAnswer(unit_->GetCommand, answer);
    log(QStringLiteral("cmd_TestConnect"));
    if (speedSearch_.running())
        applySearch(speedSearch_.answered());
}

void TMainForm::fcmd_Restart(std::span<const std::uint8_t> answer) {
    takeAnswer(unit_->GetCommand, answer);
    log(QStringLiteral("cmd_Restart"));
}

void TMainForm::fcmd_FillScreen(std::span<const std::uint8_t> answer) {
    takeAnswer(unit_->GetCommand, answer);
    log(QStringLiteral("cmd_FillScreen"));
}

void TMainForm::fcmd_setJasnosc(std::span<const std::uint8_t> answer) {
    takeAnswer(unit_->GetCommand, answer);
    log(QStringLiteral("cmd_setJasnosc"));
}

void TMainForm::fcmd_putText() {
    disarmAutoTimerFor(cmd_putText);
}
void TMainForm::fcmd_putTextFrame() {
    disarmAutoTimerFor(cmd_putTextFrame);
}
void TMainForm::fcmd_putLogo() {
    disarmAutoTimerFor(cmd_putLogo);
}

void TMainForm::fcmd_UpgreadeCPU(std::span<const std::uint8_t> answer) {
    takeAnswer(unit_->GetCommand, answer);
    log(QStringLiteral("cmd_UpgradeCPU"));
    // The controller restarts at 9600 bit/s after programming itself; follow it there.
    ComPort1_->close();
    ComPort1_->setBaudRate(cBaud9600);
    ui_->cbComSpeed->setCurrentText(QString::number(cBaud9600));
    IfOpenPort();
}

} // namespace vantrel
