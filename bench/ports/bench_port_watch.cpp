// What following the system's port list costs while nothing changes: a port box bound to a port,
// with the system's watcher, left alone for a while. Prints the CPU time over the wall time of
// that stretch, how often the watcher spoke, and what one reading of the list costs.
//
//   bench_port_watch [seconds]   (default 20)
#include "PortComboBinding.h"
#include "PortListFollower.h"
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
    auto* follower = box.findChild<vantrel::serial::PortListFollower*>();
    int reports = 0;
    QObject::connect(follower->source(), &vantrel::serial::PortListSource::mayHaveChanged,
                     [&reports] { ++reports; });

    QElapsedTimer scan;
    scan.start();
    const auto present = follower->source()->scan();
    const double scanMs = double(scan.nsecsElapsed()) / 1e6;

    QElapsedTimer wall;
    wall.start();
    const double cpuBefore = cpuSeconds();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const double cpu = cpuSeconds() - cpuBefore;
    const double wallSeconds = double(wall.nsecsElapsed()) / 1e9;

    std::printf("bench_port_watch idle_seconds=%.1f cpu_ms=%.3f cpu_over_wall=%.6f reports=%d "
                "ports=%lld scan_ms=%.3f\n",
                wallSeconds, cpu * 1e3, cpu / wallSeconds, reports, qlonglong(present.size()),
                scanMs);
    return 0;
}
