#include "ReceivedPane.h"

#include "Describe.h"
#include "LineStamp.h"
#include "LogPane.h"
#include "PaneSaving.h"

#include <QContextMenuEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <algorithm>

namespace vantrel {

namespace {

using DrawClock = demo::DrawPacing::Clock;

// "12:04:31.207 +0.012" and the space after it.
constexpr int cStampChars = 20;

QString fromStd(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A scroll bar that repaints only when what it shows changes. A stream grows the range with every
// draw, but once the handle is at its smallest and at the bottom it stays where it is, and
// repainting the bar each time cost more than drawing the rows.
class SteadyScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    // Looked at once the range and the value are both set (following the end moves the value
    // after the range), and only a bar that would look different is repainted.
    void sliderChange(SliderChange change) override {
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
    void paintEvent(QPaintEvent* event) override {
        shown_ = look();
        QScrollBar::paintEvent(event);
    }

private:
    // What the bar draws that the range and value decide: the handle, and the arrows that are
    // greyed at either end.
    struct Look {
        QRect handle;
        bool atMinimum = false;
        bool atMaximum = false;
        bool operator==(const Look&) const = default;
    };
    Look look() const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                        this),
                value() == minimum(), value() == maximum()};
    }

    Look shown_;
    bool lookPending_ = false;
};

// Sets a bar's range without telling the scroll area, unless the bar comes or goes with it: on
// each change of a range the area lays its bars out again and repaints both, which a stream
// would make it do with every draw.
void setRangeQuietly(QScrollBar* bar, int maximum) {
    const bool neededBefore = bar->maximum() > bar->minimum();
    const QSignalBlocker quiet(neededBefore == (maximum > 0) ? bar : nullptr);
    bar->setRange(0, maximum);
}

} // namespace

ReceivedPane::ReceivedPane(QWidget* parent)
    : QAbstractScrollArea(parent), hex_(tr(cHexViewText)), text_(tr(cTextViewText)),
      both_(tr(cBothViewText)), meanings_(captionOf(cMeaningsText)),
      stamps_(captionOf(cStampsText)),
      save_(QCoreApplication::translate("vantrel::PaneSaving", cSaveToFileText)) {
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new SteadyScrollBar(Qt::Horizontal, this));
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    // The menu comes also while the pane is disabled (the port closed): its text is still there
    // to read and keep, so the viewport's event is taken before the pane would drop it.
    viewport()->installEventFilter(this);
    drawTimer_.setSingleShot(true);
    connect(&drawTimer_, &QTimer::timeout, this, &ReceivedPane::flush);

    for (QAction* a : {&hex_, &text_, &both_}) {
        a->setCheckable(true);
        views_.addAction(a);
    }
    hex_.setChecked(true);
    connect(&hex_, &QAction::triggered, this, [this] { setView(demo::ByteView::Hex); });
    connect(&text_, &QAction::triggered, this, [this] { setView(demo::ByteView::Text); });
    connect(&both_, &QAction::triggered, this, [this] { setView(demo::ByteView::HexAndText); });
    for (QAction* a : {&meanings_, &stamps_}) {
        a->setCheckable(true);
        connect(a, &QAction::toggled, this, [this] {
            widestChars_ = 0;
            flush();
        });
    }
    connect(&save_, &QAction::triggered, this,
            [this] { saveTextToFile([this] { return toPlainText(); }); });
    changeEvent(nullptr);
}

void ReceivedPane::received(std::span<const std::uint8_t> bytes, bool newLine) {
    lines_.received(bytes, newLine, QDateTime::currentMSecsSinceEpoch(), showsMeanings());
    changed();
}

void ReceivedPane::setView(demo::ByteView view) {
    view_ = view;
    (view == demo::ByteView::Hex    ? hex_
     : view == demo::ByteView::Text ? text_
                                    : both_)
        .setChecked(true);
    widestChars_ = 0;
    flush();
}

QString ReceivedPane::rowText(std::size_t index) const {
    const auto row = lines_.row(index, showsMeanings());
    QString text;
    if (row.meaning > 0) {
        const auto frames = lines_.framesEndingOn(row.line);
        text =
            QString((showsStamps() ? cStampChars : 0) + LogPane::cMeaningIndent, QLatin1Char(' ')) +
            fromStd(describeFrame(frames[row.meaning - 1], FrameDirection::FromController));
        return text;
    }
    if (showsStamps()) {
        const auto previous = lines_.previousStampMs(row.line);
        text = lineStamp(QDateTime::fromMSecsSinceEpoch(lines_.lineStampMs(row.line)),
                         previous ? QDateTime::fromMSecsSinceEpoch(*previous) : QDateTime()) +
               QLatin1Char(' ');
    }
    if (const std::string* typed = lines_.typedText(row.line))
        return text + fromStd(*typed);
    return text + QString::fromLatin1(demo::viewText(lines_.lineBytes(row.line), view_));
}

