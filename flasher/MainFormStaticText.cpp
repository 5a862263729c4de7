// The static-text sheet: colours, font and position, the magnified preview, sending and the
// animation that runs the text across the display.
#include "Build.h"
#include "MainFormBoxes.h"
#include "MainUnit.h"
#include "Raster.h"
#include "SerialPort.h"
#include "StaticText.h"
#include "ui_MainForm.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>
#include <QTimer>

#include <utility>

namespace vantrel {

namespace {

QStringList fontNames() {
    QStringList list;
    const auto group = [&list](int size, int count) {
        for (int i = 1; i <= count; ++i)
            list << TMainForm::tr("Czcionka %1x%1 %2").arg(size).arg(i);
    };
    group(8, 8);
    group(16, 4);
    group(32, 2);
    group(64, 2);
    return list;
}

} // namespace

// The box shows the colour chosen: the programs' style (SlateStyle) gives a box with the property
// "shownColour" that colour as its ground and its name in white; the open list keeps the window's
// colours. Polished again, the box takes the palette of its new ground.
void showColour(QComboBox* box, const QColor& colour) {
    box->setProperty("shownColour", colour.name());
    box->style()->unpolish(box);
    box->style()->polish(box);
}

int chosenEntry(const QComboBox* box) {
    return box->findText(box->currentText(), Qt::MatchExactly);
}

void fillColourBox(QComboBox* box, std::uint32_t chosen) {
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItem(TMainForm::tr("Czarny"), raster::colourOf(cColourBlack));
    box->addItem(TMainForm::tr("Czerwony"), raster::colourOf(cColourRed));
    for (int i = 0; i < box->count(); ++i)
        box->setItemData(i, raster::colourOf(static_cast<std::uint32_t>(i)), Qt::DecorationRole);
    box->setCurrentIndex(static_cast<int>(chosen));
}

void fillFontBox(QComboBox* box) {
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(fontNames());
    box->setCurrentIndex(0);
}

void TMainForm::connectContent() {
    connect(ui_->cbstt, &QComboBox::currentIndexChanged, this, &TMainForm::cbsttChange);
    connect(ui_->cbstb, &QComboBox::currentIndexChanged, this, &TMainForm::cbstbChange);
    connect(ui_->cbst, &QComboBox::currentTextChanged, this, &TMainForm::cbstChange);
    connect(ui_->sestX, &QSpinBox::valueChanged, this, &TMainForm::RepaintStImage);
    connect(ui_->sestY, &QSpinBox::valueChanged, this, &TMainForm::RepaintStImage);
    connect(ui_->est, &QLineEdit::textChanged, this, &TMainForm::RepaintStImage);
    connect(ui_->btnCbstSend, &QAbstractButton::clicked, this, &TMainForm::btnCbstSendClick);
    connect(ui_->cbAnimate, &QAbstractButton::clicked, this, &TMainForm::cbAnimateClick);
    connect(ui_->cbAnimating, &QComboBox::currentTextChanged, this, &TMainForm::cbAnimatingChange);
    connect(ui_->btshowStruc, &QAbstractButton::clicked, this, &TMainForm::btshowStrucClick);
    connect(ui_->seJasnosc, &QSpinBox::valueChanged, this, &TMainForm::seJasnoscChange);
    connect(ui_->cbAuto, &QAbstractButton::toggled, this, &TMainForm::cbAutoClick);
    connect(ui_->btnSendLogo, &QAbstractButton::clicked, this, &TMainForm::btnSendLogoClick);
    ui_->stImage->installEventFilter(this);
    connectTextWindows();
}

void TMainForm::Init_StatycznyText() {
    fillColourBox(ui_->cbstt, cColourRed);
    fillColourBox(ui_->cbstb, cColourBlack);
    stPen_ = raster::colourOf(cColourRed);
    stFill_ = raster::colourOf(cColourBlack);
    showColour(ui_->cbstt, stPen_);
    showColour(ui_->cbstb, stFill_);
    fillFontBox(ui_->cbst);
    stFont_ = 0;
    {
        const QSignalBlocker quiet(ui_->cbAnimating);
        ui_->cbAnimating->clear();
        for (int rate = 1; rate <= cRateCount; ++rate)
            ui_->cbAnimating->addItem(QString::number(rate));
        ui_->cbAnimating->setCurrentIndex(cRateCount - 1);
    }
    // The label shows our own sharp magnification, never a smoothed one of its own.
    ui_->stImage->setScaledContents(false);
    ui_->stImage->setFixedSize(cDisplayWidth * cPreviewScale, cDisplayHeight * cPreviewScale);
    ui_->sestX->setAlignment(Qt::AlignCenter);
    ui_->sestY->setAlignment(Qt::AlignCenter);
    ui_->est->setAlignment(Qt::AlignCenter);
    RepaintStImage();
}

// Drawn as the controller will draw it: the text that reaches it, in the colours chosen.
QImage TMainForm::previewPicture() const {
    const QString shown = QString::fromStdU16String(shownText(ui_->est->text().toStdU16String()));
    return raster::textRaster(shown, QPoint(ui_->sestX->value(), ui_->sestY->value()), stFont_,
                              stPen_, stFill_);
}

// A hidden preview is drawn once its sheet shows, so that its fonts need not load at start.
void TMainForm::RepaintStImage() {
    stPictureStale_ = !ui_->stImage->isVisible();
    if (stPictureStale_)
        return;
    stPicture_ = previewPicture();
    ui_->stImage->setPixmap(QPixmap::fromImage(stPicture_.scaled(
        stPicture_.size() * cPreviewScale, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

const QImage& TMainForm::stPicture() {
    if (stPictureStale_)
        stPicture_ = previewPicture();
    return stPicture_;
}

void TMainForm::cbsttChange() {
    stPen_ = raster::colourOf(static_cast<std::uint32_t>(ui_->cbstt->currentIndex()));
    showColour(ui_->cbstt, stPen_);
    RepaintStImage();
}

void TMainForm::cbstbChange() {
    stFill_ = raster::colourOf(static_cast<std::uint32_t>(ui_->cbstb->currentIndex()));
    showColour(ui_->cbstb, stFill_);
    RepaintStImage();
}

void TMainForm::cbstChange() {
    stFont_ = fontCodeFor(chosenEntry(ui_->cbst), stFont_);
    RepaintStImage();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->stImage && event->type() == QEvent::MouseMove)
        stImageMouseMove(static_cast<QMouseEvent*>(event));
    if (watched == ui_->stImage && event->type() == QEvent::Show && stPictureStale_)
        RepaintStImage();
    return QWidget::eventFilter(watched, event);
}

void TMainForm::stImageMouseMove(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const auto modifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    const auto target = dragTarget(at.x(), at.y(), event->buttons() == Qt::LeftButton,
                                   (event->modifiers() & modifiers) != 0);
    if (!target)
        return;
    ui_->sestX->setValue(target->x);
    ui_->sestY->setValue(target->y);
    RepaintStImage();
}

void TMainForm::btnCbstSendClick() {
    const StaticTextFields fields{.color = static_cast<std::uint32_t>(ui_->cbstt->currentIndex()),
                                  .colorBack =
                                      static_cast<std::uint32_t>(ui_->cbstb->currentIndex()),
                                  .x = static_cast<std::int16_t>(ui_->sestX->value()),
                                  .y = static_cast<std::int16_t>(ui_->sestY->value()),
                                  .font = stFont_};
    const Bytes frame = staticTextFrame(fields, frameText(ui_->est->text().toStdU16String()));
    unit_->SendText = recordFrom<tSendText>(frame);
    send_cmd_putText(frame);
    if (ComPort1_->isOpen())
        animationPace_.sent(LinePace::Clock::now(), frame.size(),
                            static_cast<std::uint32_t>(ComPort1_->baudRate()));
}

void TMainForm::cbAnimateClick() {
    if (ui_->cbAnimate->isChecked())
        Timer2_->start();
    else
        Timer2_->stop();
}

void TMainForm::cbAnimatingChange() {
    Timer2_->setInterval(animationInterval(chosenEntry(ui_->cbAnimating),
                                           std::chrono::milliseconds(Timer2_->interval())));
}

// A tick while the line still carries the last frame sends nothing and leaves the text where it
// is: the port's queue, and the delay between window and display, stay at one frame. The next
// frame then goes out as soon as the line is free, so a slow line still runs at its own full rate.
void TMainForm::Timer2Timer() {
    const auto now = LinePace::Clock::now();
    if (!animationPace_.busy(now)) {
        animationStep();
        return;
    }
    ++skippedTicks_;
    if (std::exchange(catchUpPending_, true))
        return;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(animationPace_.freeIn(now));
    QTimer::singleShot(wait, Qt::PreciseTimer, this, &TMainForm::animationCatchUp);
}

void TMainForm::animationCatchUp() {
    catchUpPending_ = false;
    if (Timer2_->isActive() && !animationPace_.busy(LinePace::Clock::now()))
        animationStep();
}

void TMainForm::animationStep() {
    ui_->sestX->setValue(nextAnimationX(ui_->sestX->value()));
    btnCbstSendClick();
}

void TMainForm::ShowStruct_SendText() {
    for (const std::string& line : staticTextDump())
        log(QString::fromStdString(line));
}

void TMainForm::btshowStrucClick() {
    ShowStruct_SendText();
    ShowStruct_SendTextFrame();
}

} // namespace vantrel
