// Demo's received pane: the bytes from the port in lines of 32, drawn from the bytes as they come
// into view (ReceivedLines keeps them), at most once a period while a stream comes. Its context
// menu chooses the view (hex, text, both), the frames' meanings and time stamps, and saves what it
// shows to a file. Keys typed into it show on a line of their own.
//
// What it shows can be selected (the mouse, or Shift with the arrows, Home, End and the page keys),
// copied, found and cleared. Keys typed into the pane go to the line, so the shortcuts take Shift
// as a terminal's do (Ctrl+Shift+A, C, F, L) and none of them is a byte sent. The window holds the
// shortcuts (terminalActions()), so they work also while the pane is disabled with the port
// closed; the mouse selects then too. A screen reader reads the rows through the accessible text
// interface: the text, the caret and the selection.
#pragma once

#include "ReceivedLines.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QActionGroup>
#include <QTimer>

#include <compare>
#include <optional>
#include <span>
#include <vector>

namespace vantrel {

// The views' menu entries as written; the menu shows them in the program's language.
inline constexpr char cHexViewText[] = QT_TRANSLATE_NOOP("vantrel::ReceivedPane", "Widok: hex");
inline constexpr char cTextViewText[] = QT_TRANSLATE_NOOP("vantrel::ReceivedPane", "Widok: tekst");
inline constexpr char cBothViewText[] =
    QT_TRANSLATE_NOOP("vantrel::ReceivedPane", "Widok: hex i tekst");
inline const QString cHexViewCaption = QString::fromUtf8(cHexViewText);
inline const QString cTextViewCaption = QString::fromUtf8(cTextViewText);
inline const QString cBothViewCaption = QString::fromUtf8(cBothViewText);

class ReceivedPane : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ReceivedPane(QWidget* parent = nullptr);

    // Bytes that came now; with newLine they start a line of their own.
    void received(std::span<const std::uint8_t> bytes, bool newLine);
    // Whether keys typed into the pane show there (they go to the line either way).
    void setEchoTyped(bool on) { echoTyped_ = on; }
    bool echoesTyped() const { return echoTyped_; }

    demo::ByteView view() const { return view_; }
    void setView(demo::ByteView view);
    bool showsMeanings() const { return meanings_.isChecked(); }
    bool showsStamps() const { return stamps_.isChecked(); }
    void setMeanings(bool on) { meanings_.setChecked(on); }
    void setStamps(bool on) { stamps_.setChecked(on); }

    // Every line kept, as the pane shows it (what a saved file holds).
    QString toPlainText() const;
    // The text of one row as shown.
    QString rowText(std::size_t row) const;
    std::size_t rowCount() const { return lines_.rowCount(showsMeanings()); }
    // Draws what came at once, for readers that cannot wait for the period.
    void flush();

    // A place in the rows as shown: a row and a column (a character of its text; the row's
    // length is its end).
    struct Place {
        std::size_t row = 0;
        int column = 0;
        auto operator<=>(const Place&) const = default;
    };
    // The selection, first place before the last (the last not taken); nothing when empty.
    std::optional<std::pair<Place, Place>> selection() const;
    void select(Place anchor, Place caret);
    // Where the caret is: the selection's moving end, else the end of the last row.
    Place caret() const;
    // The selected text as the view shows it, rows ending in a line feed.
    QString selectedText() const;
    void selectAll();
    void copy();
    // Empties the pane; the counters the window keeps are not the pane's.
    void clear();
    // Finds the query after the selection (or before it) in what the view shows and selects it,
    // going round at the ends. In the hex views, a query of hex bytes is found also where a line's
    // end cuts it. False when it is nowhere.
    bool find(const QString& query, bool forward);
    // "Zapisz do pliku...": asks for a file and writes every row to it.
    void saveToFile();
    // Select all, copy, find and clear, with their shortcuts, for the window to hold.
    QList<QAction*> terminalActions() { return {&selectAll_, &copy_, &find_, &clear_}; }

    // All rows as one text, and a place's offset in it (for the accessible text interface; made
    // again only after a change).
    const QString& wholeText() const;
    int offsetOf(Place place) const;
    Place placeAtOffset(int offset) const;
    // Where a point of the viewport is, and the rectangle of a character there.
    Place placeAt(const QPoint& point) const;
    QRect characterRect(Place place) const;
    // Brings a row into view.
    void scrollToRow(std::size_t row);

signals:
    // What came is drawn: a label that counts the bytes can follow at the same pace.
    void drawn();
    // Ctrl+Shift+F or the menu's "Znajdź...": the window shows its find bar.
    void findRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A place that stays on its row while rows leave from the top: the line counted from the
    // first line ever, and the row under it (0: the line's bytes, k: its k-th meaning).
    struct Anchor {
        std::uint64_t line = 0;
        std::size_t meaning = 0;
        int column = 0;
    };
    Anchor anchorOf(Place place) const;
    Place placeOf(const Anchor& anchor) const;
    int rowLength(std::size_t row) const { return int(rowText(row).size()); }
    void extendSelection(QKeyEvent* event);
    bool mouseEvent(QMouseEvent* event);
    void selectionChanged();
    // Where a byte row's bytes start (after its stamp); 0 for other rows.
    int bytesColumn(std::size_t row) const;
    void showMenu(const QPoint& globalPos);
    // Something new to show: drawn at once, or at the end of the period.
    void changed();
    void updateScrollBars();
    int rowsInView() const;

    demo::ReceivedLines lines_;
    demo::DrawPacing pacing_;
    demo::ByteView view_ = demo::ByteView::Hex;
    QTimer drawTimer_;
    // How the rows are set, measured from the face the first time they are needed after the font
    // changed: loading a face is most of what the pane costs at start, and the window sets the
    // pane's font again before it is shown.
    struct TextMetrics {
        QFont font;
        int charWidth = 8;
        qreal advance = 8; // a character's advance, seldom a whole pixel
        int rowHeight = 14;
        int ascent = 11;
    };
    const TextMetrics& metrics() const;
    mutable std::optional<TextMetrics> metrics_;
    int widestChars_ = 0;
    QActionGroup views_{this};
    QAction hex_, text_, both_, meanings_, stamps_, save_;
    QAction selectAll_, copy_, find_, clear_;
    std::optional<Anchor> anchor_, caret_;
    bool selecting_ = false; // the left button is down on the rows
    bool echoTyped_ = true;
    // The accessible text: made on demand, again after any change.
    mutable QString wholeText_;
    mutable std::vector<int> rowStarts_;
    mutable bool wholeTextStale_ = true;
    int announcedChars_ = 0; // what a screen reader was told the text holds
};

} // namespace vantrel
