// How closely vantrel-sim keeps line time: a burst of test-connection frames is written at once,
// and the time until the last answer byte is in is set against what a real line needs for it.
// Prints one line: sim_pacing baud=<b> bytes=<n> line_ms=<t> measured_ms=<t> error_pct=<e> ...
#include "Build.h"
#include "Frames.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>

using namespace vantrel;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int cRuns = 3;

void setSpeed(int fd, speed_t speed) {
    termios tio{};
    tcgetattr(fd, &tio);
    cfmakeraw(&tio);
    cfsetspeed(&tio, speed);
    tcsetattr(fd, TCSANOW, &tio);
}

// Reads `count` bytes; the time the last one came in, or nothing on a stall.
bool readAll(int fd, std::size_t count, Clock::time_point& last) {
    std::size_t got = 0;
    std::uint8_t buffer[4096];
    while (got < count) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 5000) <= 0)
            return false;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        got += static_cast<std::size_t>(n);
        last = Clock::now();
    }
    return true;
}

struct Figure {
    double lineMs = 0;
    double measuredMs = 0;
    double errorPct = 0;
};

// Frames that keep the controller's line busy for about one second.
Figure measure(int fd, std::uint32_t baud, std::size_t frames) {
    const Bytes one = withChecksum(commandFrame(cmd_TestConnect));
    Bytes burst;
    for (std::size_t i = 0; i < frames; ++i)
        burst.insert(burst.end(), one.begin(), one.end());
    // The first request must come in whole before any answer starts; the answers then follow
    // each other back to back, since each is longer than the request behind it.
    const double bytesOnLine = static_cast<double>(one.size() + frames * cResponseSize);
    Figure figure;
    figure.lineMs = bytesOnLine * 10.0 * 1000.0 / baud;
    const auto start = Clock::now();
    if (write(fd, burst.data(), burst.size()) != static_cast<ssize_t>(burst.size()))
        return figure;
    Clock::time_point last{};
    if (!readAll(fd, frames * cResponseSize, last))
        return figure;
    figure.measuredMs = std::chrono::duration<double, std::milli>(last - start).count();
    figure.errorPct = 100.0 * std::abs(figure.measuredMs - figure.lineMs) / figure.lineMs;
    return figure;
}

Figure worstOf(int fd, std::uint32_t baud, std::size_t frames) {
    Figure worst;
    for (int run = 0; run < cRuns; ++run) {
        const Figure f = measure(fd, baud, frames);
        if (f.measuredMs == 0)
            return f;
        if (f.errorPct >= worst.errorPct)
            worst = f;
    }
    return worst;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QProcess sim;
    sim.start(QStringLiteral(VANTREL_SIM_PATH), {"--quiet"});
    if (!sim.waitForStarted() || !sim.waitForReadyRead(5000)) {
        std::fprintf(stderr, "vantrel-sim did not start\n");
        return 1;
    }
    const QByteArray path = sim.readLine().trimmed();
    const int fd = open(path.constData(), O_RDWR | O_NOCTTY);
    if (fd < 0) {
        std::fprintf(stderr, "bench_sim_pacing: cannot open %s\n", path.constData());
        return 1;
    }
    setSpeed(fd, B9600);

    const Figure slow = worstOf(fd, 9600, 60);
    const Bytes toFast = withChecksum(commandFrame(cmd_Set115200));
    Clock::time_point ignored;
    if (write(fd, toFast.data(), toFast.size()) < 0 || !readAll(fd, cResponseSize, ignored))
        return 1;
    setSpeed(fd, B115200);
    const Figure fast = worstOf(fd, 115200, 720);
    close(fd);
    sim.terminate();
    sim.waitForFinished();

    if (slow.measuredMs == 0 || fast.measuredMs == 0) {
        std::fprintf(stderr, "bench_sim_pacing: the answers stalled at %s bit/s\n",
                     slow.measuredMs == 0 ? "9600" : "115200");
        return 1;
    }
    std::printf("sim_pacing runs=%d baud=9600 line_ms=%.2f measured_ms=%.2f error_pct=%.3f "
                "baud=115200 line_ms=%.2f measured_ms=%.2f error_pct=%.3f\n",
                cRuns, slow.lineMs, slow.measuredMs, slow.errorPct, fast.lineMs, fast.measuredMs,
                fast.errorPct);
    return 0;
}
