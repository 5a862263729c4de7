// A scroll bar that repaints only when what it shows changes. A stream grows the range with every
// batch it draws, but once the handle is at its smallest and at the bottom it stays where it is,
// and repainting the bar each time cost more than drawing the new rows (the received pane's and
// the log pane's measurements).
#pragma once

#include <QRect>
#include <QScrollBar>

class QPlainTextEdit;

namespace vantrel {

class SteadyScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    // Looked at once the range and the value are both set (following the end moves the value
    // after the range), and only a bar that would look different is repainted.
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the bar draws that the range and value decide: the handle, and the arrows that are
    // greyed at either end.
    struct Look {
        QRect handle;
        bool atMinimum = false;
        bool atMaximum = false;
        bool operator==(const Look&) const = default;
    };
    Look look() const;

    Look shown_;
    bool lookPending_ = false;
};

// Gives a text pane a steady vertical bar in place of its own. The pane keeps paging by whole
// screens when its bar's groove is clicked.
void useSteadyScrollBar(QPlainTextEdit* pane);

} // namespace vantrel
