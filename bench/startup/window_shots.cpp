// Pictures of a program's window as it starts, one for every page of its tab rows, for comparing
// the look before and after a change pixel for pixel (e.g. with ImageMagick's
// `compare -metric AE`). The program runs its real start-up; once its window has been painted,
// every combination of its tab pages is chosen in turn and the window is grabbed into
// DIR/<program>-<n>.png, then the program quits. Focus and hover stay as the start-up left them.
// Given a number of lines, Flasher's log pane is first given that many long lines, so that both
// its scroll bars show. Then the states a still picture of the start misses are shown one by one
// on the first control of each kind and grabbed into DIR/<program>-<state>.png: a focused line
// edit and combo box, a hovered tab and button, a pressed button, disabled controls, each colour
// of each colour box, open combo lists (grabbed as the list's own window), a part-filled progress
// bar, and the log with text selected.
//
//   window_shots flasher|demo DIR [lines]
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace vantrel {
int runFlasher(int& argc, char** argv);
int runDemo(int& argc, char** argv);
} // namespace vantrel

namespace {

QString gProgram;
QString gFolder;
int gLogLines = 0;

void settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

void saveAs(QWidget& widget, const QString& name) {
    settle();
    const QString path = QStringLiteral("%1/%2-%3.png").arg(gFolder, gProgram, name);
    if (!widget.grab().save(path))
        std::fprintf(stderr, "window_shots: cannot write %s\n", qPrintable(path));
}

// Brings the page that holds the widget to the front, in every tab row above it.
void reveal(QWidget& widget) {
    for (QWidget* w = &widget; w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(
                w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(w) >= 0)
                tabs->setCurrentWidget(w);
}

template <typename T> T* first(QWidget& window, bool (*fits)(T*) = nullptr) {
    for (T* found : window.findChildren<T*>())
        if (found->window() == &window && (!fits || fits(found)))
            return found;
    return nullptr;
}

// Moves the pointer over the widget's centre, or away from the window when null.
void pointAt(QWidget& window, QWidget* widget) {
    if (widget)
        QTest::mouseMove(widget, widget->rect().center());
    else
        QTest::mouseMove(&window, QPoint(window.width() - 2, window.height() - 2));
}

void grabStates(QWidget& window) {
    const auto shot = [&](const char* name) { saveAs(window, QString::fromLatin1(name)); };
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    if (auto* edit = first<QLineEdit>(window, [](QLineEdit* e) {
            return !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) &&
                   !qobject_cast<QComboBox*>(e->parentWidget());
        })) {
        reveal(*edit);
        edit->setFocus(Qt::TabFocusReason);
        shot("focus-lineedit");
        edit->setEnabled(false);
        shot("disabled-lineedit");
        edit->setEnabled(true);
    }
    if (auto* box = first<QComboBox>(window)) {
        reveal(*box);
        box->setFocus(Qt::TabFocusReason);
        shot("focus-combo");
        box->setEnabled(false);
        shot("disabled-combo");
        box->setEnabled(true);
        box->showPopup();
        settle();
        saveAs(*box->view()->window(), QStringLiteral("popup-combo"));
        box->hidePopup();
    }
    if (auto* button = first<QPushButton>(window, [](QPushButton* b) { return b->isEnabled(); })) {
        reveal(*button);
        pointAt(window, button);
        shot("hover-button");
        button->setDown(true);
        shot("pressed-button");
        button->setDown(false);
        pointAt(window, nullptr);
        button->setEnabled(false);
        shot("disabled-button");
        button->setEnabled(true);
    }
    if (auto* tabs = first<QTabWidget>(window)) {
        reveal(*tabs);
        const int other = tabs->currentIndex() == 0 ? 1 : 0;
        QTabBar* bar = tabs->tabBar();
        QTest::mouseMove(bar, bar->tabRect(other).center());
        shot("hover-tab");
        pointAt(window, nullptr);
    }
    int n = 0;
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        if (!box->property("shownColour").isValid())
            continue;
        reveal(*box);
        const int was = box->currentIndex();
        for (int i = 0; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            shot(qPrintable(QStringLiteral("colour-%1-%2").arg(n).arg(i)));
        }
        box->showPopup();
        settle();
        saveAs(*box->view()->window(), QStringLiteral("popup-colour-%1").arg(n));
        box->hidePopup();
        box->setCurrentIndex(was);
        ++n;
    }
    if (auto* bar = first<QProgressBar>(window)) {
        reveal(*bar);
        const int was = bar->value();
        bar->setValue(bar->minimum() + (bar->maximum() - bar->minimum()) * 2 / 5);
        shot("progress");
        bar->setValue(was);
    }
    if (auto* log = first<QPlainTextEdit>(window)) {
        reveal(*log);
        if (log->document()->isEmpty())
            log->setPlainText(QStringLiteral("Linia pierwsza\nLinia druga, zaznaczona w części\n"));
        QTextCursor cursor = log->textCursor();
        cursor.setPosition(5);
        cursor.setPosition(30, QTextCursor::KeepAnchor);
        log->setTextCursor(cursor);
        log->setFocus(Qt::TabFocusReason);
        shot("log-selected");
        window.setFocus();
        shot("log-selected-unfocused");
    }
}