QString ReceivedPane::toPlainText() const {
    QStringList rows;
    const std::size_t count = rowCount();
    rows.reserve(qsizetype(count));
    for (std::size_t r = 0; r < count; ++r)
        rows << rowText(r);
    return rows.join(QLatin1Char('\n'));
}

void ReceivedPane::changed() {
    const auto due = pacing_.cameAt(DrawClock::now());
    if (!due) {
        flush();
        return;
    }
    if (!drawTimer_.isActive())
        drawTimer_.start(
            int(std::chrono::ceil<std::chrono::milliseconds>(*due - DrawClock::now()).count()));
}

void ReceivedPane::flush() {
    drawTimer_.stop();
    pacing_.drew(DrawClock::now());
    updateScrollBars();
    viewport()->update();
    emit drawn();
}

int ReceivedPane::rowsInView() const {
    return std::max(1, viewport()->height() / rowHeight_);
}

void ReceivedPane::updateScrollBars() {
    QScrollBar* bar = verticalScrollBar();
    const bool following = bar->value() == bar->maximum();
    setRangeQuietly(bar, std::max(0, int(rowCount()) - rowsInView()));
    bar->setPageStep(rowsInView());
    if (following)
        bar->setValue(bar->maximum());
    const int byteLineChars =
        (showsStamps() ? cStampChars : 0) +
        int(demo::viewText(std::vector<std::uint8_t>(demo::ReceivedLines::cBytesPerLine), view_)
                .size());
    const int widest = std::max(widestChars_, byteLineChars) * charWidth_ + 2 * charWidth_;
    setRangeQuietly(horizontalScrollBar(), std::max(0, widest - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void ReceivedPane::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(textFont_);
    const QColor meaningColour = palette().color(QPalette::Link);
    const QColor textColour =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
    const int ascent = QFontMetrics(textFont_).ascent();
    const std::size_t first = std::size_t(verticalScrollBar()->value());
    const std::size_t last = std::min(rowCount(), first + std::size_t(rowsInView()) + 1);
    const int x = charWidth_ / 2 - horizontalScrollBar()->value();
    int widest = widestChars_;
    for (std::size_t r = first; r < last; ++r) {
        const QString text = rowText(r);
        widest = std::max(widest, int(text.size()));
        painter.setPen(lines_.row(r, showsMeanings()).meaning > 0 ? meaningColour : textColour);
        painter.drawText(x, int(r - first) * rowHeight_ + ascent, text);
    }
    if (widest > widestChars_) {
        widestChars_ = widest;
        QTimer::singleShot(0, this, &ReceivedPane::updateScrollBars);
    }
}

void ReceivedPane::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void ReceivedPane::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (typed.isEmpty() || (event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::keyPressEvent(event); // the arrows and pages scroll
        return;
    }
    const QByteArray utf8 = typed.toUtf8();
    lines_.typed({utf8.constData(), std::size_t(utf8.size())}, QDateTime::currentMSecsSinceEpoch());
    changed();
}

void ReceivedPane::changeEvent(QEvent* event) {
    if (event)
        QAbstractScrollArea::changeEvent(event);
    if (event && event->type() != QEvent::FontChange)
        return;
    // A fixed-pitch face, drawn without shaping: every row is plain characters in columns, and
    // shaping cost most of the time a stream took.
    textFont_ = font();
    textFont_.setStyleHint(QFont::TypeWriter, QFont::PreferNoShaping);
    textFont_.setFixedPitch(true);
    const QFontMetrics metrics(textFont_);
    charWidth_ = std::max(1, metrics.horizontalAdvance(QLatin1Char('0')));
    rowHeight_ = std::max(1, metrics.lineSpacing());
    updateScrollBars();
}

bool ReceivedPane::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu || watched != viewport())
        return QAbstractScrollArea::eventFilter(watched, event);
    showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}

void ReceivedPane::showMenu(const QPoint& globalPos) {
    auto* menu = new QMenu(); // no parent: a disabled pane would disable it
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({&hex_, &text_, &both_});
    menu->addSeparator();
    menu->addActions({&meanings_, &stamps_});
    menu->addSeparator();
    menu->addAction(&save_);
    menu->popup(globalPos);
}

} // namespace vantrel
