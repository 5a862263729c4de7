// Brightness with its automatic mode, the stored graphics, and the version answer (the senders
// and buttons for the plain commands are in the link).
#include "Build.h"
#include "Information.h"
#include "MainUnit.h"
#include "ui_MainForm.h"

namespace vantrel {

// The answers' records are filled by the session; the controls show them.
void TMainForm::fcmd_getJasnosc() {
    // The spin box brings values above 15 down to 15.
    ui_->seJasnosc->setValue(unit_->GetCommand.Jasnosc);
    seJasnoscChange();
}

void TMainForm::fcmd_GetVersion() {
    ui_->lVersion->setText(
        QString::fromStdString(versionText(unit_->GetVersion.Wersja, unit_->GetVersion.WersjaPCB)));
}

// The two controls follow each other; each change settles after one step, since setting a
// control to the state it already has raises no change.
void TMainForm::seJasnoscChange() {
    ui_->cbAuto->setChecked(isAutomaticBrightness(ui_->seJasnosc->value()));
}

void TMainForm::cbAutoClick() {
    if (ui_->cbAuto->isChecked())
        ui_->seJasnosc->setValue(0);
}

void TMainForm::btnSendLogoClick() {
    send_cmd_putLogo(graphicFrame(static_cast<std::uint8_t>(ui_->seLogo->value())));
}

} // namespace vantrel
