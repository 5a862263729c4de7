// Start-up time of Flasher and Demo against a bare Qt Widgets window, in one run: from starting
// the process to the first paint of its main window, median of several runs of each, taken in
// turn so that the three share whatever else the machine is doing. The bare window is a program
// of its own (bench_startup_bare, Qt Widgets only); Flasher and Demo are this program started
// again as a child that runs the real start-up. Each child is started directly (no shell between)
// and says "painted" once its first window has been painted, with the processor time it has used
// by then. The wall-clock ratios are the goal; the processor-time ratios change less with what
// else the machine is doing, and show where a change helps when the wall clock is too noisy to.
//
//   bench_startup [runs=9]
#include "FirstPaintReport.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace vantrel {
// The programs' start-ups (flasher/Startup.h, demo/Startup.h: both headers share one name).
int runFlasher(int& argc, char** argv);
int runDemo(int& argc, char** argv);
} // namespace vantrel

namespace {

int runChild(const char* program, char** argv) {
    // The programs refuse arguments they do not know: they get only the program's name.
    int argc = 1;
    qAddPreRoutine(startup_bench::watchFirstPaint);
    if (std::strcmp(program, "flasher") == 0)
        return vantrel::runFlasher(argc, argv);
    return vantrel::runDemo(argc, argv);
}

struct Start {
    double wallMs = -1; // from starting the program to its "painted"; -1 when it never said so
    double processorMs = -1;
};

Start timeOneStart(std::vector<std::string> arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    close(pipeEnds[1]);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        close(pipeEnds[0]);
        return {};
    }
    // The clock stops at the end of the line, not when the child has finished exiting.
    char said[64] = {};
    std::size_t got = 0;
    while (got < sizeof said - 1 && std::memchr(said, '\n', got) == nullptr) {
        const ssize_t n = read(pipeEnds[0], said + got, sizeof said - 1 - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    const auto end = std::chrono::steady_clock::now();
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    double processorMs = 0;
    if (std::sscanf(said, "painted %lf", &processorMs) != 1)
        return {};
    return {std::chrono::duration<double, std::milli>(end - start).count(), processorMs};
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argv[2], argv);

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const std::string self = argv[0];
    const std::array<std::vector<std::string>, 3> commands{{
        {BARE_WINDOW_PROGRAM},
        {self, "--child", "demo"},
        {self, "--child", "flasher"},
    }};
    constexpr std::array names{"bare", "demo", "flasher"};
    std::array<std::vector<double>, commands.size()> wall, processor;
    for (const auto& command : commands)
        timeOneStart(command); // warm the file cache; not counted
    for (int i = 0; i < runs; ++i) {
        for (std::size_t p = 0; p < commands.size(); ++p) {
            const Start start = timeOneStart(commands[p]);
            if (start.wallMs < 0) {
                std::fprintf(stderr, "bench_startup: %s did not paint its window\n", names[p]);
                return 1;
            }
            wall[p].push_back(start.wallMs);
            processor[p].push_back(start.processorMs);
        }
    }
    const double bare = median(wall[0]), demo = median(wall[1]), flasher = median(wall[2]);
    const double bareCpu = median(processor[0]), demoCpu = median(processor[1]),
                 flasherCpu = median(processor[2]);
    std::printf("startup_to_first_paint bare_ms=%.1f demo_ms=%.1f flasher_ms=%.1f "
                "demo_ratio=%.2f flasher_ratio=%.2f bare_cpu_ms=%.1f demo_cpu_ms=%.1f "
                "flasher_cpu_ms=%.1f demo_cpu_ratio=%.2f flasher_cpu_ratio=%.2f runs=%d "
                "platform=%s\n",
                bare, demo, flasher, demo / bare, flasher / bare, bareCpu, demoCpu, flasherCpu,
                demoCpu / bareCpu, flasherCpu / bareCpu, runs,
                qEnvironmentVariable("QT_QPA_PLATFORM", "default").toUtf8().constData());
    return 0;
}
