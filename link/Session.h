// One conversation with a controller, free of any port, clock or window. Events come in (the PC
// sends a frame, bytes arrived, time passed, the user answered) and each gives back the steps to
// carry out, in order: frames to write, the line to re-clock, log lines, answers taken into their
// records, texts and questions for the user. The Flasher window drives it with its timer and
// prompter, vantrel-flash with its event loop and console; both get the same receiving, the same
// watchdog, the same answer records and the same search for a controller whose answer was lost.
//
// A page of an update is sent and awaited here too; what a confirmation or a lost one means for
// the transfer is the update room's (PageTransfer), which the driver asks.
#pragma once

#include "Codec.h"
#include "Describe.h"
#include "Frames.h"
#include "ReceiveAccumulator.h"
#include "SpeedSearch.h"
#include "Watchdog.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace vantrel {

// The longest wait for the rest of a frame once reading waits for it; then it is taken as it
// stands.
inline constexpr std::chrono::milliseconds cAnswerHold{50};

// The records the answers are kept in, and the watchdog's state. The window keeps them with its
// other data; a program without a window keeps them beside its session.
struct SessionRecords {
    tGetCommand GetCommand{};
    tGetVersion GetVersion{};
    tProgramFlashPageConfirm PageConfirm{};
    tAutoTimer AutoTimer{};
};

struct SessionOptions {
    // After a start byte, reading waits until its frame is complete (cAnswerHold at the longest),
    // so that a frame is taken in one piece. Without it only a CR LF inside a frame whose header
    // says more is coming waits, for a program that reads whenever bytes come.
    bool holdAfterStart = true;
    // How often the search for a controller whose answer to a switch was lost asks a speed again
    // before it tries the other one.
    int searchResends = 0;
    // Every answer to a switch or to the CPU upgrade re-clocks the line to where the controller
    // went, whatever its response byte says. Off for a driver whose own sequence re-clocks on the
    // answers it awaited and the controller accepted.
    bool reclockOnAnswers = true;
};

// What the driver carries out, one after the other.
namespace step {

// Write a whole frame to the port. A driver that cannot (the port would not open) says so with
// Session::writeFailed and carries out nothing further of the same steps.
struct Write {
    Bytes frame;
};
// Re-clock the PC's end of the line: close, set the speed, open again. A confirmed switch does it
// even where the line is already at that speed; the search only moves it.
struct Reclock {
    std::uint32_t baud;
    bool evenIfThere = false;
};
// A line for a frame's bytes; while a log shows meanings, describeFrame's goes under it.
struct LogFrame {
    std::string line;
    Bytes frame;
    FrameDirection direction;
};
struct Log {
    std::string line;
};
// A sentence for the user about what the session does on its own (the search for the controller):
// the window logs it, the console prints it.
struct Tell {
    std::string text;
};
// Nothing is sent for this long (the controller restarts); then the session goes on by itself at
// nextWake(), or when the driver says its deadline passed.
struct Pause {
    std::chrono::milliseconds length;
};
// An answer with a good checksum, taken into its record (the span as received): what it means
// beyond that (a control to set, the next step of a sequence) is the driver's.
struct Answer {
    Command command;
    Bytes frame;
};
// The answer to this command did not come in time, and nothing is awaited any more.
struct Unconfirmed {
    std::uint8_t command;
};
// The page awaited did not come in time; it stays awaited with a fresh interval.
struct PageOverdue {};
// The search for the controller ended: it answers at `found`, or at none of the speeds asked.
struct SearchEnded {
    std::optional<std::uint32_t> found;
};

} // namespace step

using SessionStep =
    std::variant<step::Write, step::Reclock, step::LogFrame, step::Log, step::Tell, step::Pause,
                 step::Answer, step::Unconfirmed, step::PageOverdue, step::SearchEnded>;
using SessionSteps = std::vector<SessionStep>;

class Session {
public:
    using Clock = std::chrono::steady_clock;

