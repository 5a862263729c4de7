/*
 * Shows a stream of received and typed bytes as rows of text that can be scrolled, selected,
 * copied and searched, also by a screen reader. Bytes enter through received() or keyPressEvent(),
 * go into lines_, and changed() either draws at once or leaves it to drawTimer_; both ways end in
 * flush(), which sets the scroll bars, repaints and announces new text. A selection is kept as two
 * anchors that count lines from the start of the stream and is turned into rows and columns on
 * use. Offsets for the screen reader come from the cached wholeText(), so code that changes the
 * lines or how they are shown must set wholeTextStale_ before it calls flush().
 */
#include "ReceivedPane.h"

#include "Describe.h"
#include "LineStamp.h"
#include "LogPane.h"
#include "PaneFind.h"
#include "PaneSaving.h"
#include "SteadyScrollBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <cmath>

namespace vantrel {

namespace {

using DrawClock = demo::DrawPacing::Clock;

// "12:04:31.207 +0.012" and the space after it.
constexpr int cStampChars = 20;

// The size is passed along, so a zero byte inside the text does not cut it short.
QString fromStd(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Sets a bar's range without telling the scroll area, unless the bar comes or goes with it: on
// each change of a range the area lays its bars out again and repaints both, which a stream
// would make it do with every draw.
void setRangeQuietly(QScrollBar* bar, int maximum) {
    // The signal gets through only when the bar becomes needed or stops being needed: a maximum
    // going from 0 to 40 is told, one going from 40 to 41 is not. QSignalBlocker does nothing with
    // a null pointer. While signals are blocked, a value clamped by a smaller range is silent too.
    const bool neededBefore = bar->maximum() > bar->minimum();
    const QSignalBlocker quiet(neededBefore == (maximum > 0) ? bar : nullptr);
    bar->setRange(0, maximum);
}

// The pane as a screen reader sees it: a terminal whose text is its rows, one line each, with the
// caret and the selection the pane keeps.
class ReceivedPaneAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReceivedPaneAccessible(ReceivedPane* pane)
        : QAccessibleWidget(pane, QAccessible::Terminal) {}

    // The text interface is the second base class, so its address differs from that of the object.
    // The cast has to come before the pointer becomes void*, or the caller would call through the
    // wrong table.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // The pane keeps a single selection, so an index other than 0 gets the empty range 0 to 0. The
    // ends are offsets into wholeText(), where a line break counts as one character.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        const auto selected = pane()->selection();
        if (index != 0 || !selected)
            return;
        *start = pane()->offsetOf(selected->first);
        *end = pane()->offsetOf(selected->second);
    }
    int selectionCount() const override { return pane()->selection() ? 1 : 0; }
    // Replaces the present selection, since there is no room for a second one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    // Putting both ends on the caret makes selection() report none, while the caret stays where it
    // was.
    void removeSelection(int) override {
        const auto caret = pane()->caret();
        pane()->select(caret, caret);
    }
    // The start becomes the fixed end and the end becomes the caret, so a later Shift+arrow moves
    // the end.
    void setSelection(int, int start, int end) override {
        pane()->select(pane()->placeAtOffset(start), pane()->placeAtOffset(end));
    }
    int cursorPosition() const override { return pane()->offsetOf(pane()->caret()); }
    void setCursorPosition(int position) override {
        const auto place = pane()->placeAtOffset(position);
        pane()->select(place, place);
    }
    // A reversed range gives an empty text. Without the max, a length of -1 would make mid()
    // return all the rest.
    QString text(int start, int end) const override {
        return pane()->wholeText().mid(start, std::max(0, end - start));
    }
    int characterCount() const override { return int(pane()->wholeText().size()); }
    // The pane works in viewport coordinates and accessibility asks for screen coordinates, so the
    // corner is mapped and the size kept.
    QRect characterRect(int offset) const override {
        const QRect local = pane()->characterRect(pane()->placeAtOffset(offset));
        return QRect(pane()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return pane()->offsetOf(pane()->placeAt(pane()->viewport()->mapFromGlobal(point)));
    }
    void scrollToSubstring(int start, int) override {
        pane()->scrollToRow(pane()->placeAtOffset(start).row);
    }
    // The text has no attributes of its own, so it is reported as one run from 0 to its end.
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = std::max(offset, characterCount());
        return {};
    }

private:
    ReceivedPane* pane() const { return static_cast<ReceivedPane*>(widget()); }
};

// The name has to match the meta-object's, namespace included. A null result leaves other objects
// to Qt's own accessibility classes.
QAccessibleInterface* paneAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("vantrel::ReceivedPane") && object && object->isWidgetType())
        return new ReceivedPaneAccessible(static_cast<ReceivedPane*>(object));
    return nullptr;
}

