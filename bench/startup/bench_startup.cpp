// Start-up time of Flasher and Demo against a bare Qt Widgets window, in one run: from starting
// the process to the first paint of its main window (mapped and drawn), median of several runs of
// each, taken in turn so that all share whatever else the machine is doing. The bare window is a
// program of its own (bench_startup_bare, Qt Widgets only) that shows a caption, a button and a
// text pane; the same program's empty QWidget, which draws no text, is measured beside it for
// reference. Flasher and Demo are this program started again as a child that runs the real
// start-up. Each child is started directly (no shell between) and says "painted" once its first
// window has been painted, with the processor time it has used by then. The ratios are against
// the text window; the processor-time ratios change less with what else the machine is doing
// than the wall-clock ones, and show where a change helps when the wall clock is too noisy to.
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
    const std::array<std::vector<std::string>, 4> commands{{
        {BARE_WINDOW_PROGRAM},
        {BARE_WINDOW_PROGRAM, "--empty"},
        {self, "--child", "demo"},
        {self, "--child", "flasher"},
    }};
    constexpr std::array names{"bare", "empty", "demo", "flasher"};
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
    std::array<double, commands.size()> wallMs{}, cpuMs{};
    for (std::size_t p = 0; p < commands.size(); ++p) {
        wallMs[p] = median(wall[p]);
        cpuMs[p] = median(processor[p]);
    }
    std::printf("startup_to_first_paint");
    for (std::size_t p = 0; p < commands.size(); ++p)
        std::printf(" %s_ms=%.1f %s_cpu_ms=%.1f", names[p], wallMs[p], names[p], cpuMs[p]);
    for (std::size_t p = 1; p < commands.size(); ++p)
        std::printf(" %s_ratio=%.2f %s_cpu_ratio=%.2f", names[p], wallMs[p] / wallMs[0], names[p],
                    cpuMs[p] / cpuMs[0]);
    std::printf(" flasher_cpu_over_empty=%.2f runs=%d platform=%s\n", cpuMs[3] / cpuMs[1], runs,
                qEnvironmentVariable("QT_QPA_PLATFORM", "default").toUtf8().constData());
    return 0;
}
