// Demo's received pane beside GtkTerm: the same bytes at 115200 bit/s into each, side by side in
// one run, CPU seconds and resident-memory growth per received MB for both, and their ratio.
//
// A child process plays two devices on two pseudo-terminals and writes every chunk to both at
// once (115.2 bytes every 10 ms, the controller's answers with line noise between them, from a
// fixed seed). Demo's window runs in this process, shown on the display, with its received pane in
// the costliest views (hex and text side by side, time stamps, frame meanings); GtkTerm runs as its
// own process, opened on its pseudo-terminal through the LD_PRELOAD shim built from ptyshim.c
// (a pty has no udev entry and no modem lines, which GtkTerm will not accept otherwise). Both
// processes' CPU time and resident memory come from /proc before and after the measured part of
// the stream, after a warm-up that fills the font caches. Demo's heap in use (the main arena,
// where the pane's lines are kept) is printed beside its resident memory: pages that freed
// blocks leave behind make the resident figure wander by a few hundred kB from run to run.
//
// Needs a display (run under Xvfb); without one it fails and prints no figure. Without gtkterm on
// the PATH or the shim's source the peer is skipped with a line that says so, and Demo's figures
// are printed alone.
//
//   bench_demo_terminal [--seconds N=20] [--warmup N=3] [--shim PATH/ptyshim.c]
//                       [--gtkterm PATH] [--plain]       (--plain: Demo's pane as it starts, hex
//                       only)
#include "FormComPort.h"
#include "GuardedApplication.h"
#include "PtyPair.h"
#include "ReceivedPane.h"
#include "SerialPort.h"
#include "ui_FormComPort.h"

#include "Build.h"
#include "Frames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#ifndef VANTREL_DEFAULT_SHIM
#define VANTREL_DEFAULT_SHIM ""
#endif

namespace {

using Clock = std::chrono::steady_clock;
constexpr int cBytesPerSecond = 11520;
constexpr int cChunksPerSecond = 100;
constexpr double cMB = 1e6;

struct Options {
    int seconds = 20;
    int warmup = 3;
    QString shim = QStringLiteral(VANTREL_DEFAULT_SHIM);
    QString gtkterm;
    bool plain = false;
};

Options parse(int argc, char** argv) {
    Options o;
    o.gtkterm = QStandardPaths::findExecutable(QStringLiteral("gtkterm"));
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--seconds" && hasValue)
            o.seconds = std::max(5, std::atoi(argv[++i]));
        else if (a == "--warmup" && hasValue)
            o.warmup = std::max(1, std::atoi(argv[++i]));
        else if (a == "--shim" && hasValue)
            o.shim = QString::fromLocal8Bit(argv[++i]);
        else if (a == "--gtkterm" && hasValue)
            o.gtkterm = QString::fromLocal8Bit(argv[++i]);
        else if (a == "--plain")
            o.plain = true;
        else {
            std::fprintf(stderr,
                         "usage: bench_demo_terminal [--seconds N] [--warmup N] [--shim FILE.c] "
                         "[--gtkterm PATH] [--plain]\n");
            std::exit(2);
        }
    }
    return o;
}

// What a line carries: the controller's answers with runs of noise between them.
std::vector<std::uint8_t> streamBytes(std::size_t count) {
    std::mt19937 random(20);
    std::vector<std::uint8_t> out;
    out.reserve(count + 64);
    while (out.size() < count) {
        const auto command = std::uint8_t(vantrel::cmd_First +
                                          random() % (vantrel::cmd_Last - vantrel::cmd_First + 1));
        const auto frame = vantrel::responseFrame(command, random(), vantrel::rec_ResponseOK);
        out.insert(out.end(), frame.begin(), frame.end());
        for (auto noise = random() % 24; noise > 0; --noise)
            out.push_back(std::uint8_t(random()));
    }
    out.resize(count);
    return out;
}

