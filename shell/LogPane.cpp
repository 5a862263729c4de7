#include "LogPane.h"

#include "PaneSaving.h"

#include <QPlainTextEdit>

namespace vantrel {

LogPane::LogPane(QPlainTextEdit* pane, QObject* parent) : QObject(parent), pane_(pane) {
    pane_->document()->setUndoRedoEnabled(false);
    batch_.setSingleShot(true);
    batch_.setInterval(cBatchDelay);
    connect(&batch_, &QTimer::timeout, this, &LogPane::flush);
    offerSaveToFile(pane_, this, [this] { flush(); });
}

void LogPane::append(const QString& line) {
    pending_.append(line);
    if (!batch_.isActive())
        batch_.start();
}

void LogPane::flush() {
    batch_.stop();
    if (pending_.isEmpty())
        return;
    // One insert for the whole batch: the pane lays out only the new lines, and follows the end
    // only if it was showing the end before.
    pane_->appendPlainText(pending_.join(QLatin1Char('\n')));
    pending_.clear();
}

void LogPane::clear() {
    batch_.stop();
    pending_.clear();
    pane_->clear();
}

} // namespace vantrel
