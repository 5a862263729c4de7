// vantrel-decode against `xxd -r -p` on the same hex dump, on the same machine, in one run.
//
// The dump is an update session as Demo's received pane saves it (32 bytes a line, "1B 01 ..."):
// pages and their confirmations, with a test, a brightness, a text and a version now and then,
// until it is 100 MB. Both programs read it from the file and write to /dev/null; each runs
// three times, taking turns, and the fastest run of each counts (by the wall clock, and by the
// CPU time). Before the timing, xxd's output
// is checked to be the session's bytes, and vantrel-decode's to be one good line per frame.
//
//   bench_decode [MB]
#include "Build.h"
#include "Codec.h"
#include "Frames.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace vantrel;
using Clock = std::chrono::steady_clock;

constexpr std::size_t cLineBytes = 32;
constexpr int cRuns = 3;

struct Session {
    Bytes stream;
    std::size_t frames = 0;
};

void append(Session& session, const Bytes& frame) {
    session.stream.insert(session.stream.end(), frame.begin(), frame.end());
    ++session.frames;
}

// Frames until their hex dump (3 characters a byte, a line break every 32 bytes) holds `size`.
Session makeSession(std::size_t size) {
    Session session;
    Bytes page(cFlashPageData);
    const std::size_t wanted = size / 3;
    for (std::uint32_t n = 0; session.stream.size() < wanted; ++n) {
        for (std::size_t i = 0; i < page.size(); ++i)
            page[i] = static_cast<std::uint8_t>(n * 7 + i * 13);
        const std::uint32_t address = (n % cFlashPages) * cFlashPageData;
        append(session, withChecksum(flashPageFrame(address, page)));
        append(session, responseFrame(cmd_ProgramFlashPage, address));
        if (n % 64 == 0) {
            append(session, withChecksum(commandFrame(cmd_TestConnect)));
            append(session, responseFrame(cmd_TestConnect));
            append(session, withChecksum(brightnessFrame(static_cast<std::uint8_t>(n % 16))));
            append(session, responseFrame(cmd_setJasnosc));
            append(session, withChecksum(staticTextFrame({}, u"Zażółć gęślą jaźń")));
            append(session, responseFrame(cmd_putText));
            append(session, withChecksum(commandFrame(cmd_GetVersion)));
            append(session, responseFrame(cmd_GetVersion, 102, rec_ResponseOK, 3));
        }
    }
    return session;
}

bool writeDump(const std::string& path, const Bytes& stream) {
    std::ofstream out(path, std::ios::binary);
    std::string line;
    for (std::size_t at = 0; at < stream.size(); at += cLineBytes) {
        const std::size_t n = std::min(cLineBytes, stream.size() - at);
        line = StrToHex(std::span(stream).subspan(at, n));
        line += '\n';
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
    }
    return bool(out);
}

struct RunResult {
    bool ok = false;
    int exitCode = -1;
    double wall = 0;
    double cpu = 0;
};

// Runs the program with its standard output into `outPath`.
RunResult run(const std::vector<std::string>& args, const std::string& outPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    RunResult result;
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return result;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return result;
    result.wall = std::chrono::duration<double>(Clock::now() - start).count();
    const auto s = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    result.cpu = s(usage.ru_utime) + s(usage.ru_stime);
    result.ok = WIFEXITED(status);
    result.exitCode = result.ok ? WEXITSTATUS(status) : -1;
    return result;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int fail(const char* why) {
    std::fprintf(stderr, "bench_decode: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t mb = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100;
    const std::size_t size = mb * 1000 * 1000;
    const auto dir =
        std::filesystem::temp_directory_path() / ("bench_decode." + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string dump = (dir / "dump.txt").string();
    const std::string out = (dir / "out").string();
    struct Cleanup {
        std::filesystem::path dir;
        ~Cleanup() { std::filesystem::remove_all(dir); }
    } cleanup{dir};

    const Session session = makeSession(size);
    if (!writeDump(dump, session.stream))
        return fail("cannot write the dump");
    const double dumpMb = double(std::filesystem::file_size(dump)) / 1e6;
    const std::vector<std::string> xxd{"xxd", "-r", "-p", dump};
    const std::vector<std::string> decode{VANTREL_DECODE_PATH, dump};

    // Both must do the whole work: xxd gives back every byte, vantrel-decode every frame.
    const RunResult xxdCheck = run(xxd, out);
    if (!xxdCheck.ok || xxdCheck.exitCode != 0)
        return fail("xxd did not run (is it installed?)");
    const std::string back = readAll(out);
    if (back.size() != session.stream.size() ||
        std::memcmp(back.data(), session.stream.data(), back.size()) != 0)
        return fail("xxd's bytes differ from the session");
    const RunResult decodeCheck = run(decode, out);
    if (!decodeCheck.ok || decodeCheck.exitCode != 0)
        return fail("vantrel-decode did not exit 0");
    const std::string lines = readAll(out);
    const auto count = std::size_t(std::count(lines.begin(), lines.end(), '\n'));
    if (count != session.frames || lines.find("CRC złe") != std::string::npos ||
        lines.find("poza ramkami") != std::string::npos)
        return fail("vantrel-decode did not tell every frame as good");

    // The fastest of each, by the clock on the wall and by the CPU time the kernel counted (the
    // second holds better on a machine that others share).
    double wallXxd = 1e9, wallDecode = 1e9, cpuXxd = 1e9, cpuDecode = 1e9;
    for (int i = 0; i < cRuns; ++i) {
        const RunResult a = run(xxd, "/dev/null");
        const RunResult b = run(decode, "/dev/null");
        if (!a.ok || !b.ok || a.exitCode != 0 || b.exitCode != 0)
            return fail("a timed run failed");
        wallXxd = std::min(wallXxd, a.wall);
        wallDecode = std::min(wallDecode, b.wall);
        cpuXxd = std::min(cpuXxd, a.cpu);
        cpuDecode = std::min(cpuDecode, b.cpu);
    }
    std::printf("decode_cli dump_mb=%.1f frames=%zu decode_mb_s=%.1f xxd_mb_s=%.1f "
                "decode_over_xxd=%.2f decode_mb_cpu_s=%.1f xxd_mb_cpu_s=%.1f "
                "decode_over_xxd_cpu=%.2f runs=%d\n",
                dumpMb, session.frames, dumpMb / wallDecode, dumpMb / wallXxd, wallXxd / wallDecode,
                dumpMb / cpuDecode, dumpMb / cpuXxd, cpuXxd / cpuDecode, cRuns);
    return 0;
}
