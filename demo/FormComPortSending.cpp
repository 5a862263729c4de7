// What the terminal sends besides typed keys, and the log of what it receives: the send line (hex
// or text, Size and checksum filled in on request, a history under Up and Down), a file sent at
// the line's pace, and received bytes written to a file as they come.
#include "FormComPort.h"

#include "LogPane.h"
#include "Prompter.h"
#include "ReceivedPane.h"
#include "RegularFile.h"
#include "SerialPort.h"
#include "ui_FormComPort.h"

#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTimer>

#include <cerrno>
#include <system_error>

namespace vantrel {

namespace {

QString anyFile() {
    return TFormComPort::tr("Wszystkie pliki") + QStringLiteral(" (*)|*");
}

QByteArray asBytes(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

Bytes fromBytes(const QByteArray& bytes) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    return Bytes(first, first + bytes.size());
}

// Up and Down in the send line walk the history instead of moving the caret.
class HistoryKeys : public QObject {
public:
    explicit HistoryKeys(TFormComPort* form) : QObject(form), form_(form) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down)
            return false;
        form_->sendLineKey(key == Qt::Key_Up);
        return true;
    }

private:
    TFormComPort* form_;
};

} // namespace

void TFormComPort::setupSending() {
    auto* modes = new QButtonGroup(this);
    modes->addButton(ui_->rbHex);
    modes->addButton(ui_->rbText);
    connect(ui_->rbHex, &QRadioButton::toggled, ui_->cbFillSizeCrc, &QWidget::setEnabled);
    // What ends a text line: chosen for the session, nothing unless the user chooses; a hex line
    // is the bytes typed.
    for (const demo::LineEndChoice& choice : demo::cLineEndChoices)
        ui_->cbLineEnd->addItem(choice.end == demo::LineEnd::None
                                    ? QCoreApplication::translate("vantrel::demo", choice.caption)
                                    : QString::fromLatin1(choice.caption),
                                int(choice.end));
    ui_->cbLineEnd->setCurrentIndex(ui_->cbLineEnd->findData(int(demo::cDefaultLineEnd)));
    ui_->cbLineEnd->setEnabled(ui_->rbText->isChecked());
    connect(ui_->rbText, &QRadioButton::toggled, ui_->cbLineEnd, &QWidget::setEnabled);
    ui_->cbEcho->setChecked(demo::cDefaultEchoTyped);
    ui_->Memo->setEchoTyped(demo::cDefaultEchoTyped);
    connect(ui_->cbEcho, &QCheckBox::toggled, ui_->Memo, &ReceivedPane::setEchoTyped);
    connect(ui_->sendLine, &QLineEdit::returnPressed, this, &TFormComPort::sendLineEntered);
    connect(ui_->sendLine, &QLineEdit::textEdited, ui_->lSendProblem, &QLabel::clear);
    // what was wrong with a line of one kind does not hold for the other
    connect(ui_->rbText, &QRadioButton::toggled, ui_->lSendProblem, &QLabel::clear);
    ui_->sendLine->installEventFilter(new HistoryKeys(this));

    fileSendTimer_ = new QTimer(this);
    fileSendTimer_->setSingleShot(true);
    fileSendTimer_->setTimerType(Qt::PreciseTimer);
    connect(fileSendTimer_, &QTimer::timeout, this, &TFormComPort::fileSendStep);
    connect(ui_->btnSendFile, &QPushButton::clicked, this, &TFormComPort::sendFileClick);
    connect(ui_->btnCancelFile, &QPushButton::clicked, this, &TFormComPort::cancelFileClick);
    connect(ComPort_, &serial::SerialPort::closed, this, &TFormComPort::cancelFileClick);
    connect(ComPort_, &serial::SerialPort::opened, this, &TFormComPort::updateSendControls);
    connect(ComPort_, &serial::SerialPort::closed, this, &TFormComPort::updateSendControls);

    logFlushTimer_ = new QTimer(this);
    logFlushTimer_->setSingleShot(true);
    connect(logFlushTimer_, &QTimer::timeout, this, &TFormComPort::flushReceiveLog);
    connect(ui_->btnReceiveLog, &QPushButton::clicked, this, &TFormComPort::receiveLogClick);
    updateSendControls();
}

