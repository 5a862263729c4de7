// The log pane of both programs. A line goes in at once while the pane is quiet; under load the
// lines are gathered and inserted together, one batch every cBatchDelay (LogPacing decides). The
// pane keeps every line; nothing is ever trimmed. Its context menu toggles time stamps and, where
// the program offers them, frame meanings, both off at start; a toggle applies to the lines
// appended from then on.
#pragma once

#include "LogPacing.h"

#include <QAction>
#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>

class QPlainTextEdit;

namespace vantrel {

// The menu entries' texts as written (what the default language shows); the menus show them in
// the program's language (captionOf).
inline constexpr char cStampsText[] = QT_TRANSLATE_NOOP("vantrel::LogPane", "Znaczniki czasu");
inline constexpr char cMeaningsText[] =
    QT_TRANSLATE_NOOP("vantrel::LogPane", "Pokaż znaczenie ramek");
inline const QString cStampsCaption = QString::fromUtf8(cStampsText);
inline const QString cMeaningsCaption = QString::fromUtf8(cMeaningsText);

// One of the texts above in the program's language.
inline QString captionOf(const char* text) {
    return QCoreApplication::translate("vantrel::LogPane", text);
}

class LogPane : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds cBatchDelay = LogPacing::cPeriod;
    // A meaning line starts this many spaces further in than the text of the line it tells.
    static constexpr int cMeaningIndent = 4;

    // The pane's document keeps no undo history: a log is never edited back. Its context menu
    // offers to save it to a file, lines not yet inserted included, and "Znaczniki czasu".
    explicit LogPane(QPlainTextEdit* pane, QObject* parent = nullptr);

    // Appends one whole line: at once, or with the next batch while lines come fast. While stamps
    // are on, it starts with the time it was appended and the gap since the line before it.
    void append(const QString& line);
    // Appends a frame's line and, under it, its meaning, indented to start further in than the
    // line's text (the stamp, if any, stays alone in its column). The two go in together.
    void append(const QString& line, const QString& meaning);
    // Inserts the lines gathered so far at once, for readers that cannot wait for the batch.
    void flush();
    // Empties the pane, lines not yet inserted included; the next line has no line before it.
    void clear();

    // Adds "Pokaż znaczenie ramek" to the context menu, for a program that logs frames.
    void offerMeanings();
    // Whether the user asked for the meanings: the program works one out only then.
    bool showsMeanings() const { return meanings_.isChecked(); }
    bool showsStamps() const { return stamps_.isChecked(); }

private:
    // The stamp for a line appended now, or an empty text while stamps are off.
    QString stampNow();
    void insert(const QString& text);

    QPlainTextEdit* pane_;
    LogPacing pacing_;
    QStringList pending_;
    QTimer batch_;
    QAction stamps_{captionOf(cStampsText)};
    QAction meanings_{captionOf(cMeaningsText)};
    bool meaningsOffered_ = false;
    qint64 previousLineMs_ = -1; // when the line before was appended, ms since the epoch
};

} // namespace vantrel
