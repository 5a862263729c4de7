// A whole update at 115200 bit/s, against the in-process simulator ("sim") or vantrel-sim on a
// pseudo-terminal ("pty"), both keeping line time. Elapsed time is set against the time the
// frames and their confirmations take on the line (pages x 288 bytes x 10 bits / 115200), so
// the ratio holds on a shared machine. Also Flasher's CPU time over the transfer and its
// resident memory before and after.
//
//   bench_update [sim|pty] [graphics|firmware] [last page]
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

int fail(const char* why) {
    std::fprintf(stderr, "bench_update: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    GuardedApplication app(argc, argv);
    const std::string target = argc > 1 ? argv[1] : "sim";
    const bool firmware = argc > 2 && std::strcmp(argv[2], "firmware") == 0;
    const PageRange range{firmware ? cFirmwareFirstPage : 0,
                          argc > 3 ? std::uint32_t(std::atoi(argv[3]))
                                   : (firmware ? 784U : cGraphicsLastPage)};

    test::ScriptedPrompter prompts;
    PrompterScope scope(prompts);
    QTemporaryDir dir;
    QProcess sim;
    TMainForm form;
    if (target == "pty") {
        const QString link = dir.filePath("vantrel");
        sim.start(QStringLiteral(VANTREL_SIM_PATH), {"--link", link, "--quiet"});
        if (!sim.waitForStarted(5000) || !sim.waitForReadyRead(5000))
            return fail("vantrel-sim did not start");
        form.ComPort1().setPortName(link);
    } else {
        form.ComPort1().setPortName(serial::simPortName);
    }
    form.btnSetHiSpeedClick();
    if (!waitFor([&] { return form.unit().AutoTimer.cmd == 0; }, 3000))
        return fail("the speed switch was not confirmed");

    for (std::size_t i = 0; i < form.unit().FileFlash().size(); ++i)
        form.unit().FileFlash()[i] = std::uint8_t(i * 7 + i / 256);
    const long rssBefore = residentKb();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    if (!form.startTransfer(firmware ? UpdateKind::Firmware : UpdateKind::Graphics, range))
        return fail("the first page was not sent");
    // A lost confirmation is resent, as a user would answer; each one costs a watchdog period
    // and shows in the count.
    for (int i = 0; i < 100; ++i)
        prompts.confirmAnswers.enqueue(true);
    const auto over = [&] { return !form.transfer().running(); };
    if (!waitFor(over, 600000))
        return fail("the transfer did not end");
    const double elapsed = double(clock.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;
    const long rssAfter = residentKb();

    form.logPane().flush();
    for (const QString& line : form.ui().Memo1->toPlainText().split('\n'))
        if (line.startsWith("Zaczynam"))
            std::fprintf(stderr, "%s\n", qPrintable(line));
    const std::uint32_t pages = range.last - range.first + 1;
    const double lineSeconds =
        double(pages) * double(cFlashPageFrameSize + cResponseSize) * 10.0 / cBaud115200;
    std::printf(
        "update_transfer target=%s kind=%s pages=%u elapsed_s=%.2f line_s=%.2f "
        "ratio=%.3f questions=%lld cpu_s=%.2f cpu_pct=%.1f rss_kb_before=%ld rss_kb_after=%ld\n",
        target.c_str(), firmware ? "firmware" : "graphics", pages, elapsed, lineSeconds,
        elapsed / lineSeconds, static_cast<long long>(prompts.texts("confirm").size()), cpu,
        100.0 * cpu / elapsed, rssBefore, rssAfter);
    form.ComPort1().close();
    if (sim.state() != QProcess::NotRunning) {
        sim.terminate();
        sim.waitForFinished(5000);
    }
    return 0;
}
