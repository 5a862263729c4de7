// Pictures of a program's window as it starts, one for every page of its tab rows, for comparing
// the look before and after a change pixel for pixel (e.g. with ImageMagick's
// `compare -metric AE`). The program runs its real start-up; once its window has been painted,
// every combination of its tab pages is chosen in turn and the window is grabbed into
// DIR/<program>-<n>.png, then the program quits. Focus and hover stay as the start-up left them.
// Given a number of lines, Flasher's log pane is first given that many long lines, so that both
// its scroll bars show.
//
//   window_shots flasher|demo DIR [lines]
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTabWidget>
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

void grabAll(QWidget& window) {
    int n = 0;
    const auto save = [&] {
        QApplication::processEvents();
        const QString path = QStringLiteral("%1/%2-%3.png").arg(gFolder, gProgram).arg(n++);
        if (!window.grab().save(path))
            std::fprintf(stderr, "window_shots: cannot write %s\n", qPrintable(path));
    };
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
