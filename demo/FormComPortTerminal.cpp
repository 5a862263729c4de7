// The terminal: device list, open and close, modem-line buttons, typed keys, received bytes (the
// received pane draws them), byte counters, port and line errors.
#include "FormComPort.h"

#include "LogPane.h"
#include "PortComboFollower.h"
#include "PortOption.h"
#include "PortReturnFollower.h"
#include "PortSettingsDialog.h"
#include "Prompter.h"
#include "ReceivedPane.h"
#include "SerialPort.h"
#include "SignalLamp.h"
#include "ui_FormComPort.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QSerialPort>

#include <utility>

namespace vantrel {

namespace {

std::vector<std::string> toStd(const QStringList& names) {
    std::vector<std::string> out;
    for (const auto& name : names)
        out.push_back(name.toStdString());
    return out;
}

// The system's devices and the simulator, sorted together.
QStringList deviceListLayout(const QStringList& listed) {
    QStringList entries;
    for (const auto& name : demo::sortedDeviceNames(toStd(serial::simulatorLast(listed))))
        entries << QString::fromStdString(name);
    return entries;
}

} // namespace

void TFormComPort::FormCreate() {
    // The list follows the devices present while the program runs; it starts on its first entry
    // unless a device was chosen before the list was read.
    portList_ = new serial::PortComboFollower(ui_->ComboBoxDeviceName, ComPort_, deviceListLayout,
                                              [this] { ComboBoxDeviceNameChange(); });
    portList_->fill([this](const QList<serial::PortEntry>&) {
        if (!ComPort_->portName().isEmpty() || ui_->ComboBoxDeviceName->count() == 0)
            return;
        const QSignalBlocker quiet(ui_->ComboBoxDeviceName);
        ui_->ComboBoxDeviceName->setCurrentIndex(0);
        ComboBoxDeviceNameChange();
    });
    // A device that went away from under the open port and comes back under its name: the port
    // is offered again, or opened at once when the user ticked so.
    portReturn_ = new serial::PortReturnFollower(
        portList_, ui_->ComboBoxDeviceName, ComPort_, ui_->cbReopen,
        [](const QString& name) {
            return prompter().confirm(tr("Urządzenie portu %1 jest znowu podłączone. Otworzyć port "
                                         "ponownie z tymi samymi ustawieniami?")
                                          .arg(name));
        },
        [this] {
            if (!ComPort_->isOpen())
                SpeedButtonOpenCloseClick();
        });
    const bool found = ui_->ComboBoxDeviceName->count() > 0;
    const auto controls =
        demo::portControls(found ? demo::PortState::Closed : demo::PortState::NoDevice);
    ui_->ComboBoxDeviceName->setEnabled(controls.deviceListEnabled);
    ui_->SpeedButtonOpenClose->setEnabled(controls.openCloseEnabled);
    ui_->SpeedButtonConfig->setEnabled(controls.configEnabled);
    showReadCount();
    UpdateWriteCount(0);
    ComPort_->setBaudRate(cBaud115200);
}

void TFormComPort::choosePort(const QString& argument) {
    serial::choosePort(ui_->ComboBoxDeviceName, argument);
}

bool TFormComPort::IfOpenPort() const {
    return ComPort_->isOpen();
}

void TFormComPort::ComboBoxDeviceNameChange() {
    const auto name = ui_->ComboBoxDeviceName->currentText().toStdString();
    ComPort_->setPortName(
        QString::fromStdString(demo::devicePath(name, serial::simPortName.toStdString())));
}

void TFormComPort::SpeedButtonOpenCloseClick() {
    if (ComPort_->isOpen()) {
        ComPort_->close();
        return;
    }
    try {
        ComPort_->open();
    } catch (const serial::PortError& e) {
        // The program's own sentence, which names the port and says what kept it (another
        // program holding it, a missing device), after the system's code.
        showPortError(
            QString::fromStdString(demo::portErrorText(e.system().code, e.text().toStdString())));
    }
}

void TFormComPort::SpeedButtonConfigClick() {
    // Window-modal and not waited for: the animation and the port's events go on meanwhile.
    auto* dialog = new serial::PortSettingsDialog(*ComPort_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        try {
            dialog->apply();
        } catch (const serial::PortError& e) {
            ComPortError(e);
        }
        showLineSettings();
    });
    dialog->open();
}

void TFormComPort::ComPortError(const serial::PortError& error) {
    const auto& system = error.system();
    const bool lost = std::exchange(portJustLost_, false);
    showPortError(QString::fromStdString(
        lost ? demo::portLostText(system.code, ComPort_->portName().toStdString(),
                                  system.text.toStdString())
             : demo::portErrorText(system.code, system.text.toStdString())));
}

void TFormComPort::showPortError(const QString& text) {
    // The frame clock goes on while a box is open, and a line that refuses one frame refuses the
    // next: a failure that comes while a port box is open goes to the trace, not into a new box.
    if (portErrorBoxOpen_) {
        logPane_->append(text);
        return;
    }
    portErrorBoxOpen_ = true;
    const auto closed = qScopeGuard([this] { portErrorBoxOpen_ = false; });
    prompter().error(text);
}

namespace {

void setLine(TFormComPort& form, bool (serial::SerialPort::*set)(bool), bool on) {
    try {
        (form.ComPort().*set)(on);
    } catch (const serial::PortError& e) {
        form.ComPortError(e);
    }
}

} // namespace

