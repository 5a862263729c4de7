// Saving a text pane to a file, offered in the pane's context menu beside the standard entries.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QObject;
class QPlainTextEdit;
class QPoint;

namespace vantrel {

// The menu entry's text as written; the menu shows it in the program's language.
inline constexpr char cSaveToFileText[] =
    QT_TRANSLATE_NOOP("vantrel::PaneSaving", "Zapisz do pliku...");
inline const QString cSaveToFileCaption = QString::fromUtf8(cSaveToFileText);

// Gives pane's context menu "Zapisz do pliku...". flushPending runs before the text is read, for
// lines still on their way into the pane. The offer lasts as long as owner. The menu comes also
// while the pane is disabled (Demo's terminal while the port is closed): its text is still there
// to keep. entries gives the owner's own actions (the pane's toggles), asked each time the menu
// opens and shown above the save, enabled also on a disabled pane; the owner keeps them.
void offerSaveToFile(QPlainTextEdit* pane, QObject* owner, std::function<void()> flushPending = {},
                     std::function<QList<QAction*>()> entries = {});

// The save the menu runs: asks for a file, writes the pane's text, and shows one box if the
// writing failed. Cancelling writes nothing.
void savePaneText(QPlainTextEdit* pane, const std::function<void()>& flushPending);

// The same for a pane that makes its text on demand: text is asked once the file is chosen.
void saveTextToFile(const std::function<QString()>& text);

// Writes text as UTF-8, all or nothing: an existing file keeps its old bytes if anything fails.
// Gives the reason when it failed.
std::optional<QString> writeTextFile(const QString& path, const QString& text);

// The box text for a file that could not be written.
QString saveFailedText(const QString& path, const QString& reason);

} // namespace vantrel
