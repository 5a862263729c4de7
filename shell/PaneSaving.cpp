/*
 * Adds a save entry to a text pane's context menu and writes the text to a file. An event filter
 * on the viewport builds a new menu for each request, and its save entry runs savePaneText(). That
 * hands saveTextToFile() a function that flushes the pending lines and then reads the pane, so the
 * text includes what arrived while the file dialog was open. A failed write comes back as a reason
 * and ends in one error box.
 */
#include "PaneSaving.h"

#include "Prompter.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSaveFile>

namespace vantrel {

namespace {

// A disabled pane is not to be edited: its menu copies and selects, nothing else.
void keepOnlyReading(QMenu* menu) {
    // The object names Qt gives its standard actions. This runs before the owner's entries and the
    // save are added, so those stay enabled.
    const QStringList reading = {QStringLiteral("edit-copy"), QStringLiteral("select-all")};
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && !reading.contains(action->objectName()))
            action->setEnabled(false);
}

// Watches the pane's viewport: the context menu event reaches a filter even while the pane is
// disabled, when the pane itself would drop it.
class SaveOffer : public QObject {
public:
    SaveOffer(QPlainTextEdit* pane, QObject* owner, std::function<void()> flushPending,
              std::function<QList<QAction*>()> entries)
        : QObject(owner), pane_(pane), flushPending_(std::move(flushPending)),
          entries_(std::move(entries)) {
        pane_->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The type first: the viewport also gets events while the pane is being destroyed,
        // when the pane must not be asked anything.
        if (event->type() != QEvent::ContextMenu || watched != pane_->viewport())
            return QObject::eventFilter(watched, event);
        const auto* request = static_cast<QContextMenuEvent*>(event);
        showMenu(request->pos(), request->globalPos());
        // Consumed here, or the pane would open its own standard menu as well.
        return true;
    }

private:
    void showMenu(const QPoint& pos, const QPoint& globalPos) {
        QMenu* menu = pane_->createStandardContextMenu(pos);
        // The caller owns the standard menu, and popup() returns at once, so the menu has to
        // delete itself on closing.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (!pane_->isEnabled())
            keepOnlyReading(menu);
        menu->addSeparator();
        if (const QList<QAction*> entries = entries_ ? entries_() : QList<QAction*>();
            !entries.isEmpty()) {
            menu->addActions(entries);
            menu->addSeparator();
        }
        QAction* save =
            menu->addAction(QCoreApplication::translate("vantrel::PaneSaving", cSaveToFileText));
        // The pane is the connection's context, so the lambda cannot run once the pane is gone.
        connect(save, &QAction::triggered, pane_,
                [pane = pane_, flush = flushPending_] { savePaneText(pane, flush); });
        menu->popup(globalPos);
    }

    QPlainTextEdit* pane_;
    std::function<void()> flushPending_;
    std::function<QList<QAction*>()> entries_;
};

} // namespace

void offerSaveToFile(QPlainTextEdit* pane, QObject* owner, std::function<void()> flushPending,
                     std::function<QList<QAction*>()> entries) {
    // No pointer is kept: the owner, as QObject parent, deletes the filter.
    new SaveOffer(pane, owner, std::move(flushPending), std::move(entries));
}

void savePaneText(QPlainTextEdit* pane, const std::function<void()>& flushPending) {
    // Holding flushPending by reference works because saveTextToFile() calls the function before
    // it returns.
    saveTextToFile([pane, &flushPending] {
        if (flushPending)
            flushPending();
        return pane->toPlainText();
    });
}

void saveTextToFile(const std::function<QString()>& text) {
    const auto path = prompter().saveFile(
        {QCoreApplication::translate("vantrel::PaneSaving", "Plik tekstowy") +
             QStringLiteral(" (*.txt)|*.txt|") +
             QCoreApplication::translate("vantrel::PaneSaving", "Wszystkie pliki") +
             QStringLiteral(" (*)|*"),
         QStringLiteral("*.txt"), QStringLiteral("log.txt")});
    if (!path)
        return;
    if (const auto reason = writeTextFile(*path, text()))
        prompter().error(saveFailedText(*path, *reason));
}

std::optional<QString> writeTextFile(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = text.toUtf8();
    // A short count or -1 is a failure; the reason is read before cancelWriting() can change the
    // file's state.
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    // Until here the bytes are in a temporary file; commit() puts it in place of the target and
    // can fail too.
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

QString saveFailedText(const QString& path, const QString& reason) {
    // One arg() call fills both places, so a "%2" within the path is not taken for the reason's.
    return QCoreApplication::translate("vantrel::PaneSaving", "Nie można zapisać pliku %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace vantrel
