#include "Session.h"

#include "Build.h"
#include "FrameSequence.h"
#include "Translate.h"

#include <utility>

namespace vantrel {

namespace {

// The line the log gets when an answer is taken; none for the commands whose answer says nothing
// new. The names are the log's own, not always the constants'.
std::optional<std::string_view> answerLogName(Command command) {
    switch (command) {
    case Command::TestConnect:
        return "cmd_TestConnect";
    case Command::Restart:
        return "cmd_Restart";
    case Command::UpgreadeCPU:
        return "cmd_UpgradeCPU";
    case Command::FillScreen:
        return "cmd_FillScreen";
    case Command::getJasnosc:
        return "cmd_getJasnosc";
    case Command::setJasnosc:
        return "cmd_setJasnosc";
    case Command::GetVersion:
        return "cmd_getVersion";
    case Command::putText:
    case Command::putTextFrame:
    case Command::Set9600:
    case Command::Set115200:
    case Command::ProgramFlashPage:
    case Command::putLogo:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

void appendSteps(SessionSteps& steps, SessionSteps more) {
    for (SessionStep& s : more)
        steps.push_back(std::move(s));
}

Session::Session(SessionRecords& records, SessionOptions options)
    : records_(records), options_(options) {
    search_.setResends(options.searchResends);
}

SessionSteps Session::send(Bytes frame, Clock::time_point now) {
    return sendFrame(std::move(frame), true, now);
}

SessionSteps Session::sendPage(Bytes frame, Clock::time_point now) {
    return sendFrame(std::move(frame), false, now);
}

SessionSteps Session::sendFrame(Bytes frame, bool logged, Clock::time_point now) {
    fillChecksum(frame);
    beforeSend_ = records_.AutoTimer;
    clockBeforeSend_ = tickClock_;
    armWatchdog(records_.AutoTimer, frame[1]);
    // The deadline counts from this send, however long the clock stood still before it.
    tickClock_.restart(now);
    SessionSteps steps;
    steps.push_back(step::Write{frame});
    if (logged)
        steps.push_back(step::LogFrame{sentLogLine(frame), frame, FrameDirection::ToController});
    return steps;
}

SessionSteps Session::writeFailed(Clock::time_point now) {
    const bool testWasAsked = records_.AutoTimer.cmd == cmd_TestConnect && search_.running();
    records_.AutoTimer = beforeSend_;
    if (clockBeforeSend_)
        tickClock_ = *clockBeforeSend_;
    // A port that would not open took no test: there is no answer to wait for.
    if (testWasAsked)
        return searchStep(search_.timedOut(), now);
    return {};
}

// While a start byte's frame is still arriving, the bytes wait; the wait ends as soon as the
// frame is complete among them, or after cAnswerHold at the latest.
SessionSteps Session::bytesArrived(std::span<const std::uint8_t> bytes, Clock::time_point now) {
    waiting_.insert(waiting_.end(), bytes.begin(), bytes.end());
    if (!options_.holdAfterStart)
        return readWhatCame(now);
    if (holdUntil_) {
        if (!receiver_.pendingFrameComplete(waiting_))
            return {};
        holdUntil_.reset();
    }
    return readChunk(false, now);
}

SessionSteps Session::readChunk(bool holdOver, Clock::time_point now) {
    const Bytes chunk = std::exchange(waiting_, {});
    const bool startTaken = !chunk.empty() && receiver_.feed(chunk);
    // A CR LF inside the frame ends nothing while its header says more is coming. The rest gets
    // one hold to arrive; after it the span is taken as it stands, so a header whose Size is
    // wrong costs a frame at most one hold and never joins it to the next.
    if (!holdOver && !heldForLength_ && receiver_.frameStillArriving()) {
        heldForLength_ = true;
        startHold(now);
        return {};
    }
    if (chunk.empty() && !holdOver)
        return {};
    SessionSteps steps = recognize(now);
    if (!receiver_.startPending())
        heldForLength_ = false;
    if (options_.holdAfterStart && startTaken && receiver_.startPending())
        startHold(now);
    return steps;
}

// Every byte is taken as it comes; only a frame whose header says more is coming than the CR LF
// seen so far is waited for, one hold at most.
SessionSteps Session::readWhatCame(Clock::time_point now) {
    receiver_.feed(std::exchange(waiting_, {}));
    if (receiver_.frameStillArriving()) {
        if (!holdUntil_)
            startHold(now);
        return {};
    }
    holdUntil_.reset();
    return recognize(now);
}

void Session::startHold(Clock::time_point now) {
    holdUntil_ = now + cAnswerHold;
}

void Session::portClosed() {
    waiting_.clear();
    holdUntil_.reset();
}

SessionSteps Session::recognize(Clock::time_point now) {
    const std::optional<Recognized> recognized = receiver_.RecognizeIncomming();
    if (!recognized)
        return {};
    SessionSteps steps;
    // Answers read together are handled one after the other, each as if it had come alone.
    for (const Recognized& answer : separateAnswers(*recognized)) {
        // A span with bytes is logged as a frame line first; a span lost for its length has no
        // bytes to tell.
        const std::vector<std::string> lines = receiveLogLines(answer);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i == 0 && !answer.span.empty())
                steps.push_back(
                    step::LogFrame{lines[i], answer.span, FrameDirection::FromController});
            else
                steps.push_back(step::Log{lines[i]});
        }
        if (answer.checksumOk)
            dispatch(answer, steps, now);
    }
    return steps;
}

SessionSteps Session::answerArrived(std::span<const std::uint8_t> frame, Clock::time_point now) {
    Recognized answer;
    answer.span.assign(frame.begin(), frame.end());
    answer.size = static_cast<std::int32_t>(frame.size());
    answer.checksumOk = frame.size() >= cHeaderSize && verifyChecksum(frame);
    answer.command = frame.size() > 1 ? frame[1] : 0;
    SessionSteps steps;
    if (answer.checksumOk)
        dispatch(answer, steps, now);
    return steps;
}

// The answer, as received, goes into the record of its kind (a short answer leaves the rest as it
// was), and the wait for it ends.
template <class Record> void Session::keep(Record& record, std::span<const std::uint8_t> answer) {
    disarmWatchdogFor(records_.AutoTimer, answer[1]);
    copyIntoRecord(record, answer);
}

// Each answer goes from the span taken out straight into its record; a code that is no command
// has had its log line, and that is all.
void Session::dispatch(const Recognized& answer, SessionSteps& out, Clock::time_point now) {
    const std::optional<Command> command = commandOf(answer.command);
    if (!command)
        return;
    const std::span<const std::uint8_t> span = answer.span;
    switch (*command) {
    case Command::TestConnect:
    case Command::Restart:
    case Command::FillScreen:
    case Command::getJasnosc:
    case Command::setJasnosc:
    case Command::Set9600:
    case Command::Set115200:
    case Command::UpgreadeCPU:
        keep(records_.GetCommand, span);
        break;
    case Command::GetVersion:
        keep(records_.GetVersion, span);
        break;
    case Command::putText:
    case Command::putTextFrame:
    case Command::putLogo:
        disarmWatchdogFor(records_.AutoTimer, answer.command);
        break;
    case Command::ProgramFlashPage:
        // The transfer decides whether this is the page awaited; only then does the wait end.
        copyIntoRecord(records_.PageConfirm, span);
        break;
    }
    out.push_back(step::Answer{*command, answer.span});
    if (const auto name = answerLogName(*command))
        out.push_back(step::Log{std::string(*name)});
    if (const auto baud = speedAfter(*command))
        out.push_back(step::Reclock{*baud, true});
    if (*command == Command::TestConnect && search_.running())
        appendSteps(out, searchStep(search_.answered(), now));
}

// Where the controller's line is once it has answered: a switch moves it, and a controller that
// programs its processor restarts at its power-on speed.
std::optional<std::uint32_t> Session::speedAfter(Command command) const {
    if (!options_.reclockOnAnswers)
        return std::nullopt;
    switch (command) {
    case Command::Set9600:
    case Command::UpgreadeCPU:
        return cBaud9600;
    case Command::Set115200:
        return cBaud115200;
    case Command::TestConnect:
    case Command::Restart:
    case Command::FillScreen:
    case Command::getJasnosc:
    case Command::setJasnosc:
    case Command::putText:
    case Command::putTextFrame:
    case Command::ProgramFlashPage:
    case Command::putLogo:
    case Command::GetVersion:
        return std::nullopt;
    }
    return std::nullopt;
}

SessionSteps Session::timePassed(Clock::time_point now) {
    SessionSteps steps;
    if (holdUntil_ && now >= *holdUntil_) {
        holdUntil_.reset();
        appendSteps(steps, options_.holdAfterStart ? readChunk(true, now) : recognize(now));
    }
    if (pauseUntil_ && now >= *pauseUntil_) {
        pauseUntil_.reset();
        appendSteps(steps, searchStep(search_.timedOut(), now));
    }
    const std::uint8_t awaited = records_.AutoTimer.cmd;
    const Overdue late = watchdogTick(records_.AutoTimer, tickClock_.ticksAt(now));
    if (late == Overdue::Command)
        appendSteps(steps, overdue(awaited, now));
    else if (late == Overdue::Page)
        steps.push_back(step::PageOverdue{});
    return steps;
}

SessionSteps Session::deadlinePassed(Clock::time_point now) {
    if (pauseUntil_) {
        pauseUntil_.reset();
        return searchStep(search_.timedOut(), now);
    }
    const std::uint8_t awaited = records_.AutoTimer.cmd;
    if (awaited == cmd_ProgramFlashPage) {
        armWatchdog(records_.AutoTimer, awaited);
        return {step::PageOverdue{}};
    }
    disarmWatchdog(records_.AutoTimer);
    if (awaited == 0 && !search_.running())
        return {};
    return overdue(awaited, now);
}

// A switch or the CPU upgrade left unanswered is asked about; any other command is reported, in
// the log too, so that a saved log tells which one.
SessionSteps Session::overdue(std::uint8_t command, Clock::time_point now) {
    if ((command == cmd_TestConnect || command == 0) && search_.running())
        return searchStep(search_.timedOut(), now);
    if (command == cmd_Set9600 || command == cmd_Set115200 || command == cmd_UpgreadeCPU)
        return searchAfterLost(command, now);
    SessionSteps steps;
    steps.push_back(step::Log{withValues(translate("vantrel::link", "brak potwierdzenia: %1"),
                                         {std::string(commandName(command))})});
    steps.push_back(step::Unconfirmed{command});
    return steps;
}

SessionSteps Session::searchAfterLost(std::uint8_t command, Clock::time_point now) {
    if (command == cmd_UpgreadeCPU)
        return searchStep(search_.afterLostUpgrade(), now);
    return searchStep(search_.afterLostSwitch(command == cmd_Set9600 ? cBaud9600 : cBaud115200),
                      now);
}

// The port follows the search: re-clocked, then a pause or a test whose answer is awaited.
SessionSteps Session::searchStep(const SpeedSearch::Step& found, Clock::time_point now) {
    SessionSteps steps;
    if (!found.said.empty())
        steps.push_back(step::Tell{found.said});
    if (found.baud)
        steps.push_back(step::Reclock{*found.baud});
    if (found.pause) {
        pauseUntil_ = now + *found.pause;
        steps.push_back(step::Pause{*found.pause});
    }
    if (found.ask)
        appendSteps(steps, send(commandFrame(cmd_TestConnect), now));
    if (found.found || found.notFound)
        steps.push_back(step::SearchEnded{found.found});
    return steps;
}

std::optional<Session::Clock::time_point> Session::nextWake() const {
    if (holdUntil_ && pauseUntil_)
        return std::min(*holdUntil_, *pauseUntil_);
    return holdUntil_ ? holdUntil_ : pauseUntil_;
}

std::optional<Session::Clock::time_point> Session::deadline() const {
    if (!awaiting())
        return std::nullopt;
    return tickClock_.counted().value_or(Clock::now()) +
           records_.AutoTimer.interval * cWatchdogTick;
}

} // namespace vantrel
