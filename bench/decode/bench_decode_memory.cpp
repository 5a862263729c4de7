// vantrel-decode's resident memory on input without line breaks, against the input's size, in one
// run: a sparse file of zero bytes (no line in it ever ends), read to its end. The figure is the
// child's peak resident set as the kernel counted it.
//
//   bench_decode_memory [MiB]      (default 2048)
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

int main(int argc, char** argv) {
    const long long mib = argc > 1 ? std::atoll(argv[1]) : 2048;
    const auto path = std::filesystem::temp_directory_path() /
                      ("bench_decode_memory." + std::to_string(::getpid()));
    struct Cleanup {
        std::filesystem::path path;
        ~Cleanup() { std::filesystem::remove(path); }
    } cleanup{path};
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || ::ftruncate(fd, mib << 20) != 0) {
        std::fprintf(stderr, "bench_decode_memory: cannot make the input\n");
        return 1;
    }
    ::close(fd);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = VANTREL_DECODE_PATH;
    std::string input = path.string();
    char* childArgv[] = {program.data(), input.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, childArgv[0], &actions, nullptr, childArgv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) {
        std::fprintf(stderr, "bench_decode_memory: vantrel-decode did not run to its end\n");
        return 1;
    }
    // Exit 1: the one endless line was told as too long and passed over.
    if (WEXITSTATUS(status) != 1) {
        std::fprintf(stderr, "bench_decode_memory: vantrel-decode ended %d, not 1\n",
                     WEXITSTATUS(status));
        return 1;
    }
    const double residentMb = double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    std::printf("decode_memory input_mib=%lld resident_mb=%.1f input_over_resident=%.0f "
                "under_64mb=%s\n",
                mib, residentMb, double(mib) / residentMb, residentMb < 64.0 ? "yes" : "no");
    return 0;
}
