// What window tests read from and do to widgets the way a user would: the entries of a list, the
// lines of a log pane, a pane's context menu; and how often a widget is painted.
#pragma once

#include "LogPane.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>

namespace vantrel::test {

inline QStringList comboEntries(const QComboBox& box) {
    QStringList entries;
    for (int i = 0; i < box.count(); ++i)
        entries << box.itemText(i);
    return entries;
}

// The lines a log pane shows once what it has gathered is in, without empty ones.
inline QStringList shownLines(LogPane& log, const QPlainTextEdit& pane) {
    log.flush();
    return pane.toPlainText().split('\n', Qt::SkipEmptyParts);
}

// Right-clicks the pane as the window system would and gives the menu that comes up.
inline QMenu* openContextMenu(QAbstractScrollArea& pane) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), pane.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(pane.viewport(), &click);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

inline QAction* menuAction(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Opens the pane's context menu and chooses the entry; false when there is no menu or no such
// entry.
inline bool chooseInContextMenu(QAbstractScrollArea& pane, const QString& text) {
    QMenu* menu = openContextMenu(pane);
    QAction* action = menu ? menuAction(*menu, text) : nullptr;
    if (menu)
        menu->close();
    if (!action)
        return false;
    action->trigger();
    return true;
}

// Counts the events of one type that reach the watched objects (paints, layout requests).
class EventCount : public QObject {
public:
    explicit EventCount(QEvent::Type type) : type_(type) {}
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_)
            ++count;
        return false;
    }

private:
    QEvent::Type type_;
};

} // namespace vantrel::test
