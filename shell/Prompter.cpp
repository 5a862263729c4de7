/*
 * Keeps one process-wide pointer to the installed prompter and implements the default one with
 * Qt's modal boxes and file dialogs. prompter() reads the pointer on each call and falls back to
 * the dialogs while it is null. PrompterScope swaps the pointer and later puts back the value it
 * found.
 */
#include "Prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace vantrel {

namespace {

// Returns a reference, so that a scope can assign through it; null means none is installed.
Prompter*& installed() {
    static Prompter* current = nullptr;
    return current;
}

QWidget* boxParent() {
    return QApplication::activeWindow();
}

QString title() {
    return QApplication::applicationDisplayName();
}

} // namespace

Prompter& prompter() {
    static DialogPrompter dialogs;
    Prompter* current = installed();
    return current ? *current : dialogs;
}

PrompterScope::PrompterScope(Prompter& prompterToInstall) : previous_(installed()) {
    installed() = &prompterToInstall;
}

// Nested scopes must end in the reverse order of their making, or an outdated pointer is put back.
PrompterScope::~PrompterScope() {
    installed() = previous_;
}

void DialogPrompter::message(const QString& text) {
    QMessageBox::about(boxParent(), title(), text);
}

void DialogPrompter::information(const QString& text) {
    QMessageBox::information(boxParent(), title(), text);
}

void DialogPrompter::error(const QString& text) {
    QMessageBox::critical(boxParent(), title(), text);
}

// No is the default button, so a stray Enter does not confirm.
bool DialogPrompter::confirm(const QString& text) {
    return QMessageBox::question(boxParent(), title(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> DialogPrompter::openFile(const OpenFileRequest& request) {
    QFileDialog dialog(boxParent(), title(), request.fileName, qtFileFilter(request.filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt wants the bare extension: "*.PKS" becomes "PKS". remove() edits in place, hence the copy.
    QString suffix = request.defaultSuffix;
    dialog.setDefaultSuffix(suffix.remove(QStringLiteral("*.")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

std::optional<QString> DialogPrompter::saveFile(const SaveFileRequest& request) {
    QFileDialog dialog(boxParent(), title(), request.fileName, qtFileFilter(request.filter));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's option is the negative one, so the request's flag is inverted.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.askBeforeReplacing);
    QString suffix = request.defaultSuffix;
    dialog.setDefaultSuffix(suffix.remove(QStringLiteral("*.")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

// Texts and patterns alternate, so even parts are kept: "Text (*.txt)|*.txt|All (*)|*" gives "Text
// (*.txt);;All (*)".
QString qtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        filters << parts[i];
    return filters.join(QStringLiteral(";;"));
}

} // namespace vantrel
