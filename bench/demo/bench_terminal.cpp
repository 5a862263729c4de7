// The terminal pane under a continuous stream, and the window idle with its port open. A child
// process plays a device on a pseudo-terminal writing 11500 bytes a second (a full 115200 bit/s
// line) with no line break, and the window's own receive handler is timed on every event. Prints
// the longest handler time and the number of handlers over 20 ms in the first and in the last
// minute (or tenth) of the stream (and the longest in between), with the longest CPU time the
// thread spent in one handler (a long handler with little CPU was the machine's doing, not ours)
// and the longest gap between two handlers, the bytes the device had to drop because the window
// fell behind, the resident memory after the first and the last part, then the process's CPU
// time over wall time while the open port is idle.
//
//   bench_terminal [stream_seconds=600] [idle_seconds=10]
#include "FormComPort.h"
#include "GuardedApplication.h"
#include "PtyPair.h"
#include "SerialPort.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int cBytesPerSecond = 11520;
constexpr int cChunksPerSecond = 100;

// A device does not wait for its reader: when the window falls so far behind that the driver's
// buffer is full, what does not fit is lost (an overrun on a real line) and counted, and the
// stream keeps its clock. The count goes back on reportFd.
[[noreturn]] void playDevice(int masterFd, int goFd, int reportFd, int seconds) {
    char go = 0;
    if (::read(goFd, &go, 1) != 1)
        ::_exit(1);
    char chunk[cBytesPerSecond / cChunksPerSecond];
    for (std::size_t i = 0; i < sizeof chunk; ++i)
        chunk[i] = char('A' + i % 26);
    long long dropped = 0;
    const auto start = Clock::now();
    for (long i = 0; i < long(seconds) * cChunksPerSecond; ++i) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(10 * i));
        const ssize_t put = ::write(masterFd, chunk, sizeof chunk);
        if (put < 0 && errno != EAGAIN)
            ::_exit(2);
        dropped += ssize_t(sizeof chunk) - std::max<ssize_t>(put, 0);
    }
    if (::write(reportFd, &dropped, sizeof dropped) != ssize_t(sizeof dropped))
        ::_exit(3);
    ::_exit(0);
}

double threadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double cpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(usage.ru_utime) + s(usage.ru_stime);
}

long rssKb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void runEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The receive handler's times over one part of the stream.
// The longest gap between the starts of two handlers shows a window held up elsewhere (drawing,
// layout after the handler), which the handler's own time does not.
struct HandlerTimes {
    double longestMs = 0;
    double longestCpuMs = 0;
    double longestGapMs = 0;
    int over20Ms = 0;
    int events = 0;
    void add(double ms, double cpuMs, double gapMs) {
        longestMs = std::max(longestMs, ms);
        longestCpuMs = std::max(longestCpuMs, cpuMs);
        longestGapMs = std::max(longestGapMs, gapMs);
        over20Ms += ms > 20.0 ? 1 : 0;
        ++events;
    }
};

} // namespace

int main(int argc, char** argv) {
    const int streamSeconds = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
    const int idleSeconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const int partMs = std::min(60, streamSeconds / 10) * 1000;

    vantrel::test::PtyPair pty;
    int go[2];
    int report[2];
    if (::pipe(go) != 0 || ::pipe(report) != 0)
        return 2;
    const pid_t child = ::fork();
    if (child == 0)
        playDevice(pty.masterFd(), go[0], report[1], streamSeconds);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    vantrel::GuardedApplication app(argc, argv);
    vantrel::TFormComPort form;
    form.show();
    form.choosePort(pty.slavePath());
    form.SpeedButtonOpenCloseClick();
    if (!form.ComPort().isOpen())
        return 2;

    // The window's handler, timed where the port announces the bytes.
    HandlerTimes first, last;
    HandlerTimes* part = &first;
    HandlerTimes middle;
    QObject::disconnect(&form.ComPort(), &vantrel::serial::SerialPort::rxChar, &form,
                        &vantrel::TFormComPort::ComPortRxChar);
    QElapsedTimer sinceStart;
    qint64 previousStartNs = -1;
    QObject::connect(&form.ComPort(), &vantrel::serial::SerialPort::rxChar, &form, [&] {
        const qint64 startNs = sinceStart.nsecsElapsed();
        const double gapMs = previousStartNs < 0 ? 0 : double(startNs - previousStartNs) / 1e6;
        previousStartNs = startNs;
        const double cpuBefore = threadCpuMs();
        form.ComPortRxChar();
        part->add(double(sinceStart.nsecsElapsed() - startNs) / 1e6, threadCpuMs() - cpuBefore,
                  gapMs);
    });

    if (::write(go[1], "g", 1) != 1)
        return 2;
    sinceStart.start();
    runEventsFor(partMs);
    const long firstRss = rssKb();
    part = &middle;
    runEventsFor(int(std::max<qint64>(0, streamSeconds * 1000LL - partMs * 2)));
    part = &last;
    runEventsFor(partMs);
    const long lastRss = rssKb();
    // What is still on its way gathers while we wait for the device without running events; that
    // wait is ours, not the window's, and the events after it count in no part.
    HandlerTimes tail;
    part = &tail;
    int status = 0;
    ::waitpid(child, &status, 0);
    long long dropped = -1;
    if (::read(report[0], &dropped, sizeof dropped) != ssize_t(sizeof dropped))
        dropped = -1;
    runEventsFor(200); // the last bytes
    const qint64 read = form.counters().read;

    const double cpuBefore = cpuSeconds();
    QElapsedTimer idle;
    idle.start();
    runEventsFor(idleSeconds * 1000);
    const double idleCpu = (cpuSeconds() - cpuBefore) / (double(idle.nsecsElapsed()) / 1e9);

    std::printf("bench_terminal stream_seconds=%d bytes_read=%lld bytes_dropped=%lld "
                "first_events=%d first_max_ms=%.2f first_max_cpu_ms=%.2f first_max_gap_ms=%.2f "
                "first_over_20ms=%d middle_max_ms=%.2f middle_max_cpu_ms=%.2f "
                "middle_max_gap_ms=%.2f last_events=%d last_max_ms=%.2f last_max_cpu_ms=%.2f "
                "last_max_gap_ms=%.2f last_over_20ms=%d first_rss_kb=%ld last_rss_kb=%ld "
                "idle_seconds=%d idle_cpu=%.4f\n",
                streamSeconds, static_cast<long long>(read), dropped, first.events, first.longestMs,
                first.longestCpuMs, first.longestGapMs, first.over20Ms, middle.longestMs,
                middle.longestCpuMs, middle.longestGapMs, last.events, last.longestMs,
                last.longestCpuMs, last.longestGapMs, last.over20Ms, firstRss, lastRss, idleSeconds,
                idleCpu);
    return 0;
}
