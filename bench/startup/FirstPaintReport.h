// The report a start-up child gives the bench: "painted" and the processor time the process has
// used so far (all its threads, in milliseconds) on standard output, once its first window has been
// painted and the picture handed to the window system, after which it quits.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace startup_bench {

// Watches the whole application for the first paint of a window.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!reported_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            reported_ = true;
            // Posted now, run once the paint has been delivered and flushed.
            QTimer::singleShot(0, [] {
                timespec used{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
                std::printf("painted %.3f\n", used.tv_sec * 1e3 + used.tv_nsec / 1e6);
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return false;
    }

private:
    bool reported_ = false;
};

// Registered with qAddPreRoutine, so it runs as soon as the application object exists.
inline void watchFirstPaint() {
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

} // namespace startup_bench
