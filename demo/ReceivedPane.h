// Demo's received pane: the bytes from the port in lines of 32, drawn from the bytes as they come
// into view (ReceivedLines keeps them), at most once a period while a stream comes. Its context
// menu chooses the view (hex, text, both), the frames' meanings and time stamps, and saves what it
// shows to a file. Keys typed into it show on a line of their own.
#pragma once

#include "ReceivedLines.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QActionGroup>
#include <QTimer>

#include <span>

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

signals:
    // What came is drawn: a label that counts the bytes can follow at the same pace.
    void drawn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showMenu(const QPoint& globalPos);
    // Something new to show: drawn at once, or at the end of the period.
    void changed();
    void updateScrollBars();
    int rowsInView() const;

    demo::ReceivedLines lines_;
    demo::DrawPacing pacing_;
    demo::ByteView view_ = demo::ByteView::Hex;
    QTimer drawTimer_;
    QFont textFont_;
    int charWidth_ = 8;
    int rowHeight_ = 14;
    int widestChars_ = 0;
    QActionGroup views_{this};
    QAction hex_, text_, both_, meanings_, stamps_, save_;
};

} // namespace vantrel