// Every widget's place, so that a change of the look can be checked to move nothing.
void saveGeometry(QWidget& window) {
    QFile file(QStringLiteral("%1/%2-geometry.txt").arg(gFolder, gProgram));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream out(&file);
    std::function<void(QWidget&, const QString&)> list = [&](QWidget& widget, const QString& path) {
        const QRect r = widget.geometry();
        out << path << ' ' << widget.metaObject()->className() << ' ' << r.x() << ',' << r.y()
            << ' ' << r.width() << 'x' << r.height() << " hint " << widget.sizeHint().width() << 'x'
            << widget.sizeHint().height() << " least " << widget.minimumSizeHint().width() << 'x'
            << widget.minimumSizeHint().height() << '\n';
        int k = 0;
        for (QObject* child : widget.children())
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
                list(*w, path + '/' +
                             (w->objectName().isEmpty() ? QString::number(k++) : w->objectName()));
    };
    list(window, window.objectName());
}

void grabAll(QWidget& window) {
    int n = 0;
    const auto save = [&] { saveAs(window, QString::number(n++)); };
    // Each page of each tab row, nested rows under the page that holds them.
    std::function<void(QWidget&)> visit = [&](QWidget& within) {
        for (QObject* child : within.children())
            if (auto* widget = qobject_cast<QWidget*>(child)) {
                if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
                    const int was = tabs->currentIndex();
                    for (int i = 0; i < tabs->count(); ++i) {
                        tabs->setCurrentIndex(i);
                        save();
                        visit(*tabs->widget(i));
                    }
                    tabs->setCurrentIndex(was);
                } else {
                    visit(*widget);
                }
            }
    };
    if (auto* log = window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1")))
        for (int i = 0; i < gLogLines; ++i)
            log->appendPlainText(QStringLiteral("%1 ").arg(i).repeated(40));
    save();
    visit(window);
    saveGeometry(window);
    grabStates(window);
}

class AfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            done_ = true;
            auto* window = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, [window] {
                grabAll(*window);
                QApplication::quit();
            });
        }
        return false;
    }

private:
    bool done_ = false;
};

void watch() {
    QCoreApplication::instance()->installEventFilter(new AfterFirstPaint);
}

} // namespace

int main(int argc, char** argv) {
    if ((argc != 3 && argc != 4) ||
        (std::strcmp(argv[1], "flasher") != 0 && std::strcmp(argv[1], "demo") != 0)) {
        std::fprintf(stderr, "usage: window_shots flasher|demo DIR [lines]\n");
        return 2;
    }
    gProgram = QString::fromLocal8Bit(argv[1]);
    gFolder = QString::fromLocal8Bit(argv[2]);
    gLogLines = argc == 4 ? std::atoi(argv[3]) : 0;
    QDir().mkpath(gFolder);
    qAddPreRoutine(watch);
    int programArgc = 1; // the programs refuse arguments they do not know
    return gProgram == QLatin1String("flasher") ? vantrel::runFlasher(programArgc, argv)
                                                : vantrel::runDemo(programArgc, argv);
}
