// Start-up time of Flasher and Demo against a bare Qt Widgets window, in one run: from starting
// the process to the first paint of its main window, median of several runs of each, taken in
// turn so that the three share whatever else the machine is doing. The parent starts itself as a
// child that runs the real start-up; the child reports once its first window has been painted.
//
//   bench_startup [runs=9]
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace vantrel {
// The programs' start-ups (flasher/Startup.h, demo/Startup.h: both headers share one name).
int runFlasher(int& argc, char** argv);
int runDemo(int& argc, char** argv);
} // namespace vantrel

namespace {

// Watches the whole application for the first paint of a window. The report goes out once the
// paint has been delivered and the picture handed to the window system.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!reported_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            reported_ = true;
            QTimer::singleShot(0, [] {
                std::printf("painted\n");
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return false;
    }

private:
    bool reported_ = false;
};

void watchFirstPaint() {
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

int runBare(int& argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(855, 650);
    window.show();
    return QApplication::exec();
}

int runChild(const char* program, char** argv) {
    // The programs refuse arguments they do not know: they get only the program's name.
    int argc = 1;
    qAddPreRoutine(watchFirstPaint);
    if (std::strcmp(program, "flasher") == 0)
        return vantrel::runFlasher(argc, argv);
    if (std::strcmp(program, "demo") == 0)
        return vantrel::runDemo(argc, argv);
    return runBare(argc, argv);
}

double timeOneStart(const std::string& self, const char* program) {
    const auto start = std::chrono::steady_clock::now();
    FILE* child = popen((self + " --child " + program).c_str(), "r");
    if (!child)
        return -1;
    char line[64] = {};
    const bool painted =
        std::fgets(line, sizeof line, child) && std::strncmp(line, "painted", 7) == 0;
    const auto end = std::chrono::steady_clock::now();
    pclose(child);
    return painted ? std::chrono::duration<double, std::milli>(end - start).count() : -1;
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
    constexpr std::array programs{"bare", "demo", "flasher"};
    std::array<std::vector<double>, programs.size()> times;
    for (const char* program : programs)
        timeOneStart(argv[0], program); // warm the file cache; not counted
    for (int i = 0; i < runs; ++i) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const double ms = timeOneStart(argv[0], programs[p]);
            if (ms < 0) {
                std::fprintf(stderr, "bench_startup: %s did not paint its window\n", programs[p]);
                return 1;
            }
            times[p].push_back(ms);
        }
    }
    const double bare = median(times[0]), demo = median(times[1]), flasher = median(times[2]);
    std::printf("startup_to_first_paint bare_ms=%.1f demo_ms=%.1f flasher_ms=%.1f "
                "demo_ratio=%.2f flasher_ratio=%.2f runs=%d platform=%s\n",
                bare, demo, flasher, demo / bare, flasher / bare, runs,
                qEnvironmentVariable("QT_QPA_PLATFORM", "default").toUtf8().constData());
    return 0;
}