// The rows of a selection's row: from where to where it is selected (the row's end past its
// text when the selection goes on to the next row).
std::pair<int, int> selectedColumns(const std::pair<ReceivedPane::Place, ReceivedPane::Place>& s,
                                    std::size_t row, int length) {
    // With rows 10 characters long and a selection from row 2, column 4 to row 4, column 3, this
    // gives 4 to 11 for row 2, 0 to 11 for row 3 and 0 to 3 for row 4. The 11 stands for the line
    // break after the tenth character.
    const int from = row == s.first.row ? s.first.column : 0;
    const int to = row == s.second.row ? s.second.column : length + 1;
    return {from, std::max(from, to)};
}

} // namespace

ReceivedPane::ReceivedPane(QWidget* parent)
    : QAbstractScrollArea(parent), hex_(tr(cHexViewText)), text_(tr(cTextViewText)),
      both_(tr(cBothViewText)), meanings_(captionOf(cMeaningsText)),
      stamps_(captionOf(cStampsText)),
      save_(QCoreApplication::translate("vantrel::PaneSaving", cSaveToFileText)),
      selectAll_(tr("Zaznacz wszystko")), copy_(tr("Kopiuj")), find_(tr("Znajdź...")),
      clear_(tr("Wyczyść")) {
    // A static local is initialised once, so the factory is installed with the first pane and not
    // again with later ones.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(paneAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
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
    // Checking an action from code emits toggled but not triggered. So this does not run
    // setView(), and setView() can check its action without calling itself again.
    hex_.setChecked(true);
    connect(&hex_, &QAction::triggered, this, [this] { setView(demo::ByteView::Hex); });
    connect(&text_, &QAction::triggered, this, [this] { setView(demo::ByteView::Text); });
    connect(&both_, &QAction::triggered, this, [this] { setView(demo::ByteView::HexAndText); });
    for (QAction* a : {&meanings_, &stamps_}) {
        a->setCheckable(true);
        // Connected to toggled, so a change made from code counts as well as a click. Rows may now
        // be shorter or longer, hence the widest one is measured anew and the cached text dropped.
        connect(a, &QAction::toggled, this, [this] {
            widestChars_ = 0;
            wholeTextStale_ = true;
            flush();
        });
    }
    connect(&save_, &QAction::triggered, this, &ReceivedPane::saveToFile);
    // Shift as a terminal's: the same keys without it are bytes for the line.
    selectAll_.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    copy_.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    find_.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    clear_.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    connect(&selectAll_, &QAction::triggered, this, &ReceivedPane::selectAll);
    connect(&copy_, &QAction::triggered, this, &ReceivedPane::copy);
    connect(&find_, &QAction::triggered, this, &ReceivedPane::findRequested);
    connect(&clear_, &QAction::triggered, this, &ReceivedPane::clear);
}

// All bytes of one call share one time. The text is marked stale here and not at the draw, because
// a screen reader may ask for it while the draw is still waiting.
void ReceivedPane::received(std::span<const std::uint8_t> bytes, bool newLine) {
    lines_.received(bytes, newLine, QDateTime::currentMSecsSinceEpoch(), showsMeanings());
    wholeTextStale_ = true;
    changed();
}

// Passes a function rather than a text, so the rows are put together when saveTextToFile() calls
// it.
void ReceivedPane::saveToFile() {
    saveTextToFile([this] { return toPlainText(); });
}

// Reached from the menu and from code, so it checks the action itself. The selection is kept: its
// columns are fitted to the new row lengths by placeOf().
void ReceivedPane::setView(demo::ByteView view) {
    view_ = view;
    (view == demo::ByteView::Hex    ? hex_
     : view == demo::ByteView::Text ? text_
                                    : both_)
        .setChecked(true);
    widestChars_ = 0;
    wholeTextStale_ = true;
    flush();
}

