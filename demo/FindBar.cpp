/*
 * Searches the received pane for the typed query and shows a message when nothing is found. The
 * buttons and the keys both end in findNext(), which leaves the search itself to the pane; the
 * keys get there through an event filter on the query field. The bar starts hidden, open() shows
 * it and close() hides it again.
 */
#include "FindBar.h"

#include "ReceivedPane.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantrel {

FindBar::FindBar(ReceivedPane* pane, QWidget* parent)
    : QWidget(parent), pane_(pane), query_(new QLineEdit(this)),
      next_(new QPushButton(tr("Następne"), this)),
      previous_(new QPushButton(tr("Poprzednie"), this)),
      close_(new QPushButton(tr("Zamknij"), this)), result_(new QLabel(this)) {
    query_->setObjectName(QStringLiteral("findQuery"));
    next_->setObjectName(QStringLiteral("findNext"));
    previous_->setObjectName(QStringLiteral("findPrevious"));
    close_->setObjectName(QStringLiteral("findClose"));
    auto* label = new QLabel(tr("Znajdź:"), this);
    label->setBuddy(query_);
    query_->setPlaceholderText(tr("tekst albo bajty hex, np. 1B 07"));
    query_->setToolTip(tr("Enter: następne, Shift+Enter: poprzednie, Esc: zamknij"));
    next_->setToolTip(tr("Następne (Enter, F3)"));
    previous_->setToolTip(tr("Poprzednie (Shift+Enter, Shift+F3)"));
    close_->setToolTip(tr("Zamknij (Esc)"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(label);
    layout->addWidget(query_, 1);
    layout->addWidget(next_);
    layout->addWidget(previous_);
    layout->addWidget(result_);
    layout->addWidget(close_);
    // Keys pressed in the query field reach eventFilter() before the field itself sees them.
    query_->installEventFilter(this);
    connect(next_, &QPushButton::clicked, this, [this] { findNext(true); });
    connect(previous_, &QPushButton::clicked, this, [this] { findNext(false); });
    connect(close_, &QPushButton::clicked, this, &FindBar::close);
    // textEdited comes only from the user's own edits; the message about the previous query goes
    // as soon as the query changes.
    connect(query_, &QLineEdit::textEdited, result_, &QLabel::clear);
    // An explicitly hidden child stays hidden when its parent is shown, so the bar waits for
    // open().
    hide();
}

void FindBar::open() {
    show();
    query_->setFocus(Qt::ShortcutFocusReason);
    query_->selectAll();
}

void FindBar::close() {
    hide();
    result_->clear();
    // A disabled widget cannot take the keyboard focus, so it is handed back only to an enabled
    // pane.
    if (pane_->isEnabled())
        pane_->setFocus(Qt::OtherFocusReason);
}

void FindBar::findNext(bool forward) {
    const bool found = pane_->find(query_->text(), forward);
    result_->setText(found ? QString() : tr("Nie znaleziono"));
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != query_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F3:
        // With Shift held the argument is false and the search goes backward; without it, forward.
        findNext(!(key->modifiers() & Qt::ShiftModifier));
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        // Returning false passes the key on to the line edit, so ordinary typing still works.
        return false;
    }
}

} // namespace vantrel
