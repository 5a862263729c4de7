#include "MainUnit.h"

#include "LogPane.h"
#include "PortComboBinding.h"
#include "PortReturnFollower.h"
#include "SerialPort.h"
#include "SimulatorDisplay.h"
#include "ui_MainForm.h"

#include <QTimer>

namespace vantrel {

namespace {

// Sizes the font of a few widgets in pixels, as the rest of the window is sized. Set on the
// widgets rather than through a style sheet of their own, so that none of them is restyled apart
// from the window when it is built.
void setFontPixels(std::initializer_list<QWidget*> widgets, int pixels, bool bold = false) {
    for (QWidget* widget : widgets) {
        QFont font = widget->font();
        font.setPixelSize(pixels);
        font.setBold(bold);
        widget->setFont(font);
    }
}

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::MainForm>()),
      unit_(std::make_unique<MainUnitData>()), Timer1_(new QTimer(this)), Timer2_(new QTimer(this)),
      ComPort1_(new serial::SerialPort(this)), session_(*unit_, {.searchResends = cMaxAutoResends}),
      wakeTimer_(new QTimer(this)) {
    ui_->setupUi(this);
    // The text pages' entry fields and send buttons read large; the status line a little less.
    setFontPixels({ui_->sestX, ui_->sestY, ui_->est, ui_->btnCbstSend, ui_->sedL, ui_->sedT,
                   ui_->sedW, ui_->sedH, ui_->sedHoriz, ui_->sedVert, ui_->esd, ui_->btnCbsdSend},
                  24);
    setFontPixels({ui_->cbad}, 24, true);
    setFontPixels({ui_->lStat}, 16);
    logPane_ = new LogPane(ui_->Memo1, this);
    logPane_->offerMeanings();

    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setTimerType(Qt::PreciseTimer);
    Timer1_->setInterval(cWatchdogTick);
    Timer2_->setObjectName(QStringLiteral("Timer2"));
    Timer2_->setTimerType(Qt::PreciseTimer);
    Timer2_->setInterval(40);

    ComPort1_->setObjectName(QStringLiteral("ComPort1"));
    wakeTimer_->setSingleShot(true);

    connectHandlers();
    connectLink();
    connectContent();
    FormCreate();
    setupKeyboard();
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
    serial::PortComboFollower* list = serial::bindPortNameBox(ui_->cbComName, ComPort1_);
    // A device that went away from under the open port and comes back under its name: the port
    // is offered again, or opened at once when the user ticked so.
    portReturn_ = new serial::PortReturnFollower(
        list, ui_->cbComName, ComPort1_, ui_->cbReopen,
        [](const QString& name) {
            return prompter().confirm(tr("Urządzenie portu %1 jest znowu podłączone. Otworzyć port "
                                         "ponownie z tymi samymi ustawieniami?")
                                          .arg(name));
        },
        [this] {
            if (!ComPort1_->isOpen())
                btnOpenCloseClick();
        });
    serial::bindSpeedBox(ui_->cbComSpeed, ComPort1_);
    serial::followSimulatorDisplay(ComPort1_, this, ui_->Memo1);
    connect(ComPort1_, &serial::SerialPort::rxChar, this, &TMainForm::ComPort1RxChar);
    connect(ComPort1_, &serial::SerialPort::portLost, this, &TMainForm::onPortLost);
    connect(ComPort1_, &serial::SerialPort::closed, this, [this] {
        session_.portClosed();
        scheduleTimers();
    });
    connect(wakeTimer_, &QTimer::timeout, this, &TMainForm::wakeTimerRanOut);
}

void TMainForm::FormCreate() {
    ui_->lStat->setText(tr("Czekam na Twój ruch...."));
    ui_->cbAuto->setChecked(ui_->seJasnosc->value() == 0);
    Init_StatycznyText();
    Init_DynamicznyText();
}

void TMainForm::log(const QString& line) {
    logPane_->append(line);
}

void TMainForm::logFrame(const std::string& line, std::span<const std::uint8_t> frame,
                         FrameDirection direction) {
    if (!logPane_->showsMeanings())
        return log(QString::fromStdString(line));
    logPane_->append(QString::fromStdString(line),
                     QString::fromStdString(describeFrame(frame, direction)));
}

void TMainForm::btnClearMemoClick() {
    logPane_->clear();
}

} // namespace vantrel