QString ReceivedPane::rowText(std::size_t index) const {
    const auto row = lines_.row(index, showsMeanings());
    QString text;
    // Meaning rows of a line are numbered from 1, and 0 is the row with the line itself, hence the
    // index one lower into the frames. The indent includes the width of a stamp when stamps are
    // shown, which keeps meanings in step with the bytes above them.
    if (row.meaning > 0) {
        const auto frames = lines_.framesEndingOn(row.line);
        text =
            QString((showsStamps() ? cStampChars : 0) + LogPane::cMeaningIndent, QLatin1Char(' ')) +
            fromStd(describeFrame(frames[row.meaning - 1], FrameDirection::FromController));
        return text;
    }
    if (showsStamps()) {
        text = lineStamp(lines_.lineStampMs(row.line), lines_.previousStampMs(row.line)) +
               QLatin1Char(' ');
    }
    // Typed text reads the same in every view; the chosen view applies to received bytes alone.
    if (const std::string* typed = lines_.typedText(row.line))
        return text + fromStd(*typed);
    return text + QString::fromLatin1(demo::viewText(lines_.lineBytes(row.line), view_));
}

// Gives the rows as they are shown now, stamps and meanings included, with a line break between
// rows and none after the last.
QString ReceivedPane::toPlainText() const {
    QStringList rows;
    const std::size_t count = rowCount();
    rows.reserve(qsizetype(count));
    for (std::size_t r = 0; r < count; ++r)
        rows << rowText(r);
    return rows.join(QLatin1Char('\n'));
}

void ReceivedPane::changed() {
    // An empty result means a draw may happen now; otherwise it is the time from which the next
    // one may.
    const auto due = pacing_.cameAt(DrawClock::now());
    if (!due) {
        flush();
        return;
    }
    // A running timer is left alone. Starting it again with each arrival would push the draw
    // further away for as long as bytes keep coming. The wait is rounded up, 3.2 ms to 4 ms, so
    // the timer is not set for a moment before the draw is due.
    if (!drawTimer_.isActive())
        drawTimer_.start(
            int(std::chrono::ceil<std::chrono::milliseconds>(*due - DrawClock::now()).count()));
}

void ReceivedPane::flush() {
    // A view change or a clear calls this directly while a draw may be waiting; stopping the timer
    // saves a second draw of the same rows.
    drawTimer_.stop();
    pacing_.drew(DrawClock::now());
    updateScrollBars();
    viewport()->update();
    // A screen reader hears what was added (only while one listens: the text is made for it).
    if (QAccessible::isActive()) {
        // Growth is measured against the length at the last draw, and the part past it is
        // announced. Text that did not grow is not announced, but its length is still taken as the
        // new start.
        const QString& text = wholeText();
        if (text.size() > announcedChars_) {
            QAccessibleTextInsertEvent added(this, announcedChars_, text.mid(announcedChars_));
            QAccessible::updateAccessibility(&added);
        }
        announcedChars_ = int(text.size());
    }
    emit drawn();
}

// Counts whole rows: 205 pixels with rows of 20 give 10. At least 1 is returned, so paging and
// scrolling still move when the viewport is lower than one row.
int ReceivedPane::rowsInView() const {
    return std::max(1, viewport()->height() / metrics().rowHeight);
}