// Writes the stream to every master at the line's pace; a master whose reader fell behind loses
// what does not fit (counted per master, sent back on reportFd).
[[noreturn]] void playDevices(const std::vector<int>& masters,
                              const std::vector<std::uint8_t>& bytes, int goFd, int reportFd) {
    char go = 0;
    if (::read(goFd, &go, 1) != 1)
        ::_exit(1);
    std::vector<long long> dropped(masters.size(), 0);
    const auto start = Clock::now();
    std::size_t sent = 0;
    for (long step = 1; sent < bytes.size(); ++step) {
        std::this_thread::sleep_until(start +
                                      std::chrono::milliseconds(1000 / cChunksPerSecond * step));
        const std::size_t upTo =
            std::min(bytes.size(), std::size_t(step) * cBytesPerSecond / cChunksPerSecond);
        for (std::size_t m = 0; m < masters.size(); ++m) {
            const ssize_t put = ::write(masters[m], bytes.data() + sent, upTo - sent);
            if (put < 0 && errno != EAGAIN)
                ::_exit(2);
            dropped[m] += ssize_t(upTo - sent) - std::max<ssize_t>(put, 0);
        }
        sent = upTo;
    }
    const auto size = ssize_t(dropped.size() * sizeof(long long));
    if (::write(reportFd, dropped.data(), std::size_t(size)) != size)
        ::_exit(3);
    ::_exit(0);
}

// CPU seconds (user + system) and resident kB of a process, from /proc.
struct Usage {
    double cpu = 0;
    long rssKb = 0;
};

Usage usageOf(pid_t pid) {
    Usage u;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray text = stat.readAll();
        // Fields after the command name, which ends with the last ')': state is field 3.
        const QList<QByteArray> f = text.mid(text.lastIndexOf(')') + 2).split(' ');
        const double tick = double(::sysconf(_SC_CLK_TCK));
        if (f.size() > 23) {
            u.cpu = double(f[11].toLongLong() + f[12].toLongLong()) / tick; // utime, stime
            u.rssKb = f[21].toLong() * (::sysconf(_SC_PAGESIZE) / 1024);
        }
    }
    return u;
}

void runEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// True once the process holds the device open (GtkTerm opens it after its window comes up).
bool holdsDevice(pid_t pid, const QString& device) {
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System))
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == device)
            return true;
    return false;
}

// The peer, or why it is left out.
struct Peer {
    pid_t pid = -1;
    QString skipped;
};

// GtkTerm's own defaults, as it writes them on its first start.
constexpr char cGtkTermConfig[] = "[default]\nport\t= /dev/ttyS0\nspeed\t= 115200\nbits\t= 8\n"
                                  "stopbits\t= 1\nparity\t= none\nflow\t= none\n"
                                  "wait_delay\t= 0\nwait_char\t= -1\necho\t= False\n"
                                  "crlfauto\t= False\ntimestamp\t= False\n"
                                  "font\t= \"Monospace 12\"\nterm_scrollback\t= 10000\n";

