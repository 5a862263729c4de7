#include "SteadyScrollBar.h"

#include <QMetaObject>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionSlider>

namespace vantrel {

void SteadyScrollBar::sliderChange(SliderChange change) {
    if (change == SliderOrientationChange) {
        QScrollBar::sliderChange(change);
        return;
    }
    if (lookPending_)
        return;
    lookPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            lookPending_ = false;
            if (look() != shown_)
                update();
        },
        Qt::QueuedConnection);
}

void SteadyScrollBar::paintEvent(QPaintEvent* event) {
    shown_ = look();
    QScrollBar::paintEvent(event);
}

SteadyScrollBar::Look SteadyScrollBar::look() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
        value() == minimum(), value() == maximum()};
}

void useSteadyScrollBar(QPlainTextEdit* pane) {
    auto* bar = new SteadyScrollBar(Qt::Vertical, pane);
    pane->setVerticalScrollBar(bar);
    const QMetaObject* paneClass = pane->metaObject();
    // The pane pages its view by whole screens from its own bar's groove; the bar put in its
    // place is told to do the same, where this Qt still names the slot that does it.
    if (paneClass->indexOfSlot("_q_verticalScrollbarActionTriggered(int)") >= 0)
        QObject::connect(bar, SIGNAL(actionTriggered(int)), pane,
                         SLOT(_q_verticalScrollbarActionTriggered(int)));
    // The scroll area lays its bars out again at every change of a range, and in doing so raises
    // both, which repaints both each time. A growing log changes the range with every batch; the
    // bars are laid out only when the vertical one comes or goes.
    if (paneClass->indexOfSlot("_q_showOrHideScrollBars()") < 0 ||
        !QObject::disconnect(bar, SIGNAL(rangeChanged(int, int)), pane,
                             SLOT(_q_showOrHideScrollBars())))
        return;
    QObject::connect(
        bar, &QScrollBar::rangeChanged, pane,
        [pane, needed = bar->maximum() > bar->minimum()](int minimum, int maximum) mutable {
            if ((maximum > minimum) == needed)
                return;
            needed = maximum > minimum;
            QMetaObject::invokeMethod(pane, "_q_showOrHideScrollBars", Qt::QueuedConnection);
        });
}

} // namespace vantrel