void ReceivedPane::updateScrollBars() {
    QScrollBar* bar = verticalScrollBar();
    // Has to be read before the range changes, since new rows move the maximum away from the
    // value. A pane at its bottom follows the stream, and one scrolled up keeps its place. An
    // empty pane counts as being at the bottom.
    const bool following = bar->value() == bar->maximum();
    setRangeQuietly(bar, std::max(0, int(rowCount()) - rowsInView()));
    bar->setPageStep(rowsInView());
    if (following)
        bar->setValue(bar->maximum());
    // The width of a full line of bytes in this view serves as a lower limit, so the horizontal
    // range does not grow step by step while the first line fills.
    const int byteLineChars =
        (showsStamps() ? cStampChars : 0) +
        int(demo::viewText(std::vector<std::uint8_t>(demo::ReceivedLines::cBytesPerLine), view_)
                .size());
    const int charWidth = metrics().charWidth;
    // Two characters are added as a margin. With 60 characters of 8 pixels the width is 496, and a
    // viewport of 400 gets a maximum of 96.
    const int widest = std::max(widestChars_, byteLineChars) * charWidth + 2 * charWidth;
    setRangeQuietly(horizontalScrollBar(), std::max(0, widest - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void ReceivedPane::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const TextMetrics& m = metrics();
    painter.setFont(m.font);
    const QColor meaningColour = palette().color(QPalette::Link);
    const QColor textColour =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
    const std::size_t first = std::size_t(verticalScrollBar()->value());
    // One row more than fits whole, for the row cut off by the lower edge.
    const std::size_t last = std::min(rowCount(), first + std::size_t(rowsInView()) + 1);
    // Half a character of margin on the left. placeAt() and characterRect() reckon with the same
    // one, so a change here has to be made there too.
    const int x = m.charWidth / 2 - horizontalScrollBar()->value();
    const auto selected = selection();
    int widest = widestChars_;
    for (std::size_t r = first; r < last; ++r) {
        const QString text = rowText(r);
        widest = std::max(widest, int(text.size()));
        const int top = int(r - first) * m.rowHeight;
        painter.setPen(lines_.row(r, showsMeanings()).meaning > 0 ? meaningColour : textColour);
        painter.drawText(x, top + m.ascent, text);
        if (selected && r >= selected->first.row && r <= selected->second.row) {
            const auto [from, to] = selectedColumns(*selected, r, int(text.size()));
            // measured on the row itself: a face's advance is seldom a whole pixel
            const QFontMetricsF rowMetrics(m.font);
            // Past the end of the text there is nothing to measure, so the font's advance is added
            // for each further column. This gives the selected line break one visible cell.
            const auto at = [&](int column) {
                return x + rowMetrics.horizontalAdvance(text.left(column)) +
                       std::max(0, column - int(text.size())) * m.advance;
            };
            const QRectF band(QPointF(at(from), top), QPointF(at(to), top + m.rowHeight));
            // The whole row is drawn again in the highlight colours, clipped to the band. Drawing
            // the selected piece alone could shift its characters against those of the first pass.
            painter.save();
            painter.setClipRect(band);
            painter.fillRect(band, palette().color(QPalette::Highlight));
            painter.setPen(palette().color(QPalette::HighlightedText));
            painter.drawText(x, top + m.ascent, text);
            painter.restore();
        }
    }
    // New ranges may show or hide a bar and so resize the viewport, which must not happen in the
    // middle of painting; the update waits for the event loop. Storing the width first keeps later
    // paints from asking again for the same row.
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
    // With Shift, the moving keys extend the selection instead of scrolling. Other keys with
    // Shift, such as capital letters, go on below as typed text.
    if (event->modifiers() & Qt::ShiftModifier) {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            extendSelection(event);
            return;
        default:
            break;
        }
    }
    const QString typed = event->text();
    if (typed.isEmpty() || (event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::keyPressEvent(event); // the arrows and pages scroll
        return;
    }
    if (!echoTyped_)
        return; // the window sent it; nothing to show
    const QByteArray utf8 = typed.toUtf8();
    // The text is stored as UTF-8, which is how rowText() reads it back.
    lines_.typed({utf8.constData(), std::size_t(utf8.size())}, QDateTime::currentMSecsSinceEpoch());
    wholeTextStale_ = true;
    changed();
}

void ReceivedPane::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    // The sizes belong to the old font; dropping them makes the next metrics() measure again. A
    // reference taken from metrics() earlier must not be used after this.
    metrics_.reset();
    if (isVisible())
        updateScrollBars();
}

const ReceivedPane::TextMetrics& ReceivedPane::metrics() const {
    if (metrics_)
        return *metrics_;
    // A fixed-pitch face, drawn without shaping: every row is plain characters in columns, and
    // shaping cost most of the time a stream took.
    TextMetrics m;
    m.font = font();
    m.font.setStyleHint(QFont::TypeWriter, QFont::PreferNoShaping);
    m.font.setFixedPitch(true);
    const QFontMetrics whole(m.font);
    // charWidth is in whole pixels, for scroll ranges and margins, while advance keeps its
    // fraction, for finding columns. With an advance of 7.8, column 80 lies at 624 pixels, where a
    // rounded 8 would give 640. The lower limits of 1 keep divisions by these sizes from dividing
    // by zero.
    m.charWidth = std::max(1, whole.horizontalAdvance(QLatin1Char('0')));
    m.advance = std::max(1.0, QFontMetricsF(m.font).horizontalAdvance(QLatin1Char('0')));
    m.rowHeight = std::max(1, whole.lineSpacing());
    m.ascent = whole.ascent();
    return metrics_.emplace(std::move(m));
}

bool ReceivedPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            // also while disabled: what came before the port closed can still be selected
            if (mouseEvent(static_cast<QMouseEvent*>(event)))
                return true;
            break;
        default:
            break;
        }
    }
    // What mouseEvent() did not take arrives here too and goes to the base class. The menu request
    // is consumed, so the pane does not handle it a second time.
    if (event->type() != QEvent::ContextMenu || watched != viewport())
        return QAbstractScrollArea::eventFilter(watched, event);
    showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}

