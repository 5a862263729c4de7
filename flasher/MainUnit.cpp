#include "MainUnit.h"

#include "AnswerReader.h"
#include "LogPane.h"
#include "PortComboBinding.h"
#include "SerialPort.h"
#include "SimulatorDisplay.h"
#include "ui_MainForm.h"

#include <QTimer>

namespace vantrel {

namespace {
const QString cWaitingForYou = QStringLiteral("Czekam na Twój ruch....");
}

TMainForm::TMainForm(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::MainForm>()),
      unit_(std::make_unique<MainUnitData>()), Timer1_(new QTimer(this)), Timer2_(new QTimer(this)),
      ComPort1_(new serial::SerialPort(this)), holdTimer_(new QTimer(this)) {
    ui_->setupUi(this);
    logPane_ = new LogPane(ui_->Memo1, this);

    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setTimerType(Qt::PreciseTimer);
    Timer1_->setInterval(cWatchdogTick);
    Timer2_->setObjectName(QStringLiteral("Timer2"));
    Timer2_->setTimerType(Qt::PreciseTimer);
    Timer2_->setInterval(40);

    ComPort1_->setObjectName(QStringLiteral("ComPort1"));
    holdTimer_->setSingleShot(true);
    holdTimer_->setInterval(cAnswerHold);

    connectHandlers();
    connectLink();
    connectContent();
    FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::connectHandlers() {
    const auto onClick = [this](QAbstractButton* button, void (TMainForm::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    onClick(ui_->btnClearMemo, &TMainForm::btnClearMemoClick);
    onClick(ui_->btnOpenClose, &TMainForm::btnOpenCloseClick);
    onClick(ui_->btnSet9600, &TMainForm::btnSet9600Click);
    onClick(ui_->btnSetHiSpeed, &TMainForm::btnSetHiSpeedClick);
    onClick(ui_->btnTestConnection, &TMainForm::btnTestConnectionClick);
    onClick(ui_->btnRestart, &TMainForm::btnRestartClick);
    onClick(ui_->btnClearScreen, &TMainForm::btnClearScreenClick);
    onClick(ui_->btnUstaw, &TMainForm::btnUstawClick);
    onClick(ui_->btnPobierz, &TMainForm::btnPobierzClick);
    onClick(ui_->BitBtn2, &TMainForm::BitBtn2Click);
    onClick(ui_->BitBtn1, &TMainForm::BitBtn1Click);
    onClick(ui_->btnAutoRun, &TMainForm::btnAutoRunClick);
    onClick(ui_->btnFlash, &TMainForm::btnFlashClick);
    connect(ui_->cbAutoResend, &QAbstractButton::toggled, this, &TMainForm::cbAutoResendClick);
    connect(Timer1_, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    connect(Timer2_, &QTimer::timeout, this, &TMainForm::Timer2Timer);
}

void TMainForm::connectLink() {
    serial::bindPortNameBox(ui_->cbComName, ComPort1_);
    serial::bindSpeedBox(ui_->cbComSpeed, ComPort1_);
    serial::followSimulatorDisplay(ComPort1_, this, ui_->Memo1);
    connect(ComPort1_, &serial::SerialPort::rxChar, this, &TMainForm::ComPort1RxChar);
    connect(ComPort1_, &serial::SerialPort::portLost, this, &TMainForm::onPortLost);
    connect(ComPort1_, &serial::SerialPort::closed, holdTimer_, &QTimer::stop);
    connect(holdTimer_, &QTimer::timeout, this, &TMainForm::holdRanOut);
}

void TMainForm::FormCreate() {
    receiver_.reset();
    ui_->lStat->setText(cWaitingForYou);
    ui_->cbAuto->setChecked(ui_->seJasnosc->value() == 0);
    Init_StatycznyText();
    Init_DynamicznyText();
}

void TMainForm::log(const QString& line) {
    logPane_->append(line);
}

void TMainForm::btnClearMemoClick() {
    logPane_->clear();
}

} // namespace vantrel
