#include "FormComPort.h"

#include "FindBar.h"
#include "LogPane.h"
#include "ReceivedPane.h"
#include "SerialPort.h"
#include "SimulatorDisplay.h"
#include "ui_FormComPort.h"

#include <QFile>
#include <QLabel>
#include <QPalette>
#include <QTimer>

namespace vantrel {

TFormComPort::TFormComPort(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::FormComPort>()) {
    ui_->setupUi(this);
    ComPort_ = new serial::SerialPort(this);
    logPane_ = new LogPane(ui_->Memo1, this);
    Timer1_ = new QTimer(this);
    Timer2_ = new QTimer(this);
    readPanel_ = new QLabel(this);
    writePanel_ = new QLabel(this);
    // Fixed sizes: the counts change many times a second while a stream comes, and a label that
    // may change its size asks the whole window to lay itself out again with each new text.
    readPanel_->setFixedSize(300, readPanel_->sizeHint().height());
    writePanel_->setFixedSize(150, writePanel_->sizeHint().height());
    ui_->StatusBar->addWidget(readPanel_);
    ui_->StatusBar->addWidget(writePanel_);
    linePanel_ = new QLabel(this);
    ui_->StatusBar->addWidget(linePanel_);
    speedHint_ = new QLabel(this);
    // Warnings in red, from the palette: a style sheet of a label's own would cost it a style
    // object of its own at start.
    const auto red = [](QLabel* label, const QColor& colour) {
        QPalette warning = label->palette();
        warning.setColor(QPalette::WindowText, colour);
        label->setPalette(warning);
    };
    red(speedHint_, QColor(0xb0, 0x00, 0x00));
    red(ui_->lFormatProblem, QColor(192, 0, 0));
    red(ui_->lSendProblem, QColor(192, 0, 0));
    speedHint_->hide();
    ui_->StatusBar->addWidget(speedHint_, 1);
    ui_->Memo->installEventFilter(this);
    // The pane's select, copy, find and clear belong to the window, so that they work wherever
    // the focus is and while the pane is disabled.
    addActions(ui_->Memo->terminalActions());
    findBar_ = new FindBar(ui_->Memo, this);
    ui_->paneColumn->addWidget(findBar_);
    connect(ui_->Memo, &ReceivedPane::findRequested, findBar_, &FindBar::open);

    const auto button = [this](QAbstractButton* b, void (TFormComPort::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, handler);
    };
    button(ui_->SpeedButtonOpenClose, &TFormComPort::SpeedButtonOpenCloseClick);
    button(ui_->SpeedButtonConfig, &TFormComPort::SpeedButtonConfigClick);
    button(ui_->SpeedButtonSetRTS, &TFormComPort::SpeedButtonSetRTSClick);
    button(ui_->SpeedButtonClearRTS, &TFormComPort::SpeedButtonClearRTSClick);
    button(ui_->SpeedButtonSetDTR, &TFormComPort::SpeedButtonSetDTRClick);
    button(ui_->SpeedButtonClearDTR, &TFormComPort::SpeedButtonClearDTRClick);
    button(ui_->SpeedButtonBreak, &TFormComPort::SpeedButtonBreakClick);
    connect(ui_->ComboBoxDeviceName, &QComboBox::currentIndexChanged, this,
            &TFormComPort::ComboBoxDeviceNameChange);
    connect(ComPort_, &serial::SerialPort::opened, this, &TFormComPort::UpdatePortControls);
    connect(ComPort_, &serial::SerialPort::closed, this, &TFormComPort::UpdatePortControls);
    connect(ComPort_, &serial::SerialPort::portLost, this, [this] { portJustLost_ = true; });
    connect(ComPort_, &serial::SerialPort::portError, this, &TFormComPort::ComPortError);
    connect(ComPort_, &serial::SerialPort::opened, this, &TFormComPort::updateSpeedHint);
    connect(ComPort_, &serial::SerialPort::closed, this, &TFormComPort::updateSpeedHint);
    connect(ComPort_, &serial::SerialPort::baudRateChanged, this, &TFormComPort::updateSpeedHint);
    for (auto changed : {&serial::SerialPort::opened, &serial::SerialPort::closed})
        connect(ComPort_, changed, this, &TFormComPort::showLineSettings);
    connect(ComPort_, &serial::SerialPort::baudRateChanged, this, &TFormComPort::showLineSettings);
    connect(ComPort_, &serial::SerialPort::portNameChanged, this, &TFormComPort::showLineSettings);
    connect(ComPort_, &serial::SerialPort::rxChar, this, &TFormComPort::ComPortRxChar);
    connect(ui_->Memo, &ReceivedPane::drawn, this, &TFormComPort::showReadCount);
    connect(ComPort_, &serial::SerialPort::written, this, &TFormComPort::UpdateWriteCount);
    connect(ComPort_, &serial::SerialPort::lineErrors, this,
            [this](serial::LineErrors errors) { ComPortLineError(quint16(errors.toInt())); });
    serial::followSimulatorDisplay(ComPort_, this, ui_->Memo1);
    setupLamps();
    setupSender();
    setupSending();
    FormCreate();
    setupKeyboard();
}

TFormComPort::~TFormComPort() = default;

} // namespace vantrel
