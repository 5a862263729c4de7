// vantrel-flash against vantrel-sim keeping line time at 115200 bit/s: one whole graphics image
// to one controller, then to four at once, each on its own pseudo-terminal. Each port's time runs
// from the command's start to its last progress line; it is set against the line time of the
// pages and their confirmations (pages x 288 bytes x 10 bits / 115200), so the ratio holds on a
// shared machine. Also the command's CPU time over its wall time, from the kernel's account.
//
//   bench_flash
#include "Frames.h"
#include "UpdateFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double cpuSeconds(const rusage& usage) {
    const auto s = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(usage.ru_utime) + s(usage.ru_stime);
}

struct Result {
    bool ok = false;
    double wall = 0;
    double cpu = 0;
    std::map<std::string, double> done; // port -> seconds to its last page
};

// Runs vantrel-flash with its stdout on a pipe, noting when each port's last page is shown.
Result runFlash(const std::vector<std::string>& ports, const std::string& image) {
    std::vector<std::string> args{VANTREL_FLASH_PATH};
    for (const std::string& port : ports) {
        args.push_back("--port");
        args.push_back(port);
    }
    for (const char* word : {"--fast", "graphics"})
        args.emplace_back(word);
    args.push_back(image);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0)
        return {};

    Result result;
    const std::string last = std::to_string(vantrel::cFlashPages) + "/" +
                             std::to_string(vantrel::cFlashPages) + " stron";
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        const Clock::time_point now = Clock::now();
        pending.append(buffer, std::size_t(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            const std::size_t colon = line.find(": ");
            if (colon != std::string::npos && line.find(last) != std::string::npos)
                result.done[line.substr(0, colon)] = seconds(now - start);
        }
    }
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    result.wall = seconds(Clock::now() - start);
    result.cpu = cpuSeconds(usage);
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && result.done.size() == ports.size();
    return result;
}

// A controller keeping line time on its own terminal, reached through a link.
std::unique_ptr<QProcess> startSim(const QString& link) {
    auto sim = std::make_unique<QProcess>();
    sim->start(QStringLiteral(VANTREL_SIM_PATH), {"--quiet", "--link", link});
    while (sim->waitForStarted(5000) && !sim->canReadLine() && sim->waitForReadyRead(5000)) {
    }
    return sim;
}

int fail(const char* why) {
    std::fprintf(stderr, "bench_flash: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString image = dir.filePath("image.pks");
    {
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly))
            return fail("cannot write the image");
        QByteArray bytes(qsizetype(vantrel::cFileFlashSize), 0);
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7 + i / 256);
        file.write(bytes);
    }
    const double lineSeconds = double(vantrel::cFlashPages) *
                               double(vantrel::cFlashPageFrameSize + vantrel::cResponseSize) *
                               10.0 / vantrel::cBaud115200;

    std::vector<std::string> links;
    std::vector<std::unique_ptr<QProcess>> sims;
    for (int i = 0; i < 4; ++i) {
        const QString link = dir.filePath(QStringLiteral("vantrel%1").arg(i));
        sims.push_back(startSim(link));
        links.push_back(link.toStdString());
    }
    const Result one = runFlash({links[0]}, image.toStdString());
    if (!one.ok)
        return fail("the single transfer failed");
    const Result four = runFlash(links, image.toStdString());
    if (!four.ok)
        return fail("a transfer of the four failed");
    for (const auto& sim : sims) {
        sim->terminate();
        sim->waitForFinished(5000);
    }

    std::string ratios;
    double worst = 0;
    for (const std::string& link : links) {
        const double ratio = four.done.at(link) / lineSeconds;
        worst = std::max(worst, ratio);
        ratios += (ratios.empty() ? "" : ",") + std::to_string(ratio).substr(0, 5);
    }
    std::printf("flash_cli pages=%zu line_s=%.2f one_elapsed_s=%.2f one_ratio=%.3f one_cpu_s=%.2f "
                "one_cpu_pct=%.1f four_ratios=%s four_ratio_max=%.3f four_elapsed_s=%.2f "
                "four_cpu_s=%.2f four_cpu_pct=%.1f\n",
                vantrel::cFlashPages, lineSeconds, one.done.at(links[0]),
                one.done.at(links[0]) / lineSeconds, one.cpu, 100.0 * one.cpu / one.wall,
                ratios.c_str(), worst, four.wall, four.cpu, 100.0 * four.cpu / four.wall);
    return 0;
}
