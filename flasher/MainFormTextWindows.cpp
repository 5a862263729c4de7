// The text-window sheet: eight windows edited one at a time, every edit kept in the chosen
// window's slot, one window sent on "Wyślij".
#include "Build.h"
#include "MainFormBoxes.h"
#include "MainUnit.h"
#include "Raster.h"
#include "StaticText.h"
#include "TextWindows.h"
#include "ui_MainForm.h"

#include <QSignalBlocker>

namespace vantrel {

namespace {

template <class Field> Field narrow(int value) {
    return static_cast<Field>(value);
}

} // namespace

// While no window is chosen, an edit lands in the spare slot and never in a window.
tWindowTextFrame& TMainForm::chosenWindow() {
    return unit_->WindowTextFrames(chosenEntry(ui_->cbad));
}

void TMainForm::connectTextWindows() {
    connect(ui_->cbad, &QComboBox::currentTextChanged, this, &TMainForm::cbadChange);
    connect(ui_->cbsdt, &QComboBox::currentIndexChanged, this,
            [this](int index) { chosenWindow().Colors.Color = narrow<std::uint32_t>(index); });
    connect(ui_->cbsdb, &QComboBox::currentIndexChanged, this,
            [this](int index) { chosenWindow().Colors.ColorBack = narrow<std::uint32_t>(index); });
    connect(ui_->cbsd, &QComboBox::currentTextChanged, this, [this] {
        sdFont_ = fontCodeFor(chosenEntry(ui_->cbsd), sdFont_);
        chosenWindow().Layout.Font = sdFont_;
    });
    // The slot is a packed record: its fields are written by name, never through a reference or
    // a member pointer, which would assume an alignment they do not have.
    const auto store = [this](QSpinBox* box, auto set) {
        connect(box, &QSpinBox::valueChanged, this,
                [this, set](int value) { set(chosenWindow(), value); });
    };
    store(ui_->sedL, [](tWindowTextFrame& w, int v) { w.Layout.Left = narrow<std::int16_t>(v); });
    store(ui_->sedT, [](tWindowTextFrame& w, int v) { w.Layout.Top = narrow<std::int16_t>(v); });
    store(ui_->sedW, [](tWindowTextFrame& w, int v) { w.Layout.Width = narrow<std::int16_t>(v); });
    store(ui_->sedH, [](tWindowTextFrame& w, int v) { w.Layout.Height = narrow<std::int16_t>(v); });
    store(ui_->sedHoriz,
          [](tWindowTextFrame& w, int v) { w.Layout.StepHoriz = narrow<std::int8_t>(v); });
    store(ui_->sedVert,
          [](tWindowTextFrame& w, int v) { w.Layout.StepVert = narrow<std::int8_t>(v); });
    connect(ui_->esd, &QLineEdit::textChanged, this, [this](const QString& text) {
        storeWindowText(chosenWindow(), text.toStdU16String());
    });
    connect(ui_->btnCbsdSend, &QAbstractButton::clicked, this, &TMainForm::btnCbsdSendClick);
}

void TMainForm::Init_DynamicznyText() {
    fillColourBox(ui_->cbsdt, cColourRed);
    fillColourBox(ui_->cbsdb, cColourBlack);
    showColour(ui_->cbsdt, raster::colourOf(cColourRed));
    showColour(ui_->cbsdb, raster::colourOf(cColourBlack));
    fillFontBox(ui_->cbsd);
    for (QSpinBox* box : {ui_->sedL, ui_->sedW, ui_->sedT, ui_->sedH, ui_->sedHoriz, ui_->sedVert})
        box->setAlignment(Qt::AlignCenter);
    ui_->esd->setAlignment(Qt::AlignCenter);
    {
        const QSignalBlocker quiet(ui_->cbad);
        ui_->cbad->clear();
        for (std::size_t k = 1; k <= cTextWindowCount; ++k)
            ui_->cbad->addItem(QString::number(k));
        ui_->cbad->setCurrentIndex(0);
    }
    unit_->WindowTextFrames(-1) = tWindowTextFrame{};
    for (int k = 1; k <= static_cast<int>(cTextWindowCount); ++k)
        unit_->WindowTextFrames(k - 1) = initialWindow(k);
    cbadChange();
}

void TMainForm::cbadChange() {
    int index = chosenEntry(ui_->cbad);
    if (index < 0) {
        // A typed number that names no window shows window "1".
        const QSignalBlocker quiet(ui_->cbad);
        ui_->cbad->setCurrentIndex(0);
        ui_->cbad->setEditText(ui_->cbad->itemText(0));
        index = 0;
    }
    loadWindow(unit_->WindowTextFrames(index));
}

// Loading shows the slot as it is: the store handlers stay quiet meanwhile.
void TMainForm::loadWindow(const tWindowTextFrame& slot) {
    const QSignalBlocker q1(ui_->cbsdt), q2(ui_->cbsdb), q3(ui_->cbsd), q4(ui_->sedL),
        q5(ui_->sedT), q6(ui_->sedW), q7(ui_->sedH), q8(ui_->sedHoriz), q9(ui_->sedVert),
        q10(ui_->esd);
    ui_->cbsdt->setCurrentIndex(static_cast<int>(slot.Colors.Color));
    ui_->cbsdb->setCurrentIndex(static_cast<int>(slot.Colors.ColorBack));
    ui_->cbsd->setCurrentIndex(slot.Layout.Font);
    sdFont_ = slot.Layout.Font;
    ui_->sedL->setValue(slot.Layout.Left);
    ui_->sedT->setValue(slot.Layout.Top);
    ui_->sedW->setValue(slot.Layout.Width);
    ui_->sedH->setValue(slot.Layout.Height);
    ui_->sedHoriz->setValue(slot.Layout.StepHoriz);
    ui_->sedVert->setValue(slot.Layout.StepVert);
    ui_->esd->setText(QString::fromStdU16String(windowText(slot)));
}

void TMainForm::btnCbsdSendClick() {
    const int index = chosenEntry(ui_->cbad);
    if (index < 0)
        return;
    const tWindowTextFrame& slot = unit_->WindowTextFrames(index);
    // Size and text both come from the slot, so they agree whatever the 8-bit form kept.
    const Bytes frame = textWindowFrame(windowFields(slot, static_cast<std::uint16_t>(index)),
                                        frameText(windowText(slot)));
    unit_->SendTextFrame = recordFrom<tSendTextFrame>(frame);
    send_cmd_putTextFrame(frame);
}

void TMainForm::ShowStruct_SendTextFrame() {
    for (const std::string& line : textWindowDump())
        log(QString::fromStdString(line));
}

} // namespace vantrel
