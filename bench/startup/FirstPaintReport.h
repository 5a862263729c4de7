// The report a start-up child gives the bench: "painted" and the processor time the process has
// used so far (all its threads, in milliseconds) on standard output, once its first window has been
// painted and the picture handed to the window system, after which it ends at once: what the
// program would do next (Flasher and Demo read the system's ports right after their first paint)
// and its exit stay out of a profile of the start-up, as they stay out of the time reported.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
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
                std::_Exit(0);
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
