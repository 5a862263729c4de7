/*
 * Builds a form from the port's current speed and framing and writes the choices back in a
 * separate step. The constructor only reads the port, and both buttons merely close the dialog, so
 * nothing reaches the port until apply() is called. The framing boxes carry their numeric values
 * as item data, while the speed is editable text guarded by a validator. The port is held by
 * reference and must outlive the dialog.
 */
#include "PortSettingsDialog.h"

#include "SerialPort.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QSerialPortInfo>

namespace vantrel::serial {

namespace {

// The value travels as item data, so translated captions never matter when it is read back.
// findData gives -1 for a value not in the list; max turns that into 0, so the first entry is
// shown and a later apply would set it.
QComboBox* choiceBox(const QString& name, const QList<std::pair<QString, int>>& choices, int now) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    for (const auto& [text, value] : choices)
        box->addItem(text, value);
    box->setCurrentIndex(std::max(0, box->findData(now)));
    return box;
}

int chosen(const QComboBox* box) {
    return box->currentData().toInt();
}

} // namespace

PortSettingsDialog::PortSettingsDialog(SerialPort& port, QWidget* parent)
    : QDialog(parent), port_(port) {
    setObjectName(QStringLiteral("portSettings"));
    setWindowTitle(tr("Ustawienia portu"));
    speed_ = new QComboBox;
    speed_->setObjectName(QStringLiteral("speed"));
    speed_->setEditable(true);
    const QList<qint32> standard = QSerialPortInfo::standardBaudRates();
    for (const qint32 baud : standard)
        speed_->addItem(QString::number(baud));
    // Any speed a driver may take, but digits only and none beyond the fastest standard rate:
    // text typed after a chosen speed must not turn 115200 into a thousand times that.
    const qint32 fastest = standard.isEmpty() ? qint32(cBaud115200) : standard.last();
    // The port's own speed can raise the limit: with a fastest standard rate of 115200 and a port
    // at 250000, the range is 1 to 250000, so the speed shown at the start stays acceptable.
    speed_->setValidator(new QIntValidator(1, std::max(fastest, port.baudRate()), speed_));
    speed_->setCurrentText(QString::number(port.baudRate()));
    const Framing now = port.framing();
    dataBits_ = choiceBox("dataBits", {{"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}}, now.dataBits);
    parity_ = choiceBox("parity",
                        {{tr("Brak"), QSerialPort::NoParity},
                         {tr("Parzysta"), QSerialPort::EvenParity},
                         {tr("Nieparzysta"), QSerialPort::OddParity},
                         {tr("Zawsze 0 (space)"), QSerialPort::SpaceParity},
                         {tr("Zawsze 1 (mark)"), QSerialPort::MarkParity}},
                        now.parity);
    stopBits_ = choiceBox("stopBits",
                          {{"1", QSerialPort::OneStop},
                           {"1.5", QSerialPort::OneAndHalfStop},
                           {"2", QSerialPort::TwoStop}},
                          now.stopBits);
    flow_ = choiceBox("flowControl",
                      {{tr("Brak"), QSerialPort::NoFlowControl},
                       {tr("Sprzętowe (RTS/CTS)"), QSerialPort::HardwareControl},
                       {tr("Programowe (XON/XOFF)"), QSerialPort::SoftwareControl}},
                      now.flowControl);

    // The boxes were made without a parent; adding them to this layout hands them to the dialog,
    // which then deletes them.
    auto* form = new QFormLayout(this);
    form->addRow(tr("Bity na sekundę:"), speed_);
    form->addRow(tr("Bity danych:"), dataBits_);
    form->addRow(tr("Parzystość:"), parity_);
    form->addRow(tr("Bity stopu:"), stopBits_);
    form->addRow(tr("Sterowanie przepływem:"), flow_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // An emptied field is still allowed while typing, so OK is disabled until the text is a whole
    // number in range.
    connect(speed_, &QComboBox::editTextChanged, ok,
            [this, ok] { ok->setEnabled(speed_->lineEdit()->hasAcceptableInput()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Speed goes first: if it is refused, the exception leaves the framing untouched, whereas a
// refused framing comes after the speed was set. Unacceptable speed text is skipped and the
// framing is still applied.
void PortSettingsDialog::apply() {
    if (speed_->lineEdit()->hasAcceptableInput())
        port_.setBaudRate(speed_->currentText().toInt());
    port_.setFraming({.dataBits = chosen(dataBits_),
                      .parity = chosen(parity_),
                      .stopBits = chosen(stopBits_),
                      .flowControl = chosen(flow_)});
}

} // namespace vantrel::serial
