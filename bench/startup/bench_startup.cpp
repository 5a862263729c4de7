// Start-up time of the Flasher: from starting the process to the main window shown, median of
// several runs. The parent starts itself as a child that runs the real start-up and reports the
// moment its window is up.
#include "MainUnit.h"
#include "Startup.h"

#include <QApplication>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int runChild(char** argv) {
    // The Flasher refuses arguments it does not know: it gets only the program's name.
    int argc = 1;
    return vantrel::runFlasher(argc, argv, [](vantrel::TMainForm& window) {
        std::printf("shown %d\n", window.windowHandle() && window.windowHandle()->isExposed());
        std::fflush(stdout);
        QApplication::quit();
    });
}

double timeOneStart(const std::string& self) {
    const auto start = std::chrono::steady_clock::now();
    FILE* child = popen((self + " --child").c_str(), "r");
    if (!child)
        return -1;
    char line[64] = {};
    const bool shown = std::fgets(line, sizeof line, child) && std::strncmp(line, "shown", 5) == 0;
    const auto end = std::chrono::steady_clock::now();
    pclose(child);
    return shown ? std::chrono::duration<double, std::milli>(end - start).count() : -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argv);

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    timeOneStart(argv[0]); // warm the file cache; not counted
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double ms = timeOneStart(argv[0]);
        if (ms < 0) {
            std::fprintf(stderr, "bench_startup: the child did not show its window\n");
            return 1;
        }
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("flasher_startup median_ms=%.1f min_ms=%.1f max_ms=%.1f runs=%d platform=%s\n",
                times[times.size() / 2], times.front(), times.back(), runs,
                qEnvironmentVariable("QT_QPA_PLATFORM", "default").toUtf8().constData());
    return 0;
}
