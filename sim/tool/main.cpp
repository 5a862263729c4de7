// vantrel-sim: a simulated Vantrel controller on a pseudo-terminal.
#include "DeviceLink.h"
#include "FlashFile.h"
#include "LogOutput.h"
#include "ProcessSignals.h"
#include "ProgramLanguage.h"
#include "PtyServer.h"
#include "SimOptions.h"
#include "Translate.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>
#include <unistd.h>

using namespace vantrel::sim;

namespace {

volatile std::sig_atomic_t stopRequested = 0;

// At the end a reader that is still there gets a moment to take the last lines.
constexpr std::chrono::milliseconds cLogDrainAtExit{500};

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

int run(const SimOptions& options) {
    const sigset_t waitMask = blockStopSignals();
    LogOutput log(STDOUT_FILENO);
    PtyServer server(options, log);
    std::optional<DeviceLink> link;
    if (!options.linkPath.empty())
        link.emplace(options.linkPath, server.devicePath());
    // Checked before anything is served, so a path that cannot take the image is known while
    // there is nothing to lose yet; last, so a refusal before it leaves no file behind.
    std::optional<FlashFile> flashOut;
    if (!options.flashOut.empty())
        flashOut.emplace(options.flashOut);
    // Printed last: a program waiting for this line finds everything ready.
    std::cout << server.devicePath() << std::endl;
    server.serve(stopRequested, waitMask);
    log.drain(cLogDrainAtExit);
    if (flashOut && !flashOut->write(server.model().flash())) {
        std::cerr << "vantrel-sim: "
                  << vantrel::withValues(
                         vantrel::translate("vantrel::sim", "nie można zapisać %1: %2"),
                         {options.flashOut, std::strerror(errno)})
                  << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    vantrel::ignoreBrokenPipe();
    // The language comes first: the help and the refusals of the command line speak it too.
    QCoreApplication app(argc, argv);
    vantrel::installLanguage(app, vantrel::programLanguage(argc, argv));
    const auto parsed = parseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (std::holds_alternative<HelpRequested>(parsed)) {
        std::cout << simUsage();
        return 0;
    }
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        std::cerr << "vantrel-sim: " << error->message << '\n'
                  << vantrel::translate("vantrel::sim", "Użyj --help, aby zobaczyć opcje.") << '\n';
        return 2;
    }
    try {
        return run(std::get<SimOptions>(parsed));
    } catch (const std::exception& e) {
        std::cerr << "vantrel-sim: " << e.what() << '\n';
        return 1;
    }
}
