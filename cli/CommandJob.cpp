/*
 * Carries one command through a Session to a single exit code. start() sends the frame;
 * bytesArrived() and timePassed() feed the session, and take() turns the steps it returns into job
 * steps, passing answers to onAnswer() and failures to unanswered() or onSearchEnded(). The phase
 * decides what counts: answers and missing confirmations matter only in Ask, Search waits for the
 * session to find the controller's speed, and after Done further events give empty steps. finish()
 * is where every ending meets.
 */
#include "CommandJob.h"

#include "Information.h"
#include "Translate.h"

#include <algorithm>
#include <utility>

namespace vantrel::cli {

using runner::note;

namespace {

Session::Clock::time_point now() {
    return Session::Clock::now();
}

std::string brightnessWords(int level) {
    if (isAutomaticBrightness(level))
        return translate("vantrel::cli", "automatyczna");
    return std::to_string(level);
}

} // namespace

// Byte 1 of the frame names the command, and onAnswer compares it with the same byte of an answer.
// Members are initialised in the order the class declares them, so frame_ must stay declared
// before awaited_, and records_ before session_.
CommandJob::CommandJob(const CliOptions& options)
    : options_(options), frame_(requestFrame(options)), awaited_(frame_[1]),
      session_(records_, runner::commandLineSession(options.retries)), lineBaud_(options.speed) {}

JobStep CommandJob::start() {
    // Set before sending, because take() already looks at the phase while it handles the steps of
    // this first send.
    phase_ = Phase::Ask;
    return take(session_.send(frame_, now()));
}

// The session's steps as the job's: what goes on the line and what the user is told; the answers
// and the session's verdicts go to the job. The session's log of frames is not printed.
JobStep CommandJob::take(SessionSteps steps) {
    // Checked before the loop, so that an Unconfirmed step in the same batch no longer counts as a
    // plain failure: the search settles the outcome, and resending now could use a speed the
    // controller has left.
    if (session_.searching() && phase_ == Phase::Ask)
        phase_ = Phase::Search;
    JobStep out;
    for (SessionStep& one : steps) {
        JobStep next;
        if (auto line = runner::lineStep(one, lineBaud_)) {
            next = std::move(*line);
        } else if (const auto* answer = std::get_if<step::Answer>(&one)) {
            next = onAnswer(answer->frame);
        } else if (std::holds_alternative<step::Unconfirmed>(one)) {
            // Outside Ask the verdict is ignored, which also covers a batch in which an earlier
            // step has already finished the job.
            if (phase_ == Phase::Ask)
                next = mergeSteps(
                    note(withValues(translate("vantrel::cli", "brak potwierdzenia polecenia %1"),
                                    {commandWord(options_.command)})),
                    unanswered());
        } else if (const auto* ended = std::get_if<step::SearchEnded>(&one)) {
            next = onSearchEnded(ended->found);
        }
        out = mergeSteps(std::move(out), std::move(next));
    }
    return out;
}

JobStep CommandJob::onAnswer(std::span<const std::uint8_t> frame) {
    // Drops answers to other commands and those arriving during a search or after the end, so they
    // can neither complete the job nor use up a retry.
    if (phase_ != Phase::Ask || frame[1] != awaited_)
        return {};
    const auto answer = recordFrom<tGetCommand>(frame);
    if (answer.Response != rec_ResponseOK) {
        JobStep refused = note(
            withValues(translate("vantrel::cli", "sterownik odrzucił polecenie %1 (odpowiedź %2)"),
                       {commandWord(options_.command), std::to_string(answer.Response)}));
        refused.settled = true;
        // The session is told that this command is answered before unanswered() may send it again.
        // A refusal uses the same retry count as silence.
        session_.settled(awaited_);
        return mergeSteps(std::move(refused), unanswered());
    }
    return accepted(frame);
}

// The answer said yes: its fields by name, a line for the user, and where the line goes.
JobStep CommandJob::accepted(std::span<const std::uint8_t> frame) {
    const auto answer = recordFrom<tGetCommand>(frame);
    // Assigned whole, so nothing is left from before; the cases below add the fields of their own
    // command.
    fields_ = {{"Response", std::int64_t(answer.Response)}};
    JobStep step;
    step.settled = true;
    switch (options_.command) {
    case CliCommand::Test:
        step.notes.push_back(translate("vantrel::cli", "sterownik odpowiada"));
        break;
    case CliCommand::Version: {
        const auto version = recordFrom<tGetVersion>(frame);
        fields_.push_back({"Wersja", std::int64_t(version.Wersja)});
        fields_.push_back({"WersjaPCB", std::int64_t(version.WersjaPCB)});
        const std::string text = versionText(version.Wersja, version.WersjaPCB);
        fields_.push_back({"text", text});
        step.notes.push_back(text);
        break;
    }
    case CliCommand::Restart:
        // The controller comes up at its power-on speed.
        step.notes.push_back(withValues(
            translate("vantrel::cli", "sterownik uruchamia się ponownie i wraca na %1 bit/s"),
            {std::to_string(cBaud9600)}));
        // The line is switched only if it is not at the power-on speed already; lineBaud_ changes
        // together with the step so the two stay in agreement.
        if (lineBaud_ != cBaud9600)
            step.baud = lineBaud_ = cBaud9600;
        break;
    case CliCommand::Clear:
        step.notes.push_back(translate("vantrel::cli", "wyświetlacz wyczyszczony"));
        break;
    case CliCommand::Brightness:
        // The same distinction as in requestFrame: a level that was set is reported from the
        // options, a level that was asked for comes from the answer.
        if (options_.brightness) {
            step.notes.push_back(withValues(translate("vantrel::cli", "jasność ustawiona: %1"),
                                            {brightnessWords(*options_.brightness)}));
        } else {
            fields_.push_back({"Jasnosc", std::int64_t(answer.Jasnosc)});
            fields_.push_back({"auto", isAutomaticBrightness(answer.Jasnosc)});
            step.notes.push_back(withValues(translate("vantrel::cli", "jasność: %1"),
                                            {brightnessWords(answer.Jasnosc)}));
        }
        break;
    case CliCommand::Graphic:
        step.notes.push_back(withValues(translate("vantrel::cli", "grafika %1 na wyświetlaczu"),
                                        {std::to_string(options_.graphic)}));
        break;
    case CliCommand::Text:
        step.notes.push_back(translate("vantrel::cli", "tekst na wyświetlaczu"));
        break;
    case CliCommand::Window:
        step.notes.push_back(withValues(translate("vantrel::cli", "okno %1 ustawione"),
                                        {std::to_string(options_.window)}));
        break;
    case CliCommand::Speed:
        // The line moves only now, after the controller has agreed; switching earlier would lose
        // an answer sent at the old speed.
        step.baud = lineBaud_ = options_.newSpeed;
        step.notes.push_back(withValues(translate("vantrel::cli", "linia pracuje na %1 bit/s"),
                                        {std::to_string(options_.newSpeed)}));
        break;
    }
    return mergeSteps(std::move(step), finish(ExitCode::Done));
}

// Unanswered or refused: the controller is known to listen at the speed the command went at, so
// sending it again is safe.
JobStep CommandJob::unanswered() {
    // The first send is not counted: with retries at 3 the frame goes out up to four times, and
    // the fourth failure gives up. With 0 the first failure ends the job.
    if (resends_ < options_.retries) {
        ++resends_;
        // take() can lead back here if the new send fails at once; the counter raised above keeps
        // that recursion finite.
        return mergeSteps(note(translate("vantrel::cli", "wysyłam ponownie")),
                          take(session_.send(frame_, now())));
    }
    return mergeSteps(note(withValues(translate("vantrel::cli",
                                                "poddaję się po %n ponownych wysłaniach "
                                                "polecenia %1",
                                                nullptr, options_.retries),
                                      {commandWord(options_.command)})),
                      finish(ExitCode::GaveUp));
}

// The switch's answer was lost: the controller went where it was sent, or never got the switch
// and is asked again where it still listens.
JobStep CommandJob::onSearchEnded(std::optional<std::uint32_t> found) {
    // Back to Ask first, because a command sent again below would otherwise have its answer
    // ignored by onAnswer.
    phase_ = Phase::Ask;
    if (!found)
        return finish(ExitCode::GaveUp);
    // Finding the controller at the requested speed proves the switch worked. The fields are
    // cleared because no answer frame came from which a Response could be reported.
    if (*found == options_.newSpeed) {
        fields_ = {};
        JobStep step = note(withValues(translate("vantrel::cli", "linia pracuje na %1 bit/s"),
                                       {std::to_string(*found)}));
        step.settled = true;
        return mergeSteps(std::move(step), finish(ExitCode::Done));
    }
    // The controller was found at another speed than the requested one, so the switch is sent
    // again and counts as one of the retries.
    return unanswered();
}

// The phase changes first, which shuts out later events. The command to settle is read from
// records_, which the session was built on, and not from awaited_.
JobStep CommandJob::finish(ExitCode code) {
    phase_ = Phase::Done;
    session_.settled(records_.AutoTimer.cmd);
    JobStep step;
    step.settled = true;
    step.finished = code;
    return step;
}

JobStep CommandJob::bytesArrived(std::span<const std::uint8_t> bytes,
                                 Session::Clock::time_point at) {
    if (phase_ == Phase::Done)
        return {};
    return take(session_.bytesArrived(bytes, at));
}

JobStep CommandJob::timePassed(Session::Clock::time_point at) {
    // Before start() nothing has been sent, so there is no waiting time that could run out.
    if (phase_ == Phase::Idle || phase_ == Phase::Done)
        return {};
    return take(session_.timePassed(at));
}

// No wake-up is asked for once the job is done, as timePassed() would have nothing to do.
std::optional<Session::Clock::time_point> CommandJob::nextWake() const {
    if (phase_ == Phase::Done)
        return std::nullopt;
    return runner::nextWakeOf(session_);
}

// Ctrl-C: a command is one frame, so nothing is left half done; the job ends at once. Only a
// speed switch may leave the controller where the program does not know it.
JobStep CommandJob::interrupt() {
    if (phase_ == Phase::Done)
        return {};
    if (options_.command != CliCommand::Speed)
        return finish(ExitCode::Interrupted);
    return mergeSteps(
        note(withValues(translate("vantrel::cli", "przerwane w trakcie zmiany prędkości: sterownik "
                                                  "może pracować na %1 albo na %2 bit/s"),
                        {std::to_string(cBaud9600), std::to_string(cBaud115200)})),
        finish(ExitCode::Interrupted));
}

// A failed port ends the job without using the remaining retries; the reason goes into the user's
// note as it was passed in.
JobStep CommandJob::portFailed(const std::string& reason) {
    if (phase_ == Phase::Done)
        return {};
    return mergeSteps(note(withValues(translate("vantrel::cli", "port: %1"), {reason})),
                      finish(ExitCode::Port));
}

} // namespace vantrel::cli