void ReceivedPane::showMenu(const QPoint& globalPos) {
    auto* menu = new QMenu(); // no parent: a disabled pane would disable it
    // popup() returns while the menu is still open, so the menu lives on the heap and deletes
    // itself on closing. The actions are members of the pane and outlive it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({&hex_, &text_, &both_});
    menu->addSeparator();
    menu->addActions({&meanings_, &stamps_});
    menu->addSeparator();
    menu->addActions({&selectAll_, &copy_, &find_, &clear_});
    menu->addSeparator();
    menu->addAction(&save_);
    menu->popup(globalPos);
}

// Selection, copy, find and clear.

int ReceivedPane::bytesColumn(std::size_t row) const {
    const auto r = lines_.row(row, showsMeanings());
    if (r.meaning > 0 || lines_.typedText(r.line))
        return 0;
    // The bytes come last in the row, so what precedes them is the row's length less theirs: a row
    // of 28 characters with 8 for the bytes has them start at column 20. Rows of meanings and
    // typed text give 0.
    return rowLength(row) - int(demo::viewText(lines_.lineBytes(r.line), view_).size());
}

ReceivedPane::Anchor ReceivedPane::anchorOf(Place place) const {
    if (rowCount() == 0)
        return {lines_.droppedLines(), 0, 0};
    const auto row = lines_.row(std::min(place.row, rowCount() - 1), showsMeanings());
    return {lines_.droppedLines() + row.line, row.meaning, place.column};
}

// The reverse of anchorOf(), for the lines and rows there are now. An anchor whose line has been
// dropped moves to the start of the text, and one past the last line to its end.
ReceivedPane::Place ReceivedPane::placeOf(const Anchor& anchor) const {
    const std::size_t rows = rowCount();
    if (rows == 0 || anchor.line < lines_.droppedLines())
        return {};
    const std::uint64_t line = anchor.line - lines_.droppedLines();
    if (line >= lines_.lineCount())
        return {rows - 1, rowLength(rows - 1)};
    const bool meanings = showsMeanings();
    std::size_t row = lines_.firstRow(std::size_t(line), meanings);
    int column = anchor.column;
    if (anchor.meaning > 0) {
        // Checks that the meaning's row exists and still belongs to the same line, since otherwise
        // the count could run into the rows of the next line.
        if (meanings && row + anchor.meaning < rows &&
            lines_.row(row + anchor.meaning, true).line == line)
            row += anchor.meaning;
        else
            column = INT_MAX; // its meaning is not shown: the end of its line
    }
    // The column may come from another view with longer rows, or be INT_MAX from above; it ends
    // within the row either way.
    return {row, std::clamp(column, 0, rowLength(row))};
}

// Gives the two ends in text order, whichever way the selection was made. Ends that fall on one
// place, for instance after both their lines were dropped, count as no selection. The result holds
// copies, so it does not refer to the local places.
std::optional<std::pair<ReceivedPane::Place, ReceivedPane::Place>> ReceivedPane::selection() const {
    if (!anchor_ || !caret_)
        return std::nullopt;
    const Place a = placeOf(*anchor_);
    const Place c = placeOf(*caret_);
    if (a == c)
        return std::nullopt;
    return std::minmax(a, c);
}

// Without a caret of its own, the pane reports the end of the text.
ReceivedPane::Place ReceivedPane::caret() const {
    if (caret_)
        return placeOf(*caret_);
    const std::size_t rows = rowCount();
    return rows == 0 ? Place{} : Place{rows - 1, rowLength(rows - 1)};
}

// Two equal places just move the caret. The view is not scrolled here; callers that need the place
// visible call scrollToRow() themselves.
void ReceivedPane::select(Place anchor, Place caret) {
    anchor_ = anchorOf(anchor);
    caret_ = anchorOf(caret);
    selectionChanged();
}

void ReceivedPane::selectAll() {
    const std::size_t rows = rowCount();
    if (rows == 0)
        return;
    select({0, 0}, {rows - 1, rowLength(rows - 1)});
}

QString ReceivedPane::selectedText() const {
    const auto selected = selection();
    if (!selected)
        return {};
    QString text;
    for (std::size_t r = selected->first.row; r <= selected->second.row; ++r) {
        const QString row = rowText(r);
        const auto [from, to] = selectedColumns(*selected, r, int(row.size()));
        // The end may be one past the row's text; mid() stops at the text's end, and the line
        // break is added below.
        text += row.mid(from, to - from);
        if (r < selected->second.row)
            text += QLatin1Char('\n');
    }
    return text;
}