    Session(SessionRecords& records, SessionOptions options = {});

    // The PC sends a command frame (its checksum is filled in here): written, logged, awaited.
    // Any earlier wait is replaced by this one.
    SessionSteps send(Bytes frame, Clock::time_point now);
    // A page of an update (checksum filled in): written and awaited, without a log line.
    SessionSteps sendPage(Bytes frame, Clock::time_point now);
    // The last Write could not be carried out: the wait it started is undone, and a search that
    // was asking goes on as if the test had not been answered.
    SessionSteps writeFailed(Clock::time_point now);

    // Bytes read from the port, in the order they came.
    SessionSteps bytesArrived(std::span<const std::uint8_t> bytes, Clock::time_point now);
    // A frame cut out elsewhere, with a good checksum: handled as an answer.
    SessionSteps answerArrived(std::span<const std::uint8_t> frame, Clock::time_point now);
    // Time passed: the wait for the rest of a frame, the watchdog's ticks, the search's pause.
    SessionSteps timePassed(Clock::time_point now);
    // The port was closed: bytes not yet read went with it, and nothing is waited for.
    void portClosed();

    // The answer to a switch or to the CPU upgrade was lost (vantrel-flash's deadline ran out
    // without its watchdog): the controller is looked for as the watchdog does it.
    SessionSteps searchAfterLost(std::uint8_t command, Clock::time_point now);
    // The wait for a reply ended by the driver's own deadline: as if the watchdog had run out.
    SessionSteps deadlinePassed(Clock::time_point now);
    // A box or question the driver showed is closed: its time is not counted against the wait.
    void resumeClock(Clock::time_point now) { tickClock_.restart(now); }
    // What was awaited of this command is settled (a page's transfer has moved on, or stopped):
    // its wait ends, a wait for another command goes on.
    void settled(std::uint8_t command) { disarmWatchdogFor(records_.AutoTimer, command); }

    // An answer is awaited; the driver's tick runs only then.
    bool awaiting() const { return records_.AutoTimer.cmd != 0; }
    // When timePassed has something to do besides the watchdog's ticks: the end of a hold or of
    // the search's pause.
    std::optional<Clock::time_point> nextWake() const;
    // When the awaited answer is overdue, as the watchdog counts it now.
    std::optional<Clock::time_point> deadline() const;
    bool searching() const { return search_.running(); }

    const ReceiveAccumulator& receiver() const { return receiver_; }
    SessionRecords& records() { return records_; }

private:
    SessionSteps sendFrame(Bytes frame, bool logged, Clock::time_point now);
    SessionSteps readChunk(bool holdOver, Clock::time_point now);
    SessionSteps readWhatCame(Clock::time_point now);
    SessionSteps recognize(Clock::time_point now);
    void dispatch(const Recognized& answer, SessionSteps& out, Clock::time_point now);
    std::optional<std::uint32_t> speedAfter(Command command) const;
    template <class Record> void keep(Record& record, std::span<const std::uint8_t> answer);
    SessionSteps overdue(std::uint8_t command, Clock::time_point now);
    SessionSteps searchStep(const SpeedSearch::Step& step, Clock::time_point now);
    void startHold(Clock::time_point now);

    SessionRecords& records_;
    SessionOptions options_;
    ReceiveAccumulator receiver_;
    TickClock tickClock_;
    // Bytes come in while a hold is on; they wait here, as they would at the port.
    Bytes waiting_;
    std::optional<Clock::time_point> holdUntil_;
    // The pending frame has had its hold for a CR LF inside it.
    bool heldForLength_ = false;
    SpeedSearch search_;
    std::optional<Clock::time_point> pauseUntil_;
    // The wait as it was before the last send, for a write that failed.
    tAutoTimer beforeSend_{};
    std::optional<TickClock> clockBeforeSend_;
};

// Appends the steps of `more` to `steps`.
void appendSteps(SessionSteps& steps, SessionSteps more);

} // namespace vantrel
