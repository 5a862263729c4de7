// The log pane of both programs. Lines can come faster than a text pane can lay them out one by
// one (an answer every 1.4 ms at 115200 bit/s), so they are gathered and inserted together, at
// most one batch every cBatchDelay. The pane keeps every line; nothing is ever trimmed.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>

class QPlainTextEdit;

namespace vantrel {

class LogPane : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds cBatchDelay{50};

    // The pane's document keeps no undo history: a log is never edited back. Its context menu
    // offers to save it to a file, lines not yet inserted included.
    explicit LogPane(QPlainTextEdit* pane, QObject* parent = nullptr);

    // Appends one whole line; it shows with the next batch.
    void append(const QString& line);
    // Inserts the lines gathered so far at once, for readers that cannot wait for the batch.
    void flush();
    // Empties the pane, lines not yet inserted included.
    void clear();

private:
    QPlainTextEdit* pane_;
    QStringList pending_;
    QTimer batch_;
};

} // namespace vantrel
