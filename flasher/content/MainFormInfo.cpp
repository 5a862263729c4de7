// The window's brightness and version answers (their senders and buttons are in the link).
#include "Information.h"
#include "MainUnit.h"
#include "ui_MainForm.h"

namespace vantrel {

void TMainForm::fcmd_getJasnosc() {
    takeAnswer(unit_->GetCommand);
    // The spin box brings values above 15 down to 15.
    ui_->seJasnosc->setValue(unit_->GetCommand.Jasnosc);
    ui_->cbAuto->setChecked(ui_->seJasnosc->value() == 0);
    log(QStringLiteral("cmd_getJasnosc"));
}

void TMainForm::fcmd_GetVersion() {
    takeAnswer(unit_->GetVersion);
    ui_->lVersion->setText(
        QString::fromStdString(versionText(unit_->GetVersion.Wersja, unit_->GetVersion.WersjaPCB)));
    log(QStringLiteral("cmd_getVersion"));
}

} // namespace vantrel
