// What a steady stream of answers costs the Flasher: a child process plays the controller on a
// pseudo-terminal and writes 16-byte answers at a fixed rate (720 a second fill a 115200 bit/s
// line); the Flasher's window reads, logs and dispatches them on the real receive path. Prints
// the process's CPU time over wall time from the first answer until the pane holds the lines the
// answers give (a hex line and the handler's line each), and the lines it holds against those.
// The clock stops at the last line, not at a timer: a timer may end early and cut the stream.
//
//   bench_log [seconds=4] [answers_per_second=720]
#include "Build.h"
#include "GuardedApplication.h"
#include "MainUnit.h"
#include "PtyPair.h"
#include "SerialPort.h"
#include "ui_MainForm.h"

#include <QEventLoop>
#include <QTextDocument>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The controller's side: waits for the go byte on the pipe, then keeps to the schedule.
[[noreturn]] void playController(int masterFd, int goFd, int answers, int perSecond) {
    char go = 0;
    if (::read(goFd, &go, 1) != 1)
        ::_exit(1);
    const vantrel::Bytes answer = vantrel::responseFrame(vantrel::cmd_TestConnect);
    const auto start = Clock::now();
    for (int i = 0; i < answers; ++i) {
        std::this_thread::sleep_until(start +
                                      std::chrono::microseconds(1'000'000LL * i / perSecond));
        if (::write(masterFd, answer.data(), answer.size()) != ssize_t(answer.size()))
            ::_exit(2);
    }
    ::_exit(0);
}

double cpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long maxRssKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void runEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the pane holds `lines` lines or `limitMs` has passed.
void runUntilLines(vantrel::TMainForm& form, int lines, int limitMs) {
    QEventLoop loop;
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    QObject::connect(form.ui().Memo1->document(), &QTextDocument::blockCountChanged, &loop,
                     [&loop, lines](int count) {
                         if (count >= lines)
                             loop.quit();
                     });
    loop.exec();
}

int paneLines(vantrel::TMainForm& form) {
    const QString text = form.ui().Memo1->toPlainText();
    return text.isEmpty() ? 0 : int(text.count(QLatin1Char('\n'))) + 1;
}

} // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4;
    const int perSecond = argc > 2 ? std::max(1, std::atoi(argv[2])) : 720;
    const int answers = seconds * perSecond;

    // The peer is forked before Qt starts any thread, and its CPU time stays out of ours.
    vantrel::test::PtyPair pty;
    int goPipe[2];
    if (::pipe(goPipe) != 0)
        return 1;
    const pid_t peer = ::fork();
    if (peer < 0)
        return 1;
    if (peer == 0)
        playController(pty.masterFd(), goPipe[0], answers, perSecond);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vantrel::GuardedApplication app(argc, argv);
    vantrel::TMainForm form;
    form.ComPort1().setPortName(pty.slavePath());
    form.ComPort1().setBaudRate(115200);
    if (!form.IfOpenPort()) {
        std::fprintf(stderr, "bench_log: cannot open %s\n", qPrintable(pty.slavePath()));
        ::kill(peer, SIGKILL);
        return 1;
    }
    form.show();
    runEventsFor(300); // the window is laid out and painted before the clock starts

    const long rssBefore = maxRssKb();
    const double cpuBefore = cpuSeconds();
    const auto wallBefore = Clock::now();
    if (::write(goPipe[1], "g", 1) != 1)
        return 1;
    runUntilLines(form, 2 * answers, 2 * seconds * 1000 + 5000);
    const double cpu = cpuSeconds() - cpuBefore;
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    const long rssGrowth = maxRssKb() - rssBefore;

    int status = 0;
    ::waitpid(peer, &status, 0);
    runEventsFor(200); // anything past the lines expected
    const int lines = paneLines(form);

    std::printf("log_pane answers_per_s=%d seconds=%d cpu_share=%.3f cpu_s=%.2f wall_s=%.2f "
                "lines=%d expected_lines=%d rss_growth_kb_per_s=%.0f peer_ok=%d\n",
                perSecond, seconds, cpu / wall, cpu, wall, lines, 2 * answers,
                double(rssGrowth) / wall, WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return 0;
}