Peer startGtkTerm(const Options& o, const QString& device, const QString& folder) {
    if (o.gtkterm.isEmpty())
        return {-1, QStringLiteral("gtkterm not found on the PATH (apt-get install gtkterm)")};
    if (o.shim.isEmpty() || !QFileInfo::exists(o.shim))
        return {
            -1,
            QStringLiteral("shim source not found: '%1' (give --shim PATH/ptyshim.c)").arg(o.shim)};
    const QString shim = folder + QStringLiteral("/ptyshim.so");
    QProcess cc;
    cc.start(QStringLiteral("cc"), {"-shared", "-fPIC", "-O2", "-o", shim, o.shim, "-ldl"});
    if (!cc.waitForFinished(60000) || cc.exitCode() != 0)
        return {-1, QStringLiteral("the shim did not build: %1")
                        .arg(QString::fromLocal8Bit(cc.readAllStandardError()).trimmed())};
    // A configuration of its own, so that the first start asks nothing (GtkTerm shows a box when
    // it creates one) and the user's settings play no part.
    QFile config(folder + QStringLiteral("/.gtktermrc"));
    if (!config.open(QIODevice::WriteOnly) || config.write(cGtkTermConfig) < 0)
        return {-1, QStringLiteral("cannot write %1").arg(config.fileName())};
    config.close();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("LD_PRELOAD", QFile::encodeName(shim).constData(), 1);
        ::setenv("XDG_CONFIG_HOME", QFile::encodeName(folder).constData(), 1);
        const QByteArray program = QFile::encodeName(o.gtkterm);
        const QByteArray path = QFile::encodeName(device);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execl(program.constData(), program.constData(), "-L", "-p", path.constData(), "-s",
                "115200", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    QElapsedTimer waited;
    waited.start();
    while (!holdsDevice(pid, device) && waited.elapsed() < 15000)
        runEventsFor(100);
    if (!holdsDevice(pid, device)) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
        return {-1, QStringLiteral("gtkterm did not open %1 within 15 s").arg(device)};
    }
    return {pid, {}};
}

} // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "bench_demo_terminal: no display (run it under Xvfb: DISPLAY=:N)\n");
        return 1;
    }
    vantrel::GuardedApplication app(argc, argv);
    vantrel::test::PtyPair demoPty;
    vantrel::test::PtyPair peerPty;
    QTemporaryDir folder;

    Peer peer = startGtkTerm(o, peerPty.slavePath(), folder.path());
    if (peer.pid < 0)
        std::printf("# peer skipped: %s\n", qPrintable(peer.skipped));

    vantrel::TFormComPort form;
    form.show();
    form.choosePort(demoPty.slavePath());
    form.SpeedButtonOpenCloseClick();
    if (!form.ComPort().isOpen()) {
        std::printf("bench_demo_terminal failed: Demo did not open %s\n",
                    qPrintable(demoPty.slavePath()));
        return 2;
    }
    const char* views = "plain";
    if (!o.plain) {
        form.ui().Memo->setView(vantrel::demo::ByteView::HexAndText);
        form.ui().Memo->setMeanings(true);
        form.ui().Memo->setStamps(true);
        views = "hex+text,meanings,stamps";
    }

    const auto bytes = streamBytes(std::size_t(o.seconds + o.warmup) * cBytesPerSecond);
    std::vector<int> masters{demoPty.masterFd()};
    if (peer.pid > 0)
        masters.push_back(peerPty.masterFd());
    int go[2];
    int report[2];
    if (::pipe(go) != 0 || ::pipe(report) != 0)
        return 2;
    const pid_t writer = ::fork();
    if (writer == 0)
        playDevices(masters, bytes, go[0], report[1]);

    runEventsFor(1000); // both windows drawn and at rest
    if (::write(go[1], "g", 1) != 1)
        return 2;
    runEventsFor(o.warmup * 1000);
    const std::size_t heapBefore = mallinfo2().uordblks;
    const Usage demoBefore = usageOf(::getpid());
    const Usage peerBefore = peer.pid > 0 ? usageOf(peer.pid) : Usage{};
    const qint64 readBefore = form.counters().read;
    runEventsFor(o.seconds * 1000);
    runEventsFor(300); // the last chunk through both
    const Usage demoAfter = usageOf(::getpid());
    const std::size_t heapAfter = mallinfo2().uordblks;
    const Usage peerAfter = peer.pid > 0 ? usageOf(peer.pid) : Usage{};
    const double demoMB = double(form.counters().read - readBefore) / cMB;

    ::waitpid(writer, nullptr, 0);
    std::vector<long long> dropped(masters.size(), -1);
    const auto size = ssize_t(dropped.size() * sizeof(long long));
    if (::read(report[0], dropped.data(), std::size_t(size)) != size)
        std::fill(dropped.begin(), dropped.end(), -1);
    // The peer gets what Demo got (the same chunks at the same moments) less what it dropped.
    const double peerMB = demoMB - (peer.pid > 0 ? double(std::max(0LL, dropped[1])) / cMB : 0);

    const double demoCpu = (demoAfter.cpu - demoBefore.cpu) / demoMB;
    const double demoRss = double(demoAfter.rssKb - demoBefore.rssKb) / 1000.0 / demoMB;
    const double demoHeap = (double(heapAfter) - double(heapBefore)) / cMB / demoMB;
    std::printf("bench_demo_terminal seconds=%d views=%s demo_mb=%.3f demo_dropped=%lld "
                "demo_cpu_s_per_mb=%.2f demo_rss_mb_per_mb=%.2f demo_heap_mb_per_mb=%.2f "
                "demo_rss_kb=%ld",
                o.seconds, views, demoMB, dropped[0], demoCpu, demoRss, demoHeap, demoAfter.rssKb);
    if (peer.pid > 0) {
        const double peerCpu = (peerAfter.cpu - peerBefore.cpu) / peerMB;
        const double peerRss = double(peerAfter.rssKb - peerBefore.rssKb) / 1000.0 / peerMB;
        std::printf(" gtkterm_mb=%.3f gtkterm_dropped=%lld gtkterm_cpu_s_per_mb=%.2f "
                    "gtkterm_rss_mb_per_mb=%.2f gtkterm_rss_kb=%ld cpu_ratio=%.2f",
                    peerMB, dropped[1], peerCpu, peerRss, peerAfter.rssKb,
                    peerCpu > 0 ? demoCpu / peerCpu : 0.0);
        ::kill(peer.pid, SIGTERM);
        ::waitpid(peer.pid, nullptr, 0);
    } else {
        std::printf(" gtkterm=skipped");
    }
    std::printf("\n");
    form.ComPort().close();
    return 0;
}
