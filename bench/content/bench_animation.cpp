// The static-text animation against the in-process simulated controller: for each rate entry the
// window's own timer runs for a while, and the frames the controller took off its line are counted
// against the frames asked for. The port's output queue is followed by a line model of its own
// (ten bits a byte at the port's speed): at every write it tells how many bytes were still ahead
// of the new frame. The last run is 9600 bit/s at "25", where the line carries fewer frames than
// asked for. All runs print on one line, each field prefixed by its speed and rate.
//
//   bench_animation [seconds=10]
#include "ControllerModel.h"
#include "MainUnit.h"
#include "SerialPort.h"
#include "ui_MainForm.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

void runEventsFor(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Every write's moment, and the bytes written but not yet through the line, as the line's own
// pace would have them.
struct QueueWatch {
    std::int64_t baud = 9600;
    Clock::time_point freeAt{};
    double worstBytesAhead = 0;
    int writes = 0;
    Clock::time_point first{};
    Clock::time_point last{};

    // Frames a second between the first write and the last.
    double rate() const {
        return writes < 2 ? 0 : (writes - 1) / std::chrono::duration<double>(last - first).count();
    }

    void written(qint64 count) {
        const auto now = Clock::now();
        if (writes++ == 0)
            first = now;
        last = now;
        const double ahead =
            std::max(0.0, std::chrono::duration<double>(freeAt - now).count()) * double(baud) / 10;
        worstBytesAhead = std::max(worstBytesAhead, ahead);
        freeAt = std::max(now, freeAt) + std::chrono::microseconds(count * 10 * 1'000'000 / baud);
    }
};

QString run(vantrel::TMainForm& form, qint32 baud, const QString& rate, int seconds) {
    auto& ui = form.ui();
    auto& port = form.ComPort1();
    if (port.baudRate() != baud) {
        if (baud == 115200)
            form.btnSetHiSpeedClick();
        else
            form.btnSet9600Click();
        runEventsFor(std::chrono::milliseconds(300));
    }
    ui.cbAnimating->setCurrentText(rate);
    const auto* model = port.simulator();
    const auto framesBefore = model->framesHandled();
    const int skippedBefore = form.skippedAnimationTicks();
    QueueWatch watch;
    watch.baud = port.baudRate();
    const auto connection = QObject::connect(&port, &vantrel::serial::SerialPort::written,
                                             [&watch](qint64 count) { watch.written(count); });
    const auto start = Clock::now();
    ui.cbAnimate->click();
    runEventsFor(std::chrono::seconds(seconds));
    ui.cbAnimate->click();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    QObject::disconnect(connection);
    runEventsFor(std::chrono::milliseconds(200)); // the last frame through the line
    // Only the animation's frames go to the controller during the run (answers come back).
    const double frames = double(model->framesHandled() - framesBefore);
    const double requested = rate.toDouble();
    const double frameBytes = 51;
    const double lineFps = double(port.baudRate()) / 10 / frameBytes;
    const double achieved = watch.rate();
    const QString key = QStringLiteral(" b%1_r%2_").arg(port.baudRate()).arg(rate);
    return key + QStringLiteral("seconds=%1").arg(elapsed, 0, 'f', 2) + key +
           QStringLiteral("frames_written=%1").arg(watch.writes) + key +
           QStringLiteral("frames_received=%1").arg(frames) + key +
           QStringLiteral("achieved_fps=%1").arg(achieved, 0, 'f', 2) + key +
           QStringLiteral("achieved_per_requested=%1").arg(achieved / requested, 0, 'f', 3) + key +
           QStringLiteral("line_fps=%1").arg(lineFps, 0, 'f', 2) + key +
           QStringLiteral("achieved_per_deliverable=%1")
               .arg(achieved / std::min(requested, lineFps), 0, 'f', 3) +
           key +
           QStringLiteral("skipped_ticks=%1").arg(form.skippedAnimationTicks() - skippedBefore) +
           key +
           QStringLiteral("worst_queue_frames=%1")
               .arg(watch.worstBytesAhead / frameBytes, 0, 'f', 2);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QApplication app(argc, argv);
    vantrel::TMainForm form;
    form.ui().cbComName->setCurrentText(vantrel::serial::simPortName);
    form.ui().est->setText(QStringLiteral("Przykładowy tekst statyczny")); // 51-byte frames
    form.ComPort1().open();
    QString line = QStringLiteral("bench_animation");
    for (const char* rate : {"1", "10", "25"})
        line += run(form, 115200, QString::fromLatin1(rate), seconds);
    line += run(form, 9600, QStringLiteral("25"), seconds);
    std::printf("%s\n", qPrintable(line));
    return 0;
}
