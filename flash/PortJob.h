// One controller's job, free of any port or clock: events come in (bytes or an answer, time
// passed or the deadline ran out, Ctrl-C, the port failed) and each gives back what to do with
// the line and what to say. The job talks to its controller through a Session, as the window
// does: the same receiving, watchdog, answer records and search. On it, a transfer with --fast
// runs: switch to 115200, pages, (firmware: the CPU upgrade), switch back to 9600; the switch back
// also follows a failure or an interruption, while the controller still answers. When the answer
// to a switch or to the CPU upgrade is lost, the session looks for the controller and the job
// goes on from where it answers; the CPU upgrade is never resent.
#pragma once

#include "FlashOptions.h"
#include "Job.h"
#include "PageTable.h"
#include "PageTransfer.h"
#include "Session.h"

#include "Codec.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantrel::flash {

struct JobSettings {
    ToolCommand command = ToolCommand::Test;
    std::uint32_t speed = cBaud9600; // the line's speed when the job starts
    bool fast = false;
    int retries = cDefaultRetries;
    PageRange range{0, 0}; // graphics and firmware
};

using runner::JobStep;
using runner::mergeSteps;

class PortJob : public runner::Job {
public:
    enum class Phase { Idle, SwitchUp, Transfer, Upgrade, SwitchDown, Ask, Search, Done };

    // `table` is the prepared page table of a transfer, shared by every port; unused otherwise.
    PortJob(const JobSettings& settings, const tSendFlash* table);

    JobStep start() override;
    // Bytes read from the port.
    JobStep bytesArrived(std::span<const std::uint8_t> bytes,
                         Session::Clock::time_point now) override;
    // A frame with a good checksum, as received.
    JobStep answered(std::span<const std::uint8_t> frame);
    // Time passed: a hold for the rest of a frame, the watchdog, the search's pause.
    JobStep timePassed(Session::Clock::time_point now) override;
    // When timePassed is due next, if anything is waited for.
    std::optional<Session::Clock::time_point> nextWake() const override;
    // Whatever was awaited did not come in time.
    JobStep timedOut();
    // Ctrl-C: the page in flight is let finish, then the job ends (switching back if it went up).
    JobStep interrupt() override;
    // The port failed or went away: nothing more can be said to this controller.
    JobStep portFailed(const std::string& reason) override;

    Phase phase() const { return phase_; }
    std::uint32_t pagesDone() const { return transfer_.pagesDone(); }
    std::uint32_t pageCount() const { return transfer_.pageCount(); }

private:
    JobStep take(SessionSteps steps);
    JobStep onAnswer(std::span<const std::uint8_t> frame);
    JobStep onUnconfirmed();
    JobStep onSearchEnded(std::optional<std::uint32_t> found);
    JobStep beginTransfer();
    JobStep applyTransfer(const TransferStep& step);
    JobStep pageSent(std::uint32_t page);
    JobStep stopTransfer(ExitCode outcome, std::string note);
    JobStep sendCommand(Phase phase, std::uint8_t command);
    JobStep commandAnswered(std::uint8_t command, std::uint8_t response,
                            std::span<const std::uint8_t> frame);
    JobStep commandUnanswered();
    JobStep foundAt(std::uint32_t baud);
    JobStep toEnd();
    JobStep finish(ExitCode code);
    std::string partialImageNote() const;

    JobSettings settings_;
    const tSendFlash* table_;
    PageTransfer transfer_;
    Phase phase_ = Phase::Idle;
    std::uint8_t awaited_ = 0; // the command of the phase's frame
    int commandResends_ = 0;
    SessionRecords records_;
    Session session_;
    Phase searchFor_ = Phase::Idle; // the phase whose answer was lost
    std::uint32_t lineBaud_;
    ExitCode outcome_ = ExitCode::Done; // what the job ends with once the line is back
    bool interrupted_ = false;
};

} // namespace vantrel::flash
