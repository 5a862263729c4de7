// Demo at rest: the process's CPU time over wall time while the window sits with its port closed,
// open on a pseudo-terminal, and open on the simulated controller, each for the given time. The
// closed window is the floor (its rate display ticks once a second); an open port should add
// nothing measurable to it.
//
//   bench_idle [seconds=20]
#include "FormComPort.h"
#include "GuardedApplication.h"
#include "PtyPair.h"
#include "SerialPort.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

double cpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(usage.ru_utime) + s(usage.ru_stime);
}

// CPU over wall time while the event loop runs for the given time with nothing to do.
double idleCpu(int seconds) {
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return (cpuSeconds() - before) / (double(wall.nsecsElapsed()) / 1e9);
}

// The window open on the named port (or closed for an empty name).
double windowIdleCpu(const QString& port, int seconds) {
    vantrel::TFormComPort form;
    form.show();
    if (!port.isEmpty()) {
        form.choosePort(port);
        form.SpeedButtonOpenCloseClick();
        if (!form.ComPort().isOpen())
            std::exit(2);
    }
    idleCpu(1); // start-up's own work settles
    return idleCpu(seconds);
}

} // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vantrel::GuardedApplication app(argc, argv);
    vantrel::test::PtyPair pty;
    const double closed = windowIdleCpu(QString(), seconds);
    const double ptyOpen = windowIdleCpu(pty.slavePath(), seconds);
    const double simOpen = windowIdleCpu(vantrel::serial::simPortName, seconds);
    std::printf("bench_idle seconds=%d closed_cpu=%.5f pty_open_cpu=%.5f sim_open_cpu=%.5f "
                "pty_over_closed=%.2f sim_over_closed=%.2f\n",
                seconds, closed, ptyOpen, simOpen, closed > 0 ? ptyOpen / closed : 0.0,
                closed > 0 ? simOpen / closed : 0.0);
    return 0;
}