void TFormComPort::updateSendControls() {
    const bool open = ComPort_->isOpen();
    const bool fileGoing = fileSend_.has_value();
    ui_->sendLine->setEnabled(open && !fileGoing);
    ui_->btnSendFile->setEnabled(open && !fileGoing);
    ui_->btnCancelFile->setEnabled(fileGoing);
    const bool logging = receiveLog_ != nullptr;
    ui_->btnReceiveLog->setChecked(logging);
    ui_->btnReceiveLog->setText(logging ? tr("Zatrzymaj zapis") : tr("Zapisuj odebrane..."));
    ui_->cbReceiveLogAppend->setEnabled(!logging);
    ui_->lReceiveLog->setText(logging ? QFileInfo(receiveLogPath_).fileName() : QString());
    ui_->lReceiveLog->setToolTip(logging ? receiveLogPath_ : QString());
}

void TFormComPort::sendLineEntered() {
    const QString line = ui_->sendLine->text();
    const auto mode = ui_->rbText->isChecked() ? demo::LineMode::Text : demo::LineMode::Hex;
    const auto toSend =
        demo::lineToSend(line.toStdU16String(), mode, ui_->cbFillSizeCrc->isChecked(),
                         demo::LineEnd(ui_->cbLineEnd->currentData().toInt()));
    ui_->lSendProblem->setText(QString::fromStdString(toSend.problem));
    if (!toSend.problem.empty() || toSend.bytes.empty() || !ComPort_->isOpen())
        return;
    if (!writeToPort(asBytes(toSend.bytes)))
        return;
    logPane_->append(QString::fromStdString(demo::traceLine(toSend.bytes)));
    sendHistory_.add(line.toStdU16String());
    ui_->sendLine->clear();
}

void TFormComPort::sendLineKey(bool up) {
    const auto shown =
        up ? sendHistory_.older(ui_->sendLine->text().toStdU16String()) : sendHistory_.newer();
    if (shown)
        ui_->sendLine->setText(QString::fromStdU16String(*shown));
}

void TFormComPort::sendFileClick() {
    const auto path = prompter().openFile({anyFile(), {}, {}});
    if (!path || !ComPort_->isOpen())
        return;
    // Only a file whose length is known: a FIFO or a device would never end.
    OpenedFile opened = openRegularFile(*path, FileUse::Read);
    if (opened.notRegular) {
        prompter().error(tr("Nie można wysłać %1: to nie jest zwykły plik.").arg(*path));
        return;
    }
    if (!opened.file) {
        prompter().error(tr("Nie można otworzyć pliku %1: %2").arg(*path, opened.systemError));
        return;
    }
    fileSend_.emplace(opened.file->size(), ComPort_->baudRate());
    sendFile_ = std::move(opened.file);
    sendPath_ = *path;
    logPane_->append(tr("Plik %1: %2 B.").arg(*path).arg(fileSend_->total()));
    ui_->pbSendFile->setValue(0);
    updateSendControls();
    fileSendStep();
}

