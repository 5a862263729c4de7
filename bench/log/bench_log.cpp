// What a steady stream of answers costs the Flasher: a child process plays the controller on a
// pseudo-terminal and writes 16-byte answers at a fixed rate (720 a second fill a 115200 bit/s
// line); the Flasher's window reads, logs and dispatches them on the real receive path. The
// stream is played four times in one run, into the pane as it starts (plain), with frame
// meanings, with time stamps, and with both, the toggles chosen in the pane's context menu and
// the pane emptied between runs. For each it prints the process's CPU time over wall time from
// the first answer until the pane holds the lines the answers give (a hex line and the handler's
// line each, and a meaning line when meanings are on), and the lines it holds against those.
// The clock stops at the last line, not at a timer: a timer may end early and cut the stream; the
// seconds each view took (the longest of its repeats) are printed beside it (more than the
// stream's own where the machine held the window up). A view whose lines do not all come in, in
// any repeat, or a controller's side that could not keep its schedule, fails the run with no
// figure printed.
// On a shared machine one view in several may take twice its processor time for the same work
// (the same paints, inserts and wake-ups: only the time differs); with `repeats` the four views
// are played that many times and each share printed is the median of its repeats.
//
//   bench_log [seconds=4] [answers_per_second=720] [repeats=1]
#include "Build.h"
#include "GuardedApplication.h"
#include "LogPane.h"
#include "MainUnit.h"
#include "ProgramStart.h"
#include "PtyPair.h"
#include "SerialPort.h"
#include "WidgetProbe.h"
#include "ui_MainForm.h"

#include <QEventLoop>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The pane's views, in the order they are measured.
struct View {
    const char* name;
    bool meanings;
    bool stamps;
};
constexpr View cViews[] = {{"plain", false, false},
                           {"meanings", true, false},
                           {"stamps", false, true},
                           {"both", true, true}};
constexpr int cViewCount = int(std::size(cViews));

// The controller's side: for each stream (a view of a repeat), waits for the go byte on the pipe,
// then keeps to the schedule.
[[noreturn]] void playController(int masterFd, int goFd, int answers, int perSecond, int streams) {
    const vantrel::Bytes answer = vantrel::responseFrame(vantrel::cmd_TestConnect);
    for (int stream = 0; stream < streams; ++stream) {
        char go = 0;
        if (::read(goFd, &go, 1) != 1)
            ::_exit(1);
        const auto start = Clock::now();
        for (int i = 0; i < answers; ++i) {
            std::this_thread::sleep_until(start +
                                          std::chrono::microseconds(1'000'000LL * i / perSecond));
            if (::write(masterFd, answer.data(), answer.size()) != ssize_t(answer.size()))
                ::_exit(2);
        }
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

// Chooses the toggle in the pane's menu as a user would, when it is not already as wanted.
bool setToggle(vantrel::TMainForm& form, const QString& caption, bool on, bool isOn) {
    return on == isOn || vantrel::test::chooseInContextMenu(*form.ui().Memo1, caption);
}

struct Measured {
    double cpu = 0;
    double wall = 0;
    int lines = 0;
    int expected = 0;
    double share() const { return cpu / wall; }
};
using Repeat = std::array<Measured, cViewCount>;

// The median of one view's shares over the repeats.
double medianShare(const std::vector<Repeat>& repeats, int view) {
    std::vector<double> shares;
    for (const Repeat& repeat : repeats)
        shares.push_back(repeat[std::size_t(view)].share());
    std::sort(shares.begin(), shares.end());
    const std::size_t middle = shares.size() / 2;
    return shares.size() % 2 ? shares[middle] : (shares[middle - 1] + shares[middle]) / 2;
}

// One view: the pane emptied and set, the stream played, the cost until its last line is in.
Measured measure(vantrel::TMainForm& form, const View& view, int goFd, int answers, int seconds) {
    form.btnClearMemoClick();
    vantrel::LogPane& pane = form.logPane();
    if (!setToggle(form, vantrel::cMeaningsCaption, view.meanings, pane.showsMeanings()) ||
        !setToggle(form, vantrel::cStampsCaption, view.stamps, pane.showsStamps())) {
        std::fprintf(stderr, "bench_log: no toggle in the pane's menu\n");
        std::exit(1);
    }
    runEventsFor(100);
    Measured m;
    m.expected = (view.meanings ? 3 : 2) * answers;
    const double cpuBefore = cpuSeconds();
    const auto wallBefore = Clock::now();
    if (::write(goFd, "g", 1) != 1)
        std::exit(1);
    // Generous, so that lines held up on a loaded machine are told apart from lines lost.
    runUntilLines(form, m.expected, 10 * seconds * 1000 + 10000);
    m.cpu = cpuSeconds() - cpuBefore;
    m.wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    runEventsFor(200); // anything past the lines expected
    m.lines = paneLines(form);
    return m;
}

} // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4;
    const int perSecond = argc > 2 ? std::max(1, std::atoi(argv[2])) : 720;
    const int repeatCount = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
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
        playController(pty.masterFd(), goPipe[0], answers, perSecond, cViewCount * repeatCount);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vantrel::GuardedApplication app(argc, argv);
    // The window as Flasher shows it: its font, colours and style (the log in the mono face).
    vantrel::applyFont(app);
    vantrel::applyColours(app);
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

    // The memory the plain pane grows by, measured over its first run alone.
    const long rssBefore = maxRssKb();
    std::vector<Repeat> repeats(static_cast<std::size_t>(repeatCount));
    long rssGrowth = 0;
    for (Repeat& repeat : repeats)
        for (int v = 0; v < cViewCount; ++v) {
            repeat[std::size_t(v)] = measure(form, cViews[v], goPipe[1], answers, seconds);
            if (&repeat == &repeats.front() && v == 0)
                rssGrowth = maxRssKb() - rssBefore;
        }

    int status = 0;
    ::waitpid(peer, &status, 0);
    // A share measured over a stream the pane did not wholly take is no figure: say what was
    // missing and print none.
    bool whole = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!whole)
        std::fprintf(stderr, "bench_log: the controller's side ended with status %d\n", status);
    for (const Repeat& repeat : repeats)
        for (int v = 0; v < cViewCount; ++v) {
            const Measured& m = repeat[std::size_t(v)];
            if (m.lines == m.expected)
                continue;
            std::fprintf(stderr, "bench_log: %s: the pane holds %d lines of %d after %.1f s\n",
                         cViews[v].name, m.lines, m.expected, m.wall);
            whole = false;
        }
    if (!whole)
        return 1;

    std::printf("log_pane answers_per_s=%d seconds=%d repeats=%d", perSecond, seconds, repeatCount);
    for (int v = 0; v < cViewCount; ++v)
        std::printf(" %s_cpu_share=%.3f", cViews[v].name, medianShare(repeats, v));
    std::printf(" meanings_over_plain=%.2f", medianShare(repeats, 1) / medianShare(repeats, 0));
    for (int v = 0; v < cViewCount; ++v) {
        double longest = 0;
        for (const Repeat& repeat : repeats)
            longest = std::max(longest, repeat[std::size_t(v)].wall);
        const Measured& last = repeats.back()[std::size_t(v)];
        std::printf(" %s_lines=%d/%d %s_s=%.2f", cViews[v].name, last.lines, last.expected,
                    cViews[v].name, longest);
    }
    std::printf(" plain_rss_growth_kb_per_s=%.0f\n", double(rssGrowth) / repeats.front()[0].wall);
    return 0;
}
