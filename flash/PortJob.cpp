/*
 * Runs one controller's job as a state machine. Bytes, time, Ctrl-C and port failures come in
 * through the public methods; received data and time pass through the session, and take() hands
 * its steps to the handler for the current phase. Each handler may send the next frame, which
 * leads back into take(), so one event can carry the job through several phases and returns one
 * merged step. The exit code is kept in outcome_ while the line is brought back to 9600, and
 * finish() reports it. After Done, later events give empty steps.
 */
#include "PortJob.h"

#include "Build.h"
#include "Information.h"
#include "Translate.h"

#include <algorithm>
#include <utility>

namespace vantrel::flash {

using runner::note;

namespace {

// The words are in the genitive because they complete sentences such as "brak potwierdzenia
// polecenia %1". A command without a case of its own is worded as the connection test.
std::string commandWords(std::uint8_t command) {
    switch (command) {
    case cmd_Set115200:
        return translate("vantrel::flash", "przejścia na 115200 bit/s");
    case cmd_Set9600:
        return translate("vantrel::flash", "powrotu na 9600 bit/s");
    case cmd_UpgreadeCPU:
        return translate("vantrel::flash", "programowania procesora");
    case cmd_GetVersion:
        return translate("vantrel::flash", "odczytu wersji");
    default:
        return translate("vantrel::flash", "testu połączenia");
    }
}

// Stamps the frames the job sends and the events that come without a time, answered() and
// timedOut(). bytesArrived() and timePassed() pass on the caller's time instead.
Session::Clock::time_point now() {
    return Session::Clock::now();
}

} // namespace

// session_ is built on records_, so records_ has to stay declared before it in the class. The
// table is kept as a pointer and read at every page sent: it must outlive the transfer, and it is
// not touched for test and version. Session and transfer get the same resend budget.
PortJob::PortJob(const JobSettings& settings, const tSendFlash* table)
    : settings_(settings), table_(table),
      session_(records_, runner::commandLineSession(settings.retries)), lineBaud_(settings.speed) {
    transfer_.setResendBudget(settings.retries);
}

// With --fast on a line already at 115200 the switch up is skipped, yet toEnd() still switches
// down to 9600 at the end.
JobStep PortJob::start() {
    switch (settings_.command) {
    case ToolCommand::Test:
        return sendCommand(Phase::Ask, cmd_TestConnect);
    case ToolCommand::Version:
        return sendCommand(Phase::Ask, cmd_GetVersion);
    case ToolCommand::Graphics:
    case ToolCommand::Firmware:
        break;
    }
    if (settings_.fast && lineBaud_ != cBaud115200)
        return sendCommand(Phase::SwitchUp, cmd_Set115200);
    return beginTransfer();
}

// Phase, awaited command and counter are set before the frame goes out, since take() works by
// them. This starts a new resend budget, so a resend must not come through here:
// commandUnanswered() sends the frame itself and keeps its count.
JobStep PortJob::sendCommand(Phase phase, std::uint8_t command) {
    phase_ = phase;
    awaited_ = command;
    commandResends_ = 0;
    return take(session_.send(commandFrame(command), now()));
}

// The session's steps as the job's: what goes on the line and what the user is told; the answers
// and the session's verdicts go to the job's phases. The session's log of frames is not printed.
JobStep PortJob::take(SessionSteps steps) {
    // The session has begun to look for the controller: the phase whose answer was lost waits.
    if (session_.searching() && phase_ != Phase::Search && phase_ != Phase::Done) {
        searchFor_ = phase_;
        phase_ = Phase::Search;
    }
    JobStep out;
    // The steps are handled in order and merged in that order, so what goes on the line and what
    // is said keep their sequence. A handler may change phase_, and the steps after it in the same
    // batch are then judged by the new phase.
    for (SessionStep& one : steps) {
        JobStep next;
        if (auto line = runner::lineStep(one, lineBaud_)) {
            next = std::move(*line);
        } else if (const auto* answer = std::get_if<step::Answer>(&one)) {
            next = onAnswer(answer->frame);
        } else if (std::holds_alternative<step::Unconfirmed>(one)) {
            next = onUnconfirmed();
        } else if (std::holds_alternative<step::PageOverdue>(one)) {
            // Outside the transfer an overdue page no longer matters and gives an empty step.
            if (phase_ == Phase::Transfer)
                next = applyTransfer(transfer_.timedOut());
        } else if (const auto* ended = std::get_if<step::SearchEnded>(&one)) {
            next = onSearchEnded(ended->found);
        }
        out = mergeSteps(std::move(out), std::move(next));
    }
    return out;
}

JobStep PortJob::beginTransfer() {
    // Ctrl-C during the switch up only sets the flag, and it takes effect here. No page has been
    // sent yet, so the note can say that the memory is unchanged; toEnd() still brings a switched
    // line back.
    if (interrupted_) {
        outcome_ = ExitCode::Interrupted;
        return mergeSteps(
            note(translate("vantrel::flash", "przerwane przed pierwszą stroną; pamięć "
                                             "sterownika jest bez zmian")),
            toEnd());
    }
    phase_ = Phase::Transfer;
    const UpdateKind kind =
        settings_.command == ToolCommand::Firmware ? UpdateKind::Firmware : UpdateKind::Graphics;
    return applyTransfer(transfer_.start(kind, settings_.range));
}

// Turns one transfer step into line work and notes. The question, the next page and the end are
// tested in that order, and the first one present decides how the job goes on.
JobStep PortJob::applyTransfer(const TransferStep& transferStep) {
    JobStep step;
    step.settled = transferStep.settled;
    if (transferStep.settled)
        session_.settled(cmd_ProgramFlashPage);
    step.pageConfirmed = transferStep.pageConfirmed.has_value();
    if (!transferStep.log.empty())
        step.notes.push_back(transferStep.log);
    // The transfer asks whether to go on with a page that stayed unconfirmed. Nobody is prompted
    // here: the answer is no at once, and the job stops with GaveUp.
    if (transferStep.ask) {
        transfer_.answered(*transferStep.ask, false);
        return mergeSteps(std::move(step),
                          stopTransfer(ExitCode::GaveUp,
                                       withValues(translate("vantrel::flash",
                                                            "strona %1: brak potwierdzenia mimo %n "
                                                            "ponownych wysłań, poddaję się",
                                                            nullptr, settings_.retries),
                                                  {std::to_string(*transferStep.ask)})));
    }
    if (transferStep.send) {
        // This is where Ctrl-C takes effect in a transfer: the page in flight has been settled and
        // the next send is withheld. A resend counts as a send too, so an unconfirmed page is not
        // repeated after Ctrl-C.
        if (interrupted_)
            return mergeSteps(std::move(step),
                              stopTransfer(ExitCode::Interrupted,
                                           translate("vantrel::flash", "przerwane przez Ctrl-C")));
        if (transferStep.resendLine)
            step.notes.push_back(withValues(
                translate("vantrel::flash", "brak potwierdzenia strony %1, wysyłam ją ponownie"),
                {std::to_string(*transferStep.send)}));
        return mergeSteps(std::move(step), pageSent(*transferStep.send));
    }
    // Comes without another send, so Ctrl-C during the last graphics page still ends as Done: the
    // image is complete.
    if (transferStep.end == TransferEnd::Graphics) {
        outcome_ = ExitCode::Done;
        step.notes.push_back(translate("vantrel::flash", "Dane graficzne zostały zaktualizowane."));
        return mergeSteps(std::move(step), toEnd());
    }
    if (transferStep.end == TransferEnd::Firmware) {
        step.notes.push_back(translate("vantrel::flash",
                                       "firmware przesłany, wysyłam polecenie programowania "
                                       "procesora"));
        return mergeSteps(std::move(step), sendCommand(Phase::Upgrade, cmd_UpgreadeCPU));
    }
    return step;
}

// The page number indexes the prepared table, and the flash address comes from the entry, not from
// the number. This is the only place that reads table_.
JobStep PortJob::pageSent(std::uint32_t page) {
    const tPart& part = table_->Part[page];
    return take(session_.sendPage(flashPageFrame(part.adres, part.buf), now()));
}

std::string PortJob::partialImageNote() const {
    const std::string done = std::to_string(transfer_.pagesDone());
    const std::string all = std::to_string(transfer_.pageCount());
    if (settings_.command == ToolCommand::Firmware)
        return withValues(translate("vantrel::flash",
                                    "UWAGA: sterownik ma niepełny firmware (potwierdzono %1 z %2 "
                                    "stron); polecenie programowania procesora nie zostało "
                                    "wysłane"),
                          {done, all});
    return withValues(translate("vantrel::flash",
                                "UWAGA: sterownik ma niepełny obraz graficzny (potwierdzono %1 z "
                                "%2 stron); uruchom aktualizację ponownie"),
                      {done, all});
}

// The outcome is stored before toEnd(), because the job may first have to switch back to 9600 and
// finish only when that is answered. The partial image note is added here, while the transfer's
// counts are at hand.
JobStep PortJob::stopTransfer(ExitCode outcome, std::string text) {
    transfer_.stop();
    outcome_ = outcome;
    JobStep step = note(std::move(text));
    step.notes.push_back(partialImageNote());
    return mergeSteps(std::move(step), toEnd());
}

// Used wherever the controller can still be talked to. Without --fast the line stays at the speed
// it was given, even 115200. If the switch up failed, lineBaud_ is still below 115200 and the job
// finishes at once.
JobStep PortJob::toEnd() {
    if (settings_.fast && lineBaud_ == cBaud115200)
        return sendCommand(Phase::SwitchDown, cmd_Set9600);
    return finish(outcome_);
}

// Settles whatever command the session's timer record still holds, so that nothing stays awaited
// after the job. Callers that owe the controller a switch back must go through toEnd() instead.
JobStep PortJob::finish(ExitCode code) {
    phase_ = Phase::Done;
    session_.settled(records_.AutoTimer.cmd);
    JobStep step;
    step.settled = true;
    step.finished = code;
    return step;
}

JobStep PortJob::bytesArrived(std::span<const std::uint8_t> bytes, Session::Clock::time_point at) {
    if (phase_ == Phase::Done)
        return {};
    return take(session_.bytesArrived(bytes, at));
}

JobStep PortJob::answered(std::span<const std::uint8_t> frame) {
    if (phase_ == Phase::Done)
        return {};
    return take(session_.answerArrived(frame, now()));
}

JobStep PortJob::timePassed(Session::Clock::time_point at) {
    if (phase_ == Phase::Idle || phase_ == Phase::Done)
        return {};
    return take(session_.timePassed(at));
}

std::optional<Session::Clock::time_point> PortJob::nextWake() const {
    if (phase_ == Phase::Done)
        return std::nullopt;
    return runner::nextWakeOf(session_);
}

// The command code is the second byte, so a frame needs at least two. An answer to something other
// than what the phase waits for, such as a late one to an earlier command, is dropped without a
// note.
JobStep PortJob::onAnswer(std::span<const std::uint8_t> frame) {
    const std::uint8_t command = frame[1];
    switch (phase_) {
    case Phase::Transfer: {
        if (command != cmd_ProgramFlashPage)
            return {};
        const auto confirm = recordFrom<tProgramFlashPageConfirm>(frame);
        return applyTransfer(transfer_.confirmed(confirm.address, confirm.Response));
    }
    case Phase::SwitchUp:
    case Phase::Upgrade:
    case Phase::SwitchDown:
    case Phase::Ask:
        if (command != awaited_)
            return {};
        return commandAnswered(command, recordFrom<tGetCommand>(frame).Response, frame);
    case Phase::Search: // the session takes the test's answer
    case Phase::Idle:
    case Phase::Done:
        break;
    }
    return {};
}

JobStep PortJob::commandAnswered(std::uint8_t command, std::uint8_t response,
                                 std::span<const std::uint8_t> frame) {
    // Tested before the response code: for a test or a version request the answer itself is the
    // result, whatever `response` holds.
    if (phase_ == Phase::Ask) {
        if (command == cmd_GetVersion) {
            const auto version = recordFrom<tGetVersion>(frame);
            return mergeSteps(note(versionText(version.Wersja, version.WersjaPCB)),
                              finish(ExitCode::Done));
        }
        return mergeSteps(note(translate("vantrel::flash", "sterownik odpowiada")),
                          finish(ExitCode::Done));
    }
    if (response != rec_ResponseOK) {
        JobStep refused =
            note(withValues(translate("vantrel::flash", "sterownik odrzucił polecenie %1"),
                            {commandWords(command)}));
        refused.settled = true;
        // A refused switch is sent again within the budget, or given up there.
        if (phase_ != Phase::Upgrade)
            return mergeSteps(std::move(refused), commandUnanswered());
        // Never sent twice: the controller may be reprogramming itself already.
        outcome_ = ExitCode::GaveUp;
        return mergeSteps(std::move(refused), toEnd());
    }
    JobStep step;
    step.settled = true;
    switch (phase_) {
    case Phase::SwitchUp:
        // The new speed is merged ahead of the first page, which has to go out at 115200 because
        // the controller has just confirmed the switch.
        step.baud = lineBaud_ = cBaud115200;
        return mergeSteps(std::move(step), beginTransfer());
    case Phase::Upgrade:
        // The controller programs itself and comes back at its power-on speed.
        step.baud = lineBaud_ = cBaud9600;
        step.notes.push_back(
            translate("vantrel::flash", "sterownik programuje procesor i wraca na 9600 bit/s"));
        // Finishes directly, not through toEnd(): the controller is back at 9600 by itself, so
        // there is no switch down to send.
        return mergeSteps(std::move(step), finish(outcome_));
    case Phase::SwitchDown:
        step.baud = lineBaud_ = cBaud9600;
        // outcome_ may hold an earlier failure or interruption; a successful switch back does not
        // turn it into Done.
        return mergeSteps(std::move(step), finish(outcome_));
    default:
        return step;
    }
}

JobStep PortJob::timedOut() {
    if (phase_ == Phase::Idle || phase_ == Phase::Done)
        return {};
    return take(session_.deadlinePassed(now()));
}

// A test or a version request went unanswered: it is sent again within the budget.
JobStep PortJob::onUnconfirmed() {
    // For a switch or the CPU upgrade a lost answer leads to a search instead, so only Ask resends
    // from here.
    if (phase_ != Phase::Ask)
        return {};
    // Named before the next step is worked out, which may change what is awaited.
    JobStep said = note(withValues(translate("vantrel::flash", "brak potwierdzenia polecenia %1"),
                                   {commandWords(awaited_)}));
    return mergeSteps(std::move(said), commandUnanswered());
}

// Refused, or not taken: the controller is known to listen at the speed the command went at, so
// sending it again is safe.
JobStep PortJob::commandUnanswered() {
    // With 3 retries the counter allows resends at 0, 1 and 2, so the command goes out four times
    // in all; with 0 it goes out once. Refusals and lost answers to the same command share this
    // count.
    if (commandResends_ < settings_.retries) {
        ++commandResends_;
        return mergeSteps(note(translate("vantrel::flash", "wysyłam ponownie")),
                          take(session_.send(commandFrame(awaited_), now())));
    }
    const std::string gaveUp = withValues(
        translate("vantrel::flash", "poddaję się po %n ponownych wysłaniach polecenia %1", nullptr,
                  settings_.retries),
        {commandWords(awaited_)});
    switch (phase_) {
    case Phase::SwitchUp: // still at the speed the job began at
        outcome_ = ExitCode::GaveUp;
        return mergeSteps(note(gaveUp), toEnd());
    // Must not go through toEnd(): the line is still at 115200, so that would start the switch
    // down again with a fresh budget, without end. A job that was Done becomes GaveUp here, while
    // Interrupted stays as it is.
    case Phase::SwitchDown:
        return mergeSteps(note(withValues(translate("vantrel::flash",
                                                    "%1; sterownik pracuje nadal na 115200 bit/s"),
                                          {gaveUp})),
                          finish(outcome_ == ExitCode::Done ? ExitCode::GaveUp : outcome_));
    default:
        return mergeSteps(note(gaveUp), finish(ExitCode::GaveUp));
    }
}

JobStep PortJob::onSearchEnded(std::optional<std::uint32_t> found) {
    if (found) {
        JobStep step;
        step.settled = true;
        return mergeSteps(std::move(step), foundAt(*found));
    }
    // The controller was not found, so no switch back is tried. An earlier failure keeps its own
    // code; only Done becomes GaveUp.
    if (outcome_ == ExitCode::Done)
        outcome_ = ExitCode::GaveUp;
    return finish(outcome_);
}

// A controller that still answers at the speed it was asked to leave never got the switch.
JobStep PortJob::foundAt(std::uint32_t baud) {
    // Restored first, because commandUnanswered() chooses by phase_ and would treat Search like a
    // failed test. awaited_ still holds the lost command, so a switch can be resent as it was.
    phase_ = searchFor_;
    switch (searchFor_) {
    case Phase::SwitchUp:
        return baud == cBaud115200 ? beginTransfer() : commandUnanswered();
    case Phase::SwitchDown:
        return baud == cBaud9600 ? finish(outcome_) : commandUnanswered();
    default: // the CPU upgrade ran
        return finish(outcome_);
    }
}

// Only the first call counts. A test or version request ends at once, having nothing to restore; a
// transfer stops at its next send. During the switch up the flag waits for beginTransfer(), and a
// switch down already under way runs on to its end.
JobStep PortJob::interrupt() {
    if (interrupted_ || phase_ == Phase::Done)
        return {};
    interrupted_ = true;
    if (phase_ == Phase::Ask)
        return finish(ExitCode::Interrupted);
    if (phase_ == Phase::Transfer)
        return note(withValues(
            translate("vantrel::flash", "Ctrl-C: kończę po stronie %1, która jest w drodze"),
            {std::to_string(transfer_.inFlight().value_or(0))}));
    return {};
}

// Ends with the port code whatever outcome_ holds, and skips toEnd() since nothing can be sent any
// more.
JobStep PortJob::portFailed(const std::string& reason) {
    if (phase_ == Phase::Done)
        return {};
    JobStep step = note(withValues(translate("vantrel::flash", "port: %1"), {reason}));
    if (phase_ == Phase::Transfer) {
        transfer_.stop();
        step.notes.push_back(partialImageNote());
    }
    // Without the port there is no switch back: the user has to know where the controller is.
    if (settings_.fast && (lineBaud_ == cBaud115200 || phase_ == Phase::SwitchUp))
        step.notes.push_back(translate("vantrel::flash",
                                       "sterownik może nadal pracować na 115200 bit/s: bez portu "
                                       "nie da się go przełączyć z powrotem na 9600 bit/s"));
    return mergeSteps(std::move(step), finish(ExitCode::Port));
}

} // namespace vantrel::flash
