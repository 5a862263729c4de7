// The animated static-text sender: the frame clock, the rate display, the counter format and
// the clear-screen button.
#include "FormComPort.h"

#include "Build.h"
#include "LogPane.h"
#include "SerialPort.h"
#include "ui_FormComPort.h"

#include <QTimer>

#include <utility>

namespace vantrel {

namespace {

// The controller's fonts by size, and how many of each size: "Czcionka 8x8 1" ... "Czcionka 64x64
// 2".
constexpr std::pair<const char*, int> cFontSizes[] = {
    {"8x8", 8}, {"16x16", 4}, {"32x32", 2}, {"64x64", 2}};
constexpr int cFirstInterval = 40;
constexpr int cRateDisplayMs = 1000;
constexpr int cLastRate = 60;
constexpr int cLongestPrecision = 15;

QByteArray asBytes(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

} // namespace

void TFormComPort::setupSender() {
    // Text typed into the boxes is read as it stands; Enter must not grow their lists.
    for (auto* box : {ui_->cbAnimatingReal, ui_->cbst, ui_->cbFormat})
        box->setInsertPolicy(QComboBox::NoInsert);
    // The format is read as typed at every tick: a completion would send frames with a format the
    // user never chose ("%" completed to "%.1d").
    ui_->cbFormat->setCompleter(nullptr);
    for (int rate = 1; rate <= cLastRate; ++rate)
        ui_->cbAnimatingReal->addItem(QString::number(rate));
    ui_->cbAnimatingReal->setCurrentIndex(-1);
    ui_->cbAnimatingReal->setEditText(QStringLiteral("25"));
    for (const auto& [size, count] : cFontSizes)
        for (int n = 1; n <= count; ++n)
            ui_->cbst->addItem(tr("Czcionka %1 %2").arg(QLatin1String(size)).arg(n));
    ui_->cbst->setCurrentIndex(0);
    for (int digits = 1; digits <= cLongestPrecision; ++digits)
        ui_->cbFormat->addItem(QStringLiteral("%.%1d").arg(digits));
    ui_->cbFormat->addItem(QString());
    ui_->cbFormat->setCurrentIndex(0);

    // A precise timer: the coarse one may be 5 % late on each tick, which the rate shows.
    Timer1_->setTimerType(Qt::PreciseTimer);
    Timer1_->setInterval(cFirstInterval);
    Timer2_->setInterval(cRateDisplayMs);
    connect(Timer1_, &QTimer::timeout, this, &TFormComPort::Timer1Timer);
    connect(Timer2_, &QTimer::timeout, this, &TFormComPort::Timer2Timer);
    Timer2_->start();

    connect(ui_->cbAnimateReal, &QCheckBox::toggled, this, &TFormComPort::cbAnimateRealClick);
    connect(ui_->cbAnimatingReal, &QComboBox::currentIndexChanged, this,
            &TFormComPort::cbAnimatingRealChange);
    connect(ui_->cbAnimatingReal, &QComboBox::editTextChanged, this,
            &TFormComPort::cbAnimatingRealChange);
    connect(ui_->cbPrzesuwaj, &QCheckBox::toggled, this, [this] { anim_.posX = demo::cRestPosX; });
    connect(ui_->cbOdliczaj, &QCheckBox::toggled, this, &TFormComPort::cbOdliczajClick);
    connect(ui_->cbFormat, &QComboBox::activated, this, [this] { anim_.counter = 0; });
    connect(ui_->cbFormat, &QComboBox::editTextChanged, this, &TFormComPort::cbFormatTextChanged);
    connect(ui_->btnClearScreen, &QPushButton::clicked, this, &TFormComPort::send_cmd_FillScreen);
}

void TFormComPort::cbAnimateRealClick() {
    anim_.posX = 0;
    if (ui_->cbAnimateReal->isChecked())
        Timer1_->start();
    else
        Timer1_->stop();
}

void TFormComPort::cbAnimatingRealChange() {
    // Text typed by hand counts as no entry chosen, whatever it says.
    const int index = ui_->cbAnimatingReal->currentText() ==
                              ui_->cbAnimatingReal->itemText(ui_->cbAnimatingReal->currentIndex())
                          ? ui_->cbAnimatingReal->currentIndex()
                          : -1;
    Timer1_->setInterval(demo::frameIntervalMs(index));
}

void TFormComPort::cbOdliczajClick() {
    anim_.counter = 0;
    if (ui_->cbOdliczaj->isChecked())
        return;
    if (const auto userText = demo::countingStopped(anim_, ui_->est->text().toStdU16String()))
        ui_->est->setText(QString::fromStdU16String(*userText));
}

void TFormComPort::cbFormatTextChanged() {
    const auto problem = demo::checkCounterFormat(ui_->cbFormat->currentText().toStdU16String());
    ui_->lFormatProblem->setText(
        problem.message.empty()
            ? QString()
            : tr("Format licznika odrzucony: %1.").arg(QString::fromStdString(problem.message)));
}

demo::TickInput TFormComPort::tickInput() const {
    demo::TickInput input;
    input.text = ui_->est->text().toStdU16String();
    input.format = ui_->cbFormat->currentText().toStdU16String();
    input.move = ui_->cbPrzesuwaj->isChecked();
    input.count = ui_->cbOdliczaj->isChecked();
    input.y = ui_->sestY->value();
    input.fontIndex = ui_->cbst->currentIndex();
    // A line slower than the clock sends only when the previous frame has left.
    input.portBusy = ComPort_->sending();
    return input;
}

void TFormComPort::Timer1Timer() {
    terminalLines_.tick();
    const auto result = demo::tick(anim_, tickInput());
    if (result.newText)
        ui_->est->setText(QString::fromStdU16String(*result.newText));
    ui_->lPosX->setText(QString::fromStdString(demo::posXCaption(anim_.posX)));
    if (!result.frame.empty() && send_cmd_putText(result.frame))
        ++anim_.sent;
}

void TFormComPort::Timer2Timer() {
    ui_->Label1->setText(QString::fromStdString(demo::rateCaption(anim_.ticks, anim_.sent)));
    anim_.ticks = 0;
    anim_.sent = 0;
}

bool TFormComPort::send_cmd_putText(const Bytes& frame) {
    const Bytes sent = withChecksum(frame);
    if (!IfOpenPort())
        return false;
    if (!writeToPort(asBytes(sent)))
        return false;
    logPane_->append(QString::fromStdString(demo::traceLine(sent)));
    return true;
}

void TFormComPort::send_cmd_FillScreen() {
    send_cmd_putText(clearScreenFrame());
}

} // namespace vantrel