void ReceivedPane::copy() {
    const QString text = selectedText();
    // Copying with nothing selected leaves the clipboard as it was.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void ReceivedPane::clear() {
    // A remove event has to carry the removed text, so it is taken before the lines are cleared.
    // It is made only for a listening screen reader, as it means building the whole text.
    QString before;
    if (QAccessible::isActive())
        before = wholeText();
    lines_.clear();
    anchor_.reset();
    caret_.reset();
    widestChars_ = 0;
    wholeTextStale_ = true;
    horizontalScrollBar()->setValue(0);
    if (QAccessible::isActive() && !before.isEmpty()) {
        QAccessibleTextRemoveEvent removed(this, 0, before);
        QAccessible::updateAccessibility(&removed);
    }
    // Set before flush(), so that the draw counts new text from an empty pane.
    announcedChars_ = 0;
    flush();
}

void ReceivedPane::selectionChanged() {
    viewport()->update();
    if (QAccessible::isActive()) {
        const auto selected = selection();
        // Offsets of -1 tell the reader that nothing is selected. Finding offsets builds the whole
        // text, hence the check that someone listens.
        QAccessibleTextSelectionEvent moved(this, selected ? offsetOf(selected->first) : -1,
                                            selected ? offsetOf(selected->second) : -1);
        moved.setCursorPosition(offsetOf(caret()));
        QAccessible::updateAccessibility(&moved);
    }
}

void ReceivedPane::extendSelection(QKeyEvent* event) {
    const std::size_t rows = rowCount();
    if (rows == 0)
        return;
    Place c = caret();
    // With nothing selected yet, the place where the caret stands becomes the fixed end, and the
    // key then moves the caret away from it.
    if (!anchor_ || !selection())
        anchor_ = anchorOf(c);
    const bool control = event->modifiers() & Qt::ControlModifier;
    const std::size_t page = std::size_t(rowsInView());
    switch (event->key()) {
    // At the start of a row the caret goes on to the end of the row above; Right does the reverse
    // at a row's end.
    case Qt::Key_Left:
        if (c.column > 0)
            --c.column;
        else if (c.row > 0)
            c = {c.row - 1, rowLength(c.row - 1)};
        break;
    case Qt::Key_Right:
        if (c.column < rowLength(c.row))
            ++c.column;
        else if (c.row + 1 < rows)
            c = {c.row + 1, 0};
        break;
    case Qt::Key_Up:
        c.row = c.row > 0 ? c.row - 1 : 0;
        break;
    case Qt::Key_Down:
        c.row = std::min(c.row + 1, rows - 1);
        break;
    case Qt::Key_PageUp:
        // Rows are unsigned, so the subtraction is made only when it cannot pass below zero.
        c.row = c.row > page ? c.row - page : 0;
        break;
    case Qt::Key_PageDown:
        c.row = std::min(c.row + page, rows - 1);
        break;
    case Qt::Key_Home:
        c = {control ? 0 : c.row, 0};
        break;
    case Qt::Key_End:
        c.row = control ? rows - 1 : c.row;
        c.column = rowLength(c.row);
        break;
    default:
        break;
    }
    // Up, Down and the page keys keep the column, which may lie past the new row's end. The cut is
    // lasting: from column 30 through a row of 10 characters, the caret goes on at column 10.
    c.column = std::min(c.column, rowLength(c.row));
    caret_ = anchorOf(c);
    scrollToRow(c.row);
    selectionChanged();
}

