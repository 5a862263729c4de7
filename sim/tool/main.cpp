// vantrel-sim: a simulated Vantrel controller on a pseudo-terminal.
#include "PtyServer.h"
#include "SimOptions.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

using namespace vantrel::sim;

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

// The stop signals stay blocked except inside the server's wait, so none can slip in between
// its check of the flag and its wait.
sigset_t blockStopSignals() {
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    sigset_t stops;
    sigemptyset(&stops);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(sig, &action, nullptr);
        sigaddset(&stops, sig);
    }
    sigset_t waitMask;
    sigprocmask(SIG_BLOCK, &stops, &waitMask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigdelset(&waitMask, sig);
    return waitMask;
}

bool writeFlash(const std::string& path, std::span<const std::uint8_t> flash) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(flash.data()),
              static_cast<std::streamsize>(flash.size()));
    return static_cast<bool>(out);
}

int run(const SimOptions& options) {
    const sigset_t waitMask = blockStopSignals();
    // A log reader that has gone must not end the simulator; the server stops logging instead.
    std::signal(SIGPIPE, SIG_IGN);
    PtyServer server(options, std::cout);
    if (!options.linkPath.empty()) {
        std::error_code ignored;
        if (std::filesystem::is_symlink(options.linkPath, ignored))
            std::filesystem::remove(options.linkPath, ignored);
        std::filesystem::create_symlink(server.devicePath(), options.linkPath);
    }
    // Printed last: a program waiting for this line finds everything ready.
    std::cout << server.devicePath() << std::endl;
    server.serve(stopRequested, waitMask);
    int status = 0;
    if (!options.flashOut.empty() && !writeFlash(options.flashOut, server.model().flash())) {
        std::cerr << "vantrel-sim: cannot write " << options.flashOut << '\n';
        status = 1;
    }
    if (!options.linkPath.empty()) {
        std::error_code ignored;
        std::filesystem::remove(options.linkPath, ignored);
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = parseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (std::holds_alternative<HelpRequested>(parsed)) {
        std::cout << simUsage();
        return 0;
    }
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        std::cerr << "vantrel-sim: " << error->message << "\n\n" << simUsage();
        return 2;
    }
    try {
        return run(std::get<SimOptions>(parsed));
    } catch (const std::exception& e) {
        std::cerr << "vantrel-sim: " << e.what() << '\n';
        return 1;
    }
}
