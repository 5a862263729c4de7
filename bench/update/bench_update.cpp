// A whole update at 115200 bit/s, against the in-process simulator ("sim") or vantrel-sim on a
// pseudo-terminal ("pty"), both keeping line time. Elapsed time is set against the time the
// frames and their confirmations take on the line (pages x 288 bytes x 10 bits / 115200), so
// the ratio holds on a shared machine. Also Flasher's CPU time over the transfer and its
// resident memory before and after.
//
// With "turnaround", the graphics update runs three times against vantrel-sim answering 1, 4
// and 16 ms after each request (what a USB adapter's latency timer adds), and each ratio is
// printed beside the one the delay alone explains.
//
//   bench_update [sim|pty] [graphics|firmware] [last page]
//   bench_update turnaround [last page]
#include "GuardedApplication.h"
#include "LogPane.h"
#include "MainUnit.h"
#include "ScriptedPrompter.h"
#include "SerialPort.h"
#include "ui_MainForm.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <sys/resource.h>

using namespace vantrel;

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Runs the event loop as the program would, looking in every 10 ms; a loop of processEvents
// would spin and be counted as the window's CPU.
bool waitFor(const std::function<bool()>& done, int ms) {
    QEventLoop loop;
    QTimer look;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() >= ms)
            loop.quit();
    });
    look.start(10);
    if (!done())
        loop.exec();
    return done();
}

void fail(const char* why) {
    std::fprintf(stderr, "bench_update: %s\n", why);
}

struct Figures {
    bool ok = false;
    double elapsed = 0;
    double cpu = 0;
    long rssBefore = 0;
    long rssAfter = 0;
    long long questions = 0;
};

// One transfer of `range` through a fresh window; `simArguments` start vantrel-sim on a
// pseudo-terminal for it, none keeps to the in-process simulator.
Figures transfer(bool firmware, PageRange range, const std::optional<QStringList>& simArguments) {
    Figures figures;
    test::ScriptedPrompter prompts;
    PrompterScope scope(prompts);
    QTemporaryDir dir;
    QProcess sim;
    TMainForm form;
    const auto failed = [&figures](const char* why) {
        fail(why);
        return figures;
    };
    if (simArguments) {
        const QString link = dir.filePath("vantrel");
        sim.start(QStringLiteral(VANTREL_SIM_PATH),
                  QStringList{"--link", link, "--quiet"} + *simArguments);
        if (!sim.waitForStarted(5000) || !sim.waitForReadyRead(5000))
            return failed("vantrel-sim did not start");
        form.ComPort1().setPortName(link);
    } else {
        form.ComPort1().setPortName(serial::simPortName);
    }
    form.btnSetHiSpeedClick();
    if (!waitFor([&] { return form.unit().AutoTimer.cmd == 0; }, 3000))
        return failed("the speed switch was not confirmed");

    for (std::size_t i = 0; i < form.unit().FileFlash().size(); ++i)
        form.unit().FileFlash()[i] = std::uint8_t(i * 7 + i / 256);
    figures.rssBefore = residentKb();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    if (!form.startTransfer(firmware ? UpdateKind::Firmware : UpdateKind::Graphics, range))
        return failed("the first page was not sent");
    // A lost confirmation is resent, as a user would answer; each one costs a watchdog period
    // and shows in the count.
    for (int i = 0; i < 100; ++i)
        prompts.confirmAnswers.enqueue(true);
    const auto over = [&] { return !form.transfer().running(); };
    if (!waitFor(over, 600000))
        return failed("the transfer did not end");
    figures.elapsed = double(clock.nsecsElapsed()) / 1e9;
    figures.cpu = cpuSeconds() - cpuBefore;
    figures.rssAfter = residentKb();
    figures.questions = static_cast<long long>(prompts.texts("confirm").size());

    form.logPane().flush();
    for (const QString& line : form.ui().Memo1->toPlainText().split('\n'))
        if (line.startsWith("Zaczynam"))
            std::fprintf(stderr, "%s\n", qPrintable(line));
    // A transfer that stopped short would make a fast figure of a failed update.
    const bool whole = form.transfer().pagesDone() == form.transfer().pageCount();
    form.ComPort1().close();
    if (sim.state() != QProcess::NotRunning) {
        sim.terminate();
        sim.waitForFinished(5000);
    }
    if (!whole)
        return failed("the transfer stopped before its last page");
    figures.ok = true;
    return figures;
}

double lineSecondsOf(PageRange range) {
    const std::uint32_t pages = range.last - range.first + 1;
    return double(pages) * double(cFlashPageFrameSize + cResponseSize) * 10.0 / cBaud115200;
}

// The update against vantrel-sim answering each request after the given delays, as a USB
// adapter's latency timer holds its answers back. One page is in flight at a time, so each page
// pays the delay once: line time plus pages x delay is what the delay alone explains, and
// anything above that is our own turnaround.
int turnaround(PageRange range) {
    const std::uint32_t pages = range.last - range.first + 1;
    const double lineSeconds = lineSecondsOf(range);
    std::string row;
    for (const int delayMs : {1, 4, 16}) {
        const Figures f =
            transfer(false, range, QStringList{"--turnaround-ms", QString::number(delayMs)});
        if (!f.ok)
            return 1;
        const double explained = (lineSeconds + double(pages) * delayMs / 1000.0) / lineSeconds;
        char part[160];
        std::snprintf(part, sizeof part,
                      " ms%d_elapsed_s=%.2f ms%d_ratio=%.3f ms%d_explained=%.3f ms%d_ours=%.3f",
                      delayMs, f.elapsed, delayMs, f.elapsed / lineSeconds, delayMs, explained,
                      delayMs, f.elapsed / lineSeconds - explained);
        row += part;
    }
    std::printf("update_turnaround pages=%u line_s=%.2f%s\n", pages, lineSeconds, row.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    GuardedApplication app(argc, argv);
    const std::string target = argc > 1 ? argv[1] : "sim";
    if (target == "turnaround")
        return turnaround(
            PageRange{0, argc > 2 ? std::uint32_t(std::atoi(argv[2])) : cGraphicsLastPage});
    const bool firmware = argc > 2 && std::strcmp(argv[2], "firmware") == 0;
    const PageRange range{firmware ? cFirmwareFirstPage : 0,
                          argc > 3 ? std::uint32_t(std::atoi(argv[3]))
                                   : (firmware ? 784U : cGraphicsLastPage)};
    const Figures f =
        transfer(firmware, range,
                 target == "pty" ? std::optional<QStringList>(QStringList{}) : std::nullopt);
    if (!f.ok)
        return 1;
    const double lineSeconds = lineSecondsOf(range);
    std::printf(
        "update_transfer target=%s kind=%s pages=%u elapsed_s=%.2f line_s=%.2f "
        "ratio=%.3f questions=%lld cpu_s=%.2f cpu_pct=%.1f rss_kb_before=%ld rss_kb_after=%ld\n",
        target.c_str(), firmware ? "firmware" : "graphics", range.last - range.first + 1, f.elapsed,
        lineSeconds, f.elapsed / lineSeconds, f.questions, f.cpu, 100.0 * f.cpu / f.elapsed,
        f.rssBefore, f.rssAfter);
    return 0;
}