bool ReceivedPane::mouseEvent(QMouseEvent* event) {
    const Place at = placeAt(event->position().toPoint());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() != Qt::LeftButton)
            return false;
        // A disabled pane still lets its text be selected but does not ask for the keyboard.
        if (isEnabled())
            setFocus(Qt::MouseFocusReason);
        // Shift with a click keeps the fixed end and moves just the caret, which extends the
        // selection to the pointer.
        if (!(event->modifiers() & Qt::ShiftModifier) || !anchor_)
            anchor_ = anchorOf(at);
        caret_ = anchorOf(at);
        selecting_ = true;
        selectionChanged();
        return true;
    case QEvent::MouseButtonDblClick: {
        if (event->button() != Qt::LeftButton || rowCount() == 0)
            return false;
        // the word under the pointer: a hex pair, a run of text, a word of a meaning
        const QString row = rowText(at.row);
        // Widens both ways until a space or the row's end. In "01 A2 03", column 4 gives 3 to 5,
        // which is "A2". On a space with spaces around it, both ends stay together and nothing is
        // selected.
        int from = std::min(at.column, int(row.size()));
        int to = from;
        while (from > 0 && !row[from - 1].isSpace())
            --from;
        while (to < row.size() && !row[to].isSpace())
            ++to;
        select({at.row, from}, {at.row, to});
        // Lets a drag go on from the word, and lets the button's release hand the word to the
        // system's selection.
        selecting_ = true;
        return true;
    }
    case QEvent::MouseMove:
        if (!selecting_ || !(event->buttons() & Qt::LeftButton))
            return false;
        caret_ = anchorOf(at);
        // A pointer dragged above or below the viewport gives a row outside it, so this scrolls
        // the text along with the drag.
        scrollToRow(at.row);
        selectionChanged();
        return true;
    case QEvent::MouseButtonRelease:
        if (!selecting_ || event->button() != Qt::LeftButton)
            return false;
        selecting_ = false;
        // the system's selection, for a middle-button paste
        if (QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard->supportsSelection() && selection())
            clipboard->setText(selectedText(), QClipboard::Selection);
        return true;
    default:
        return false;
    }
}

ReceivedPane::Place ReceivedPane::placeAt(const QPoint& point) const {
    const std::size_t rows = rowCount();
    if (rows == 0)
        return {};
    const int y = point.y();
    const int rowHeight = metrics().rowHeight;
    // Rounds down for points above the viewport too: with rows of 20 pixels, y of -1 and -20 both
    // give one row up, and -21 gives two. Plain division would turn -1 into row 0.
    const long long row = (long long)verticalScrollBar()->value() +
                          (y >= 0 ? y / rowHeight : -1 - (-y - 1) / rowHeight);
    const std::size_t r = std::size_t(std::clamp(row, 0LL, (long long)rows - 1));
    const qreal x = point.x() + horizontalScrollBar()->value() - metrics().charWidth / 2;
    // Picks the nearest gap between characters: 2.4 advances from the text's start give column 2,
    // and 2.6 give column 3.
    const int column = int(std::floor(x / metrics().advance + 0.5));
    return {r, std::clamp(column, 0, rowLength(r))};
}

// In viewport coordinates, and outside the viewport when the place is scrolled away. The row is
// made signed first, so rows above the view get a negative y.
QRect ReceivedPane::characterRect(Place place) const {
    const TextMetrics& m = metrics();
    const int x = m.charWidth / 2 - horizontalScrollBar()->value() +
                  int(std::lround(place.column * m.advance));
    const int y = (int(place.row) - verticalScrollBar()->value()) * m.rowHeight;
    return {x, y, m.charWidth, m.rowHeight};
}

// Scrolls by the least that shows the row whole. With the bar at 10 and 20 rows in view, row 35
// sets it to 16, which makes 35 the last row; a row already in view moves nothing.
void ReceivedPane::scrollToRow(std::size_t row) {
    QScrollBar* bar = verticalScrollBar();
    const int r = int(row);
    if (r < bar->value())
        bar->setValue(r);
    else if (r >= bar->value() + rowsInView())
        bar->setValue(r - rowsInView() + 1);
}

// Builds the text and the offset at which each row starts together, so the two agree. The
// reference is to the cache, whose content is replaced by the next call after a change.
const QString& ReceivedPane::wholeText() const {
    if (!wholeTextStale_)
        return wholeText_;
    const std::size_t rows = rowCount();
    wholeText_.clear();
    rowStarts_.clear();
    rowStarts_.reserve(rows);
    for (std::size_t r = 0; r < rows; ++r) {
        // The break goes in before the row's start is noted: rows "ab" and "cde" become "ab", a
        // break and "cde", with starts 0 and 3.
        if (r > 0)
            wholeText_ += QLatin1Char('\n');
        rowStarts_.push_back(int(wholeText_.size()));
        wholeText_ += rowText(r);
    }
    wholeTextStale_ = false;
    return wholeText_;
}

int ReceivedPane::offsetOf(Place place) const {
    // Called for its effect: it brings rowStarts_ up to date before they are read.
    wholeText();
    if (place.row >= rowStarts_.size())
        return int(wholeText_.size());
    return rowStarts_[place.row] + place.column;
}

