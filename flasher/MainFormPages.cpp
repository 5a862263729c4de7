// The window's side of the page transfer: it writes the pages and shows what the transfer's core
// decides on each confirmation, timeout and answer. One 256-byte page per frame, one in flight.
#include "Build.h"
#include "LinkLog.h"
#include "MainUnit.h"
#include "ui_MainForm.h"

namespace vantrel {

bool TMainForm::SendFlashPage(std::uint32_t nrpart) {
    if (nrpart >= cFlashPages)
        return false;
    const tPart& part = unit_->SendFlash.Part[nrpart];
    const Bytes frame = withChecksum(flashPageFrame(part.adres, part.buf));
    copyIntoRecord(unit_->Page, frame);
    lastWriteFailed_ = false;
    run(session_.sendPage(frame, Session::Clock::now()));
    return !lastWriteFailed_;
}

void TMainForm::PrepareToFlash() {
    vantrel::PrepareToFlash(unit_->SendFlash, unit_->FileFlash());
}

bool TMainForm::startTransfer(UpdateKind kind, PageRange range) {
    PrepareToFlash();
    unit_->SendFlash.PartFileSize = static_cast<std::int32_t>(range.last);
    ui_->pBar->setMaximum(static_cast<int>(range.last));
    ui_->pBar->setValue(static_cast<int>(range.first));
    ui_->lProgress->clear();
    transfer_.setAutoResend(ui_->cbAutoResend->isChecked());
    progress_.start(TransferProgress::Clock::now(), range.last - range.first + 1);
    applyStep(transfer_.start(kind, range));
    return transfer_.running();
}

// The session has kept the confirmation in its record; whether it moves the transfer is the
// transfer's to say.
void TMainForm::fcmd_ProgramFlashPage() {
    applyStep(transfer_.confirmed(unit_->PageConfirm.address, unit_->PageConfirm.Response));
}

void TMainForm::pageOverdue() {
    applyStep(transfer_.timedOut());
}

// The order matters: the wait ends before anything new is sent or asked, so a page written here
// is the one awaited next.
void TMainForm::applyStep(const TransferStep& step) {
    if (!step.log.empty())
        log(QString::fromStdString(step.log));
    if (step.settled)
        session_.settled(cmd_ProgramFlashPage);
    if (step.pageConfirmed)
        showConfirmedPage(*step.pageConfirmed);
    if (step.send)
        writePage(*step.send, step.resendLine);
    if (step.ask)
        askAboutPage(*step.ask);
    if (step.end != TransferEnd::None)
        endTransfer(step.end);
    if (step.stopped)
        showTransferStopped();
}

void TMainForm::writePage(std::uint32_t page, bool resendLine) {
    if (resendLine)
        log(QString::fromStdString(resendLogLine(static_cast<std::int32_t>(page))));
    if (SendFlashPage(page)) {
        // The transfer counts the page on the line; the table's field only shows its count.
        if (const auto inFlight = transfer_.inFlight())
            unit_->SendFlash.PartSendCount = static_cast<std::int32_t>(*inFlight);
        return;
    }
    // The port told the user why; no page is on the line, so none is awaited.
    applyStep(transfer_.writeFailed());
}

void TMainForm::showConfirmedPage(std::uint32_t page) {
    unit_->SendFlash.Part[page].status = true;
    ui_->lStat->setText(QString::fromStdString(
        flashingStatusText(page, static_cast<std::uint32_t>(unit_->SendFlash.PartFileSize))));
    ui_->pBar->setValue(static_cast<int>(page));
    if (const auto text = progress_.update(TransferProgress::Clock::now(), transfer_.pagesDone()))
        ui_->lProgress->setText(QString::fromStdString(*text));
}

void TMainForm::askAboutPage(std::uint32_t page) {
    const bool resend = askResendPage();
    // The time the question stood open is not counted against the next wait.
    session_.resumeClock(Session::Clock::now());
    applyStep(transfer_.answered(page, resend));
}

void TMainForm::endTransfer(TransferEnd end) {
    if (end == TransferEnd::Firmware) {
        prompter().information(tr("Po naciśnięciu OK nastapi zaprogramowanie procesora?"));
        send_cmd_UpgreadeCPU();
    } else {
        prompter().information(tr("Dane graficzne zostały zaktualizowane."));
    }
    ui_->pBar->setValue(0);
    ui_->lProgress->clear();
}

// Nothing may look as if the transfer ran on: the status line says what the controller holds.
void TMainForm::showTransferStopped() {
    const QString text = QString::fromStdString(
        stoppedTransferText(transfer_.kind(), transfer_.range(), transfer_.pagesDone()));
    ui_->lStat->setText(text);
    log(text);
    ui_->pBar->setValue(0);
    ui_->lProgress->clear();
}

// The box counts from the next page that goes overdue, also during a transfer.
void TMainForm::cbAutoResendClick() {
    transfer_.setAutoResend(ui_->cbAutoResend->isChecked());
}

} // namespace vantrel
