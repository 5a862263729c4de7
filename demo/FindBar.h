// The received pane's find bar: a query, next and previous, and what was not found. Enter finds
// the next, Shift+Enter the previous, Escape closes the bar and gives the keys back to the pane.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

class ReceivedPane;

class FindBar : public QWidget {
    Q_OBJECT
public:
    FindBar(ReceivedPane* pane, QWidget* parent = nullptr);

    // Shows the bar with the query selected, ready for a new one.
    void open();
    void close();
    void findNext(bool forward);

    QLineEdit* query() const { return query_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* previousButton() const { return previous_; }
    QPushButton* closeButton() const { return close_; }
    QLabel* result() const { return result_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ReceivedPane* pane_;
    QLineEdit* query_;
    QPushButton* next_;
    QPushButton* previous_;
    QPushButton* close_;
    QLabel* result_;
};

} // namespace vantrel
