// vantrel-flash against vantrel-sim keeping line time at 115200 bit/s: one whole graphics image
// to one controller, then to four at once, each on its own pseudo-terminal. Each port's time runs
// from the command's start to its last progress line; it is set against the line time of the
// pages and their confirmations (pages x 288 bytes x 10 bits / 115200), so the ratio holds on a
// shared machine. Also the command's CPU time over its wall time, from the kernel's account.
// A port's last page is the progress line "potwierdzono N z N stron" that vantrel-flash prints
// for it when its standard output is not a terminal (the command is told to speak Polish, so the
// line reads the same whatever the machine's language); a port without that line, or an exit
// code other than 0, fails the bench without a figure.
//
// Given fewer pages than the graphics memory holds, the image is a firmware file whose
// descriptor names that many pages (at least 18), for a run of seconds instead of minutes.
//
//   bench_flash [pages=4096]
#include "Frames.h"
#include "UpdateFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
Result runFlash(const std::vector<std::string>& ports, const char* command,
                const std::string& image, std::uint32_t pages) {
    std::vector<std::string> args{VANTREL_FLASH_PATH, "--lang", "pl"};
    for (const std::string& port : ports) {
        args.push_back("--port");
        args.push_back(port);
    }
    args.emplace_back("--fast");
    args.emplace_back(command);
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
    const std::string last =
        "potwierdzono " + std::to_string(pages) + " z " + std::to_string(pages) + " stron";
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
    const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!exited)
        std::fprintf(stderr, "bench_flash: vantrel-flash ended with status %d\n", status);
    else if (result.done.size() != ports.size())
        std::fprintf(stderr, "bench_flash: %zu of %zu ports printed \"%s\"\n", result.done.size(),
                     ports.size(), last.c_str());
    result.ok = exited && result.done.size() == ports.size();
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
    // A firmware's pages are its descriptor's (16 to 31), then one for each 256 bytes it holds.
    const std::uint32_t descriptorPages =
        std::uint32_t(vantrel::cFirmwarePagesBeforeData) - vantrel::cFirmwareFirstPage + 1;
    const std::uint32_t pages =
        argc > 1 ? std::clamp(std::uint32_t(std::strtoul(argv[1], nullptr, 10)),
                              descriptorPages + 1, std::uint32_t(vantrel::cFlashPages))
                 : std::uint32_t(vantrel::cFlashPages);
    const bool graphics = pages == vantrel::cFlashPages;
    QTemporaryDir dir;
    const QString image = dir.filePath(graphics ? "image.pks" : "firmware.bin");
    {
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly))
            return fail("cannot write the image");
        QByteArray bytes(qsizetype(graphics ? vantrel::cFileFlashSize : vantrel::cFirmwareFileSize),
                         0);
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7 + i / 256);
        if (!graphics) {
            const std::int32_t size =
                std::int32_t(pages - descriptorPages) * std::int32_t(vantrel::cFlashPageData);
            std::memcpy(bytes.data() + offsetof(vantrel::sflashrecord, size), &size, sizeof size);
        }
        file.write(bytes);
    }
    const char* command = graphics ? "graphics" : "firmware";
    const double lineSeconds = double(pages) *
                               double(vantrel::cFlashPageFrameSize + vantrel::cResponseSize) *
                               10.0 / vantrel::cBaud115200;

    std::vector<std::string> links;
    std::vector<std::unique_ptr<QProcess>> sims;
    for (int i = 0; i < 4; ++i) {
        const QString link = dir.filePath(QStringLiteral("vantrel%1").arg(i));
        sims.push_back(startSim(link));
        links.push_back(link.toStdString());
    }
    const Result one = runFlash({links[0]}, command, image.toStdString(), pages);
    if (!one.ok)
        return fail("the single transfer failed");
    const Result four = runFlash(links, command, image.toStdString(), pages);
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
    std::printf(
        "flash_cli kind=%s pages=%u line_s=%.2f one_elapsed_s=%.2f one_ratio=%.3f one_cpu_s=%.2f "
        "one_cpu_pct=%.1f four_ratios=%s four_ratio_max=%.3f four_elapsed_s=%.2f "
        "four_cpu_s=%.2f four_cpu_pct=%.1f\n",
        command, pages, lineSeconds, one.done.at(links[0]), one.done.at(links[0]) / lineSeconds,
        one.cpu, 100.0 * one.cpu / one.wall, ratios.c_str(), worst, four.wall, four.cpu,
        100.0 * four.cpu / four.wall);
    return 0;
}
