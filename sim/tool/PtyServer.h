// Serves the controller model on the master side of a pseudo-terminal.
#pragma once

#include "ControllerModel.h"
#include "LinePacer.h"
#include "LogOutput.h"
#include "SimOptions.h"

#include <chrono>
#include <csignal>
#include <optional>
#include <string>

namespace vantrel::sim {

// Dropped bytes read less than this apart belong to one burst and make one log line.
inline constexpr std::chrono::milliseconds cBurstPause{50};

class PtyServer {
public:
    // Opens the terminal, raw and at 9600 bit/s before any byte can pass. Throws
    // std::system_error when the system has no terminal to give.
    PtyServer(const SimOptions& options, LogOutput& log);
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // The path the PC side opens.
    const std::string& devicePath() const { return devicePath_; }

    // Serves until `stop` becomes non-zero (set by a signal that `waitMask` lets through while
    // waiting) or the fault plan closes the line.
    void serve(const volatile std::sig_atomic_t& stop, const sigset_t& waitMask);

    const ControllerModel& model() const { return model_; }

private:
    void receive(LineClock::time_point now);
    void transmit(LineClock::time_point now);
    std::uint32_t pcSpeed() const;
    ModelOptions loggedModel(ModelOptions options);
    void logFrame(const HandledFrame& frame);
    void logIgnored(const IgnoredBytes& ignored);
    void tellIgnored();
    void log(const std::string& lines);
    void closeLine();
    void awaitPickUp(const volatile std::sig_atomic_t& stop) const;

    SimOptions options_;
    LogOutput& log_;
    ControllerModel model_;
    PacedLine sendLine_;
    Bytes unwritten_;
    // Bytes dropped and not yet logged, and when their burst counts as over.
    std::optional<IgnoredBytes> ignoredRun_;
    LineClock::time_point ignoredRunEnds_{};
    int master_ = -1;
    int heldSlave_ = -1;
    std::string devicePath_;
};

} // namespace vantrel::sim
