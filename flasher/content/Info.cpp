// Brightness and version answers (the senders and buttons are in the link).
#include "Info.h"

#include "MainUnit.h"
#include "ui_MainForm.h"

namespace vantrel {

QString versionText(std::uint32_t wersja, std::uint8_t wersjaPcb) {
    return QStringLiteral("Wersja firmware %1.%2. Wersja sprzętowa %3.00")
        .arg(wersja / 100)
        .arg(wersja % 100, 2, 10, QLatin1Char('0'))
        .arg(wersjaPcb);
}

void TMainForm::fcmd_getJasnosc() {
    takeAnswer(unit_->GetCommand);
    // The spin box brings values above 15 down to 15.
    ui_->seJasnosc->setValue(unit_->GetCommand.Jasnosc);
    ui_->cbAuto->setChecked(ui_->seJasnosc->value() == 0);
    log(QStringLiteral("cmd_getJasnosc"));
}

void TMainForm::fcmd_GetVersion() {
    takeAnswer(unit_->GetVersion);
    ui_->lVersion->setText(versionText(unit_->GetVersion.Wersja, unit_->GetVersion.WersjaPCB));
    log(QStringLiteral("cmd_getVersion"));
}

} // namespace vantrel
