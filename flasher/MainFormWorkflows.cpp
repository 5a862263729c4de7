// The tab "Aktualizacja": choosing a graphics image or a firmware file, placing it in the image
// and starting its transfer.
#include "MainUnit.h"
#include "ui_MainForm.h"

#include <QFile>

namespace vantrel {

namespace {

// Linux names files as it likes; the dialog must offer flash.pks as well as FLASH.PKS. The
// patterns are no text to translate: only the kind of file before them is.
#ifdef Q_OS_WIN
const QString cGraphicsPatterns = QStringLiteral(" (*.PKS)|*.PKS");
const QString cFirmwarePatterns = QStringLiteral(" (*.BIN)|*.BIN");
#else
const QString cGraphicsPatterns = QStringLiteral(" (*.PKS *.pks)|*.PKS;*.pks");
const QString cFirmwarePatterns = QStringLiteral(" (*.BIN *.bin)|*.BIN;*.bin");
#endif

} // namespace

void TMainForm::suggestHighSpeed() {
    if (ui_->cbComSpeed->currentText() == QString::number(cBaud9600))
        prompter().information(tr("Proponuję przełączyć prędkość na 115200."));
}

void TMainForm::btnAutoRunClick() {
    suggestHighSpeed();
    OpenDialog1_.filter = tr("Plik Vantrel Flash") + cGraphicsPatterns;
    OpenDialog1_.defaultSuffix = QStringLiteral("*.PKS");
    FlashingGFX();
}

void TMainForm::btnFlashClick() {
    suggestHighSpeed();
    OpenDialog1_.filter = tr("Plik Firmware Vantrel") + cFirmwarePatterns;
    OpenDialog1_.defaultSuffix = QStringLiteral("*.BIN");
    OpenDialog1_.fileName = QStringLiteral("VantrelRS_firmware.bin");
    UpgreadeFlash();
}

bool TMainForm::LoadFlash(UpdateKind kind) {
    const std::optional<QString> name = prompter().openFile(OpenDialog1_);
    if (!name)
        return false;
    OpenDialog1_.fileName = *name;
    return LoadFromFile(*name, kind);
}

bool TMainForm::LoadFromFile(const QString& name, UpdateKind kind) {
#ifdef Q_OS_WIN
    const std::filesystem::path path = name.toStdWString();
#else
    const std::filesystem::path path = QFile::encodeName(name).toStdString();
#endif
    loaded_ = readUpdateFile(path, readLimit(kind));
    if (loaded_.error.empty())
        return true;
    prompter().error(QString::fromStdString(unreadableFileText(name.toStdString(), loaded_.error)));
    return false;
}

// A file that cannot be sent is refused as soon as it is chosen, before the question.
bool TMainForm::refusedFile(UpdateKind kind) {
    const auto refused = updateFileRefusal(kind, OpenDialog1_.fileName.toStdString(), loaded_);
    if (!refused)
        return false;
    loaded_ = {};
    prompter().error(QString::fromStdString(refused->text));
    return true;
}

void TMainForm::FlashingGFX() {
    if (!LoadFlash(UpdateKind::Graphics) || refusedFile(UpdateKind::Graphics))
        return;
    const std::string name = OpenDialog1_.fileName.toStdString();
    for (const std::string& note : graphicsNotes(name, loaded_))
        log(QString::fromStdString(note));
    if (!prompter().confirm(
            tr("Zaraz zacznie się proces aktualizowania danych graficznych. Nie będzie można go "
               "przerwać. Czy mam kontynuować?")))
        return;
    const auto range = std::get<PageRange>(placeGraphics(name, loaded_, unit_->FileFlash()));
    loaded_ = {}; // the image holds it now
    startTransfer(UpdateKind::Graphics, range);
}

void TMainForm::UpgreadeFlash() {
    if (!LoadFlash(UpdateKind::Firmware) || refusedFile(UpdateKind::Firmware))
        return;
    if (!prompter().confirm(tr("Zaraz zacznie się proces upgreade firmware CPU. Nie będzie można "
                               "go przerwać. Czy mam kontynuować?")))
        return;
    const Placement placed = placeFirmware(OpenDialog1_.fileName.toStdString(), loaded_,
                                           unit_->FileFlash(), unit_->flashrec);
    loaded_ = {};
    startTransfer(UpdateKind::Firmware, std::get<PageRange>(placed));
}

} // namespace vantrel
