// The report a start-up child gives the bench: "painted" on standard output once its first window
// has been painted and the picture handed to the window system, after which it quits.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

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
                std::printf("painted\n");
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
