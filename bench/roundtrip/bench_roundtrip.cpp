// Round trip of "Test connection": the window sends command 1 over a pseudo-terminal whose far
// end answers at once; the clock stops when the answer's handler has run. Median of many runs.
// Then the same as the user reads it: the clock stops when the log pane shows the handler's line,
// each click coming to a quiet pane (a pause of two batch periods before it).
#include "Build.h"
#include "GuardedApplication.h"
#include "LogPane.h"
#include "MainUnit.h"
#include "PtyPair.h"
#include "SerialPort.h"
#include "ui_MainForm.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Answers every complete 10-byte command with its 16-byte confirmation, as fast as it can.
void answerAtOnce(int fd, const std::atomic<bool>& stop) {
    const vantrel::Bytes answer = vantrel::responseFrame(vantrel::cmd_TestConnect);
    std::vector<std::uint8_t> pending;
    while (!stop) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0)
            continue;
        std::uint8_t buf[64];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0)
            return;
        pending.insert(pending.end(), buf, buf + n);
        while (pending.size() >= vantrel::cCommandFrameSize) {
            pending.erase(pending.begin(), pending.begin() + vantrel::cCommandFrameSize);
            if (::write(fd, answer.data(), answer.size()) != ssize_t(answer.size()))
                return;
        }
    }
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vantrel::GuardedApplication app(argc, argv);
    vantrel::test::PtyPair pty;
    vantrel::TMainForm form;
    form.ComPort1().setPortName(pty.slavePath());
    form.ComPort1().setBaudRate(115200);
    form.IfOpenPort();

    std::atomic<bool> stop{false};
    std::thread peer(answerAtOnce, pty.masterFd(), std::cref(stop));

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    std::vector<double> micros;
    for (int i = 0; i < runs + 20; ++i) {
        QElapsedTimer clock;
        clock.start();
        form.send_cmd_TestConnect();
        while (form.unit().AutoTimer.cmd != 0 && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (form.unit().AutoTimer.cmd != 0) {
            std::fprintf(stderr, "bench_roundtrip: no answer\n");
            stop = true;
            peer.join();
            return 1;
        }
        if (i >= 20) // the first rounds warm caches and the event loop
            micros.push_back(double(clock.nsecsElapsed()) / 1000.0);
    }

    const int lineRuns = std::max(1, runs / 10);
    std::vector<double> lineMicros;
    const QTextDocument* log = form.ui().Memo1->document();
    for (int i = 0; i < lineRuns; ++i) {
        QEventLoop quiet;
        QTimer::singleShot(2 * vantrel::LogPane::cBatchDelay, &quiet, &QEventLoop::quit);
        quiet.exec();
        const int linesBefore = log->blockCount();
        QElapsedTimer clock;
        clock.start();
        form.send_cmd_TestConnect();
        while (!(log->blockCount() > linesBefore &&
                 log->lastBlock().text() == QLatin1String("cmd_TestConnect")) &&
               clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        lineMicros.push_back(double(clock.nsecsElapsed()) / 1000.0);
    }
    stop = true;
    peer.join();
    std::sort(micros.begin(), micros.end());
    std::printf("test_connection_roundtrip median_us=%.0f p90_us=%.0f min_us=%.0f runs=%d "
                "to_log_line_median_us=%.0f line_runs=%d\n",
                micros[micros.size() / 2], micros[micros.size() * 9 / 10], micros.front(), runs,
                median(lineMicros), lineRuns);
    return 0;
}