void TFormComPort::SpeedButtonSetRTSClick() {
    setLine(*this, &serial::SerialPort::setRts, true);
}
void TFormComPort::SpeedButtonClearRTSClick() {
    setLine(*this, &serial::SerialPort::setRts, false);
}
void TFormComPort::SpeedButtonSetDTRClick() {
    setLine(*this, &serial::SerialPort::setDtr, true);
}
void TFormComPort::SpeedButtonClearDTRClick() {
    setLine(*this, &serial::SerialPort::setDtr, false);
}

void TFormComPort::SpeedButtonBreakClick() {
    try {
        ComPort_->sendBreak();
    } catch (const serial::PortError& e) {
        ComPortError(e);
        return;
    }
    logPane_->append(QString::fromStdString(demo::breakSentText(
        serial::SerialPort::breakDuration.count(), ComPort_->simulator() != nullptr)));
}

bool TFormComPort::writeToPort(const QByteArray& bytes) {
    try {
        ComPort_->send(bytes); // never waits for the line: the window stays responsive
        return true;
    } catch (const serial::PortError& e) {
        ComPortError(e);
        return false;
    }
}

void TFormComPort::ComPortRxChar() {
    const QByteArray bytes = ComPort_->readAll();
    if (bytes.isEmpty())
        return;
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const bool newLine =
        terminalLines_.received(demo::TerminalLines::Clock::now(), ComPort_->baudRate());
    UpdateReadCount(bytes.size());
    logReceived(bytes);
    ui_->Memo->received({first, std::size_t(bytes.size())}, newLine);
}

void TFormComPort::ComPortLineError(std::uint16_t errors) {
    if (errors & demo::leBreak)
        ComSignalBreak->pulse();
    // A box keeps the event loop running, and a line at the wrong speed errs on every answer:
    // reports that come while the boxes of one are open would pile box upon box.
    if (lineErrorBoxOpen_)
        return;
    lineErrorBoxOpen_ = true;
    const auto closed = qScopeGuard([this] { lineErrorBoxOpen_ = false; });
    for (const auto& text : demo::lineErrorTexts(errors))
        prompter().error(QString::fromStdString(text));
}

void TFormComPort::showLineSettings() {
    const serial::Framing framing = ComPort_->framing();
    const auto parity = [](int p) {
        switch (p) {
        case QSerialPort::EvenParity:
            return 'E';
        case QSerialPort::OddParity:
            return 'O';
        case QSerialPort::MarkParity:
            return 'M';
        case QSerialPort::SpaceParity:
            return 'S';
        default:
            return 'N';
        }
    };
    const std::string stop = framing.stopBits == QSerialPort::TwoStop          ? "2"
                             : framing.stopBits == QSerialPort::OneAndHalfStop ? "1.5"
                                                                               : "1";
    const QString line = QString::fromStdString(
        demo::lineSettingsText({ComPort_->portName().toStdString(), ComPort_->baudRate(),
                                framing.dataBits, parity(framing.parity), stop}));
    linePanel_->setText(ComPort_->isOpen() ? line : tr("%1 (zamknięty)").arg(line));
}

void TFormComPort::updateSpeedHint() {
    const std::optional<std::uint32_t> listening = ComPort_->simulatorLineSpeed();
    const std::string hint =
        listening ? demo::simulatorSpeedHint(ComPort_->baudRate(), *listening) : std::string();
    speedHint_->setText(QString::fromStdString(hint));
    speedHint_->setVisible(!hint.empty());
}

bool TFormComPort::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Memo && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Shift+Tab move the focus on, as in every other control; Ctrl+I sends a tab.
        const bool focusKey = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                              !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const QString typed = key->text();
        if (!typed.isEmpty() && !focusKey && ComPort_->isOpen()) {
            QByteArray bytes;
            for (const QChar unit : typed)
                bytes.append(char(demo::keyByte(unit.unicode())));
            writeToPort(bytes);
        }
    }
    return QWidget::eventFilter(watched, event); // the pane still shows the key as typed
}

void TFormComPort::UpdateReadCount(qint64 count) {
    counters_.read += count;
}

void TFormComPort::showReadCount() {
    readPanel_->setText(QString::fromStdString(counters_.readText()));
}

void TFormComPort::UpdateWriteCount(qint64 count) {
    counters_.written += count;
    writePanel_->setText(QString::fromStdString(counters_.writtenText()));
}

void TFormComPort::UpdatePortControls() {
    if (!isVisible())
        return;
    const auto controls =
        demo::portControls(ComPort_->isOpen() ? demo::PortState::Open : demo::PortState::Closed);
    ui_->SpeedButtonOpenClose->setText(QString::fromStdString(controls.openCloseCaption));
    ui_->Memo->setEnabled(controls.terminalEnabled);
    ui_->ComboBoxDeviceName->setEnabled(controls.deviceListEnabled);
    for (auto* b : {ui_->SpeedButtonSetRTS, ui_->SpeedButtonClearRTS, ui_->SpeedButtonSetDTR,
                    ui_->SpeedButtonClearDTR, ui_->SpeedButtonBreak})
        b->setEnabled(controls.lineButtonsEnabled);
    if (controls.terminalEnabled)
        ui_->Memo->setFocus();
}

} // namespace vantrel
