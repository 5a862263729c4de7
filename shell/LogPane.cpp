#include "LogPane.h"

#include "PaneSaving.h"

#include <QPlainTextEdit>

#include <algorithm>

namespace vantrel {

LogPane::LogPane(QPlainTextEdit* pane, QObject* parent) : QObject(parent), pane_(pane) {
    pane_->document()->setUndoRedoEnabled(false);
    batch_.setSingleShot(true);
    connect(&batch_, &QTimer::timeout, this, &LogPane::flush);
    offerSaveToFile(pane_, this, [this] { flush(); });
}

void LogPane::append(const QString& line) {
    const auto now = LogPacing::Clock::now();
    const auto due = pacing_.lineCame(now);
    if (!due) {
        pane_->appendPlainText(line);
        return;
    }
    pending_.append(line);
    if (!batch_.isActive())
        batch_.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(*due - now),
                              std::chrono::milliseconds(0)));
}

void LogPane::flush() {
    batch_.stop();
    if (pending_.isEmpty())
        return;
    // One insert for the whole batch: the pane lays out only the new lines, and follows the end
    // only if it was showing the end before.
    pane_->appendPlainText(pending_.join(QLatin1Char('\n')));
    pending_.clear();
    pacing_.batchInserted(LogPacing::Clock::now());
}

void LogPane::clear() {
    batch_.stop();
    pending_.clear();
    pacing_.reset();
    pane_->clear();
}

} // namespace vantrel