ReceivedPane::Place ReceivedPane::placeAtOffset(int offset) const {
    wholeText();
    if (rowStarts_.empty())
        return {};
    // Finds the first row that starts after the offset and takes the one before it. With starts 0
    // and 3, offset 4 is row 1, column 1, and offset 2, the line break, is the end of row 0.
    // Offsets outside the text are clamped to its start or end.
    const auto after = std::upper_bound(rowStarts_.begin(), rowStarts_.end(), offset);
    const std::size_t row =
        after == rowStarts_.begin() ? 0 : std::size_t(after - rowStarts_.begin()) - 1;
    return {row, std::clamp(offset - rowStarts_[row], 0, rowLength(row))};
}

// Searches from the start of the present selection and selects what it finds, so calling it again
// goes on to the next match. When nothing is found, the selection stays.
bool ReceivedPane::find(const QString& query, bool forward) {
    const std::size_t rows = rowCount();
    if (query.isEmpty() || rows == 0)
        return false;
    const auto selected = selection();
    const auto showMatch = [this](Place first, Place last) {
        select(first, last);
        scrollToRow(first.row);
        QScrollBar* bar = horizontalScrollBar();
        const int charWidth = metrics().charWidth;
        const int x = first.column * charWidth;
        // Scrolls sideways when the match starts left of the view or within four characters of its
        // right edge, and then leaves up to four characters before it.
        if (x < bar->value() || x > bar->value() + viewport()->width() - 4 * charWidth)
            bar->setValue(std::max(0, x - 4 * charWidth));
        return true;
    };

    // Hex bytes in the hex views: in the bytes themselves, across line ends.
    const QByteArray latin = query.toLatin1();
    // Characters outside Latin-1 are lost in the conversion. Comparing the text turned back with
    // the query keeps such a query out of the byte search.
    const auto bytes = view_ != demo::ByteView::Text && QString::fromLatin1(latin) == query
                           ? demo::hexQuery({latin.constData(), std::size_t(latin.size())})
                           : std::nullopt;
    if (bytes) {
        std::optional<demo::BytePlace> from;
        if (selected) {
            const auto row = lines_.row(selected->first.row, showsMeanings());
            // Turns the selected column into a byte: with bytes from column 20 and three columns
            // to each, column 26 is byte 2. A meaning stands below its line, so it counts as past
            // the line's last byte; typed text counts as its start.
            const std::size_t byte =
                row.meaning > 0 ? lines_.lineBytes(row.line).size()
                : lines_.typedText(row.line)
                    ? 0
                    : std::size_t(
                          std::max(0, selected->first.column - bytesColumn(selected->first.row)) /
                          3);
            from = demo::BytePlace{row.line, byte};
        }
        const auto match = demo::findBytes(lines_, *bytes, from, forward);
        // A query read as bytes is not tried as text afterwards.
        if (!match)
            return false;
        const bool meanings = showsMeanings();
        const std::size_t first = lines_.firstRow(match->first.line, meanings);
        const std::size_t last = lines_.firstRow(match->last.line, meanings);
        // The reverse of the reckoning above. The last byte takes two columns without the space
        // after it: bytes 2 to 4 of a row without a stamp cover columns 6 to 14.
        return showMatch({first, bytesColumn(first) + 3 * int(match->first.byte)},
                         {last, bytesColumn(last) + 3 * int(match->last.byte) + 2});
    }

    // Any other query: in the rows' text as shown.
    const Place start = selected  ? selected->first
                        : forward ? Place{0, -1}
                                  : Place{rows - 1, INT_MAX};
    // Runs once more than there are rows, so the first row is searched twice: first from the start
    // place onwards, and at the end as a whole. From row 1 of 3, forward goes 1, 2, 0, 1 and
    // backward 1, 0, 2, 1.
    for (std::size_t step = 0; step <= rows; ++step) {
        const std::size_t row =
            forward ? (start.row + step) % rows : (start.row + rows - step % rows) % rows;
        const QString text = rowText(row);
        qsizetype at = -1;
        if (forward) {
            // One past the old match's start, so the same match is not found again but one
            // overlapping it can be. Without a selection the start column is -1, which makes this
            // 0.
            at = text.indexOf(query, step == 0 ? start.column + 1 : 0, Qt::CaseInsensitive);
        } else if (step > 0) {
            at = text.lastIndexOf(query, -1, Qt::CaseInsensitive);
        } else if (start.column > 0) {
            // Looks before the old match's start. A start at column 0 has nothing before it and is
            // skipped, as -1 here would mean searching from the row's end.
            at = text.lastIndexOf(query, std::min<qsizetype>(start.column - 1, text.size()),
                                  Qt::CaseInsensitive);
        }
        if (at >= 0)
            return showMatch({row, int(at)}, {row, int(at + query.size())});
    }
    return false;
}

} // namespace vantrel