void TFormComPort::fileSendStep() {
    if (!fileSend_)
        return;
    const qint64 onTheirWay = ComPort_->bytesOnTheirWay();
    const auto step = fileSend_->step(demo::FileSend::Clock::now(), onTheirWay);
    if (step.hand > 0) {
        const QByteArray piece = sendFile_->read(step.hand);
        if (piece.size() != step.hand) {
            // Either the system refused the read, or the file ended early: it was cut short
            // while it was being sent.
            const QString text =
                sendFile_->error() != QFileDevice::NoError
                    ? tr("Odczyt pliku %1 nie powiódł się: %2")
                          .arg(sendPath_, sendFile_->errorString())
                    : tr("Plik %1 skrócił się w trakcie wysyłania: miał %2 B, ma %3 B; "
                         "wysyłanie przerwane.")
                          .arg(sendPath_)
                          .arg(fileSend_->total())
                          .arg(sendFile_->size());
            prompter().error(text);
            cancelFileClick();
            return;
        }
        if (!writeToPort(piece)) {
            cancelFileClick();
            return;
        }
        fileSend_->handed(demo::FileSend::Clock::now(), piece.size());
        logPane_->append(QString::fromStdString(demo::traceLine(fromBytes(piece))));
    }
    ui_->pbSendFile->setValue(fileSend_->permilleLeft(ComPort_->bytesOnTheirWay()));
    if (step.done)
        endFileSend(demo::fileSentText(fileSend_->total()));
    else
        fileSendTimer_->start(step.lookAgain);
}

void TFormComPort::cancelFileClick() {
    if (!fileSend_)
        return;
    endFileSend(demo::fileStoppedText(fileSend_->handedOver(), fileSend_->total()));
    // A bar left part way would read as a send still under way; the log says how far it got.
    ui_->pbSendFile->setValue(0);
}

void TFormComPort::endFileSend(const std::string& text) {
    fileSendTimer_->stop();
    fileSend_.reset();
    sendFile_.reset();
    logPane_->append(QString::fromStdString(text));
    updateSendControls();
}

void TFormComPort::receiveLogClick() {
    if (receiveLog_) {
        stopReceiveLog();
        return;
    }
    const bool append = ui_->cbReceiveLogAppend->isChecked();
    SaveFileRequest request{anyFile(), {}, tr("odebrane.bin")};
    request.askBeforeReplacing = !append;
    const auto path = prompter().saveFile(request);
    if (!path)
        return;
    // Only a regular file: a FIFO nobody reads would hold the window in the open, one whose reader
    // stops would hold it in a write, and one whose reader goes away would fail every write.
    OpenedFile opened = openRegularFile(*path, append ? FileUse::Append : FileUse::Replace);
    if (opened.file) {
        receiveLog_ = std::move(opened.file);
        receiveLogPath_ = *path;
    } else if (opened.notRegular)
        prompter().error(tr("Nie można zapisywać do %1: to nie jest zwykły plik.").arg(*path));
    else
        prompter().error(tr("Nie można zapisywać do pliku %1: %2").arg(*path, opened.systemError));
    updateSendControls();
}

void TFormComPort::logReceived(const QByteArray& bytes) {
    if (!receiveLog_)
        return;
    errno = 0;
    if (receiveLog_->write(bytes) != bytes.size()) {
        receiveLogFailed(errno);
        return;
    }
    const auto flush = logFlush_.wrote(demo::LogFlush::Clock::now());
    if (flush && flush->count() == 0)
        flushReceiveLog();
    else if (flush)
        logFlushTimer_->start(*flush);
}

void TFormComPort::flushReceiveLog() {
    logFlushTimer_->stop();
    logFlush_.flushed();
    errno = 0;
    if (receiveLog_ && !receiveLog_->flush())
        receiveLogFailed(errno);
}

void TFormComPort::receiveLogFailed(int error) {
    // The system's reason (a full disk, a file too large), taken from the failed call itself: the
    // file's own account of it may be only "unknown error". The port stays open.
    const QString reason = error != 0
                               ? QString::fromStdString(std::generic_category().message(error))
                               : receiveLog_->errorString();
    const QString text = tr("Zapis do pliku %1 nie powiódł się: %2; zapis odebranych zatrzymany.")
                             .arg(receiveLogPath_, reason);
    receiveLog_.reset();
    updateSendControls();
    prompter().error(text);
}

void TFormComPort::stopReceiveLog() {
    flushReceiveLog();
    receiveLog_.reset();
    updateSendControls();
}

} // namespace vantrel
