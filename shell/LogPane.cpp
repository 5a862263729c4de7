#include "LogPane.h"

#include "LineStamp.h"
#include "PaneSaving.h"
#include "SteadyScrollBar.h"

#include <QDateTime>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace vantrel {

LogPane::LogPane(QPlainTextEdit* pane, QObject* parent) : QObject(parent), pane_(pane) {
    pane_->document()->setUndoRedoEnabled(false);
    // A stream grows the range with every batch: the bars are repainted only when they look
    // different, and laid out again only when the vertical one comes or goes.
    useSteadyScrollBar(pane_);
    // Every batch moves the scroll bars. The style paints each of their pixels, so the pane's
    // frame, the group box and the window behind them need not be painted again each time.
    for (QScrollBar* bar : {pane_->verticalScrollBar(), pane_->horizontalScrollBar()})
        bar->setAttribute(Qt::WA_OpaquePaintEvent);
    batch_.setSingleShot(true);
    connect(&batch_, &QTimer::timeout, this, &LogPane::flush);
    stamps_.setCheckable(true);
    meanings_.setCheckable(true);
    offerSaveToFile(
        pane_, this, [this] { flush(); },
        [this] {
            QList<QAction*> entries{&stamps_};
            if (meaningsOffered_)
                entries << &meanings_;
            return entries;
        });
}

void LogPane::offerMeanings() {
    meaningsOffered_ = true;
}

QString LogPane::stampNow() {
    // The time is taken as the line comes, also while stamps are off: the first stamped line's
    // gap is then still the time since the line before it.
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const qint64 previousMs = std::exchange(previousLineMs_, nowMs);
    if (!stamps_.isChecked())
        return {};
    return lineStamp(nowMs, previousMs < 0 ? std::nullopt : std::optional(previousMs));
}

void LogPane::append(const QString& line) {
    const QString stamp = stampNow();
    insert(stamp.isEmpty() ? line : stampedLine(stamp, line));
}

void LogPane::append(const QString& line, const QString& meaning) {
    const QString stamp = stampNow();
    const qsizetype lead = stamp.isEmpty() ? 0 : stamp.size() + 1;
    insert((stamp.isEmpty() ? line : stampedLine(stamp, line)) + QLatin1Char('\n') +
           QString(lead + cMeaningIndent, QLatin1Char(' ')) + meaning);
}

void LogPane::insert(const QString& text) {
    const auto now = LogPacing::Clock::now();
    const auto due = pacing_.lineCame(now);
    if (!due) {
        pane_->appendPlainText(text);
        return;
    }
    pending_.append(text);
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
    previousLineMs_ = -1;
    pane_->clear();
}

} // namespace vantrel
