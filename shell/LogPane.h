// The log pane of both programs. A line goes in at once while the pane is quiet; under load the
// lines are gathered and inserted together, one batch every cBatchDelay (LogPacing decides). The
// pane keeps every line; nothing is ever trimmed.
#pragma once

#include "LogPacing.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>

class QPlainTextEdit;

namespace vantrel {

class LogPane : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds cBatchDelay = LogPacing::cPeriod;

    // The pane's document keeps no undo history: a log is never edited back. Its context menu
    // offers to save it to a file, lines not yet inserted included.
    explicit LogPane(QPlainTextEdit* pane, QObject* parent = nullptr);

    // Appends one whole line: at once, or with the next batch while lines come fast.
    void append(const QString& line);
    // Inserts the lines gathered so far at once, for readers that cannot wait for the batch.
    void flush();
    // Empties the pane, lines not yet inserted included.
    void clear();

private:
    QPlainTextEdit* pane_;
    LogPacing pacing_;
    QStringList pending_;
    QTimer batch_;
};

} // namespace vantrel
