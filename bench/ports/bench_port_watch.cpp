// What following the system's port list costs while nothing changes: a port box bound to a port,
// with the system's watcher, left alone for a while; then, in the same run and for as long, the
// same box read again every cPollInterval, as where no watcher exists. Prints the CPU time over
// the wall time of each stretch, their ratio, how often the watcher spoke, and what one reading
// of the list costs.
//
//   bench_port_watch [seconds]   (default 20, for each stretch)
#include "PortComboBinding.h"
#include "PortComboFollower.h"
#include "PortListSource.h"
#include "SerialPort.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

double cpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 20;

    vantrel::serial::SerialPort port;
    QComboBox box;
    vantrel::serial::bindPortNameBox(&box, &port);
    auto* follower = box.findChild<vantrel::serial::PortComboFollower*>();
    int reports = 0;
    QObject::connect(follower->source(), &vantrel::serial::PortListSource::mayHaveChanged,
                     [&reports] { ++reports; });

    QElapsedTimer scan;
    scan.start();
    const auto present = follower->source()->scan();
    const double scanMs = double(scan.nsecsElapsed()) / 1e6;

    const auto idle = [&app, seconds] {
        QElapsedTimer wall;
        wall.start();
        const double cpuBefore = cpuSeconds();
        QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
        app.exec();
        return (cpuSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
    };
    const double watched = idle();

    QTimer poll;
    poll.setInterval(vantrel::serial::SystemPortListSource::cPollInterval);
    QObject::connect(&poll, &QTimer::timeout, follower,
                     &vantrel::serial::PortComboFollower::refresh);
    poll.start();
    const double polled = idle();

    std::printf("bench_port_watch seconds=%d watch_cpu_over_wall=%.6f poll_cpu_over_wall=%.6f "
                "watch_over_poll=%.4f reports=%d ports=%lld scan_ms=%.3f\n",
                seconds, watched, polled, polled > 0 ? watched / polled : 0.0, reports,
                qlonglong(present.size()), scanMs);
    return 0;
}
