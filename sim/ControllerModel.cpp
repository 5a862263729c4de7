/*
 * Turns bytes sent by the PC into timed answers and keeps the state those frames leave behind.
 * receive() passes each byte heard at the right speed to the assembler; a completed frame goes
 * through handleFrame() to carryOut(), which changes the state and builds the answer, and then to
 * emitAnswer(), which applies the planned faults. The speed and the closed flag can change in the
 * middle of a read, so both are looked at again for each byte. Bytes that joined no frame are
 * gathered into runs and reported before the next frame is handled.
 */
#include "ControllerModel.h"

#include "Build.h"
#include "Codec.h"
#include "Frames.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vantrel::sim {

namespace {

Bytes accepted(std::uint8_t code) {
    return responseFrame(code);
}

Bytes rejected(std::uint8_t code, std::uint32_t value = 0) {
    return responseFrame(code, value, rec_ResponseWrong);
}

// The text bytes of a text frame: from the Text field up to the closing CR LF.
std::u16string frameText(const Bytes& frame, std::size_t textOffset) {
    // Leaves off the two closing bytes. The sizes are unsigned, so a frame shorter than textOffset
    // + 2 would wrap round; carryOut() checks the request size before the text handlers get here.
    return decodeDeviceText(std::span(frame).subspan(textOffset, frame.size() - textOffset - 2));
}

// Chunks of an answer cut at the plan's positions; positions outside the answer are ignored.
std::vector<Bytes> cutAt(const Bytes& answer, std::vector<std::size_t> positions) {
    // Sorted so that one pass can cut from front to back; a repeated position fails the test below
    // and makes no empty chunk. For a 10-byte answer, positions 7, 3, 3 and 12 give chunks of 3, 4
    // and 3 bytes.
    std::sort(positions.begin(), positions.end());
    std::vector<Bytes> chunks;
    std::size_t from = 0;
    for (std::size_t at : positions) {
        if (at <= from || at >= answer.size())
            continue;
        chunks.emplace_back(answer.begin() + static_cast<std::ptrdiff_t>(from),
                            answer.begin() + static_cast<std::ptrdiff_t>(at));
        from = at;
    }
    chunks.emplace_back(answer.begin() + static_cast<std::ptrdiff_t>(from), answer.end());
    return chunks;
}

} // namespace

bool continuesRun(const IgnoredBytes& run, const IgnoredBytes& more) {
    return run.why == more.why && run.why != IgnoredBytes::Why::Unfinished &&
           run.pcBaud == more.pcBaud && run.lineBaud == more.lineBaud;
}

ControllerModel::ControllerModel(ModelOptions options)
    : options_(std::move(options)), flash_(cFlashSize, cErasedByte) {
    // Set directly and not through changeDisplay(), so the revision still starts at 0.
    display_.brightness = options_.brightness;
}

std::vector<Answer> ControllerModel::receive(std::span<const std::uint8_t> fromPc,
                                             LineClock::time_point readAt, std::uint32_t pcBaud) {
    std::vector<Answer> answers;
    for (std::uint8_t byte : fromPc) {
        if (closed_)
            break;
        // Compared per byte because a frame finished earlier in this read may have changed speed_.
        // After a Set115200 frame, further bytes sent at 9600 in the same read count as
        // WrongSpeed, unless anySpeed is set.
        if (options_.anySpeed || pcBaud == speed_)
            take(byte, readAt, pcBaud, answers);
        else
            tally(IgnoredBytes::Why::WrongSpeed, 1, pcBaud);
    }
    reportIgnored();
    return answers;
}

std::vector<Emission> ControllerModel::feed(std::span<const std::uint8_t> fromPc) {
    std::vector<Emission> out;
    // Fed one byte at a time so that speed_ is read afresh for each; passing the whole span would
    // fix the speed before a speed command in it took effect.
    for (std::uint8_t byte : fromPc)
        for (Answer& answer : receive(std::span(&byte, 1), LineClock::time_point{}, speed_))
            std::move(answer.emissions.begin(), answer.emissions.end(), std::back_inserter(out));
    return out;
}

void ControllerModel::take(std::uint8_t byte, LineClock::time_point readAt, std::uint32_t pcBaud,
                           std::vector<Answer>& answers) {
    // The assembler's counters are running totals, so what this byte caused is the difference
    // across push().
    const std::size_t abandoned = assembler_.abandoned();
    const std::size_t discarded = assembler_.discarded();
    const auto frames = assembler_.push(byte, readAt, receiveTiming());
    tally(IgnoredBytes::Why::Unfinished, assembler_.abandoned() - abandoned, pcBaud);
    tally(IgnoredBytes::Why::Noise, assembler_.discarded() - discarded, pcBaud);
    for (const ReceivedFrame& frame : frames) {
        // Told before the frame is handled, so onIgnored and onFrame calls come in line order.
        reportIgnored();
        Answer answer{frame.done, {}};
        handleFrame(frame.bytes, answer.emissions);
        if (!answer.emissions.empty())
            answers.push_back(std::move(answer));
        if (closed_)
            break;
    }
}

ReceiveTiming ControllerModel::receiveTiming() const {
    return {speed_, options_.pacing, lineTime(cResyncGapCharacters, speed_)};
}

// Runs are told as one, so a burst of noise makes one report, not one per byte.
void ControllerModel::tally(IgnoredBytes::Why why, std::size_t count, std::uint32_t pcBaud) {
    if (count == 0)
        return;
    const IgnoredBytes more{why, count, pcBaud, speed_};
    // The count is checked first because an empty run still holds default values that must not be
    // taken for a real one.
    if (ignored_.count != 0 && continuesRun(ignored_, more)) {
        ignored_.count += count;
        return;
    }
    reportIgnored();
    ignored_ = more;
}

void ControllerModel::reportIgnored() {
    if (ignored_.count != 0 && options_.onIgnored)
        options_.onIgnored(ignored_);
    // Cleared even when nobody listens, so an old run cannot merge with a later one.
    ignored_ = {};
}

void ControllerModel::handleFrame(const Bytes& frame, std::vector<Emission>& out) {
    // A frame with a bad checksum is reported but neither counted nor answered.
    HandledFrame record{frame, verifyChecksum(frame), {}, false};
    if (record.checksumOk) {
        ++framesHandled_;
        const auto& faults = options_.faults;
        // With stopAfter 3, frames 1 to 3 are carried out; from the fourth on, frames are still
        // counted and reported but change nothing.
        const bool hung = faults.stopAfter != 0 && framesHandled_ > faults.stopAfter;
        if (!hung) {
            Outcome outcome = carryOut(frame);
            record.answer = outcome.answer;
            // Dropping the answer does not undo the command: its state change stays and its new
            // speed still takes effect below.
            record.answered = emitAnswer(std::move(outcome.answer), out);
            // The answer leaves at the old speed; only then does the controller re-clock.
            speed_ = outcome.speedAfter;
            closed_ = faults.closeAfter != 0 && framesHandled_ == faults.closeAfter;
        }
    }
    if (options_.onFrame)
        options_.onFrame(record);
}

ControllerModel::Outcome ControllerModel::carryOut(const Bytes& frame) {
    const std::uint8_t code = frame[1];
    const std::optional<Command> command = commandOf(code);
    if (!command || !requestSizeFits(code, frame.size()))
        return {rejected(code), speed_};
    switch (*command) {
    case Command::TestConnect:
        return {accepted(code), speed_};
    case Command::Restart:
    case Command::UpgreadeCPU:
    case Command::Set9600:
        // A restarted or reprogrammed controller comes up at its power-on speed.
        return {accepted(code), cBaud9600};
    case Command::Set115200:
        return {accepted(code), cBaud115200};
    case Command::FillScreen:
        // A fresh state replaces texts, windows and graphic; only the brightness is carried over.
        changeDisplay([](DisplayState& d) {
            const std::uint8_t brightness = d.brightness;
            d = DisplayState{};
            d.brightness = brightness;
        });
        return {accepted(code), speed_};
    case Command::getJasnosc:
        return {responseFrame(code, 0, rec_ResponseOK, display_.brightness), speed_};
    case Command::setJasnosc:
        return {setBrightness(frame), speed_};
    case Command::putText:
        return {putText(frame), speed_};
    case Command::putTextFrame:
        return {putTextFrame(frame), speed_};
    case Command::ProgramFlashPage:
        return {programPage(frame), speed_};
    case Command::putLogo:
        return {putLogo(frame), speed_};
    case Command::GetVersion:
        return {responseFrame(code, options_.version, rec_ResponseOK, options_.boardVersion),
                speed_};
    }
    return {rejected(code), speed_};
}

Bytes ControllerModel::setBrightness(const Bytes& frame) {
    const auto request = recordFrom<tSendJasnosc>(frame);
    if (request.Jasnosc > cMaxBrightness)
        return rejected(cmd_setJasnosc);
    changeDisplay([&](DisplayState& d) { d.brightness = request.Jasnosc; });
    return accepted(cmd_setJasnosc);
}

Bytes ControllerModel::putText(const Bytes& frame) {
    const auto request = recordFrom<tSendText>(frame);
    StaticText text{request.Colors, request.Layout, frameText(frame, offsetof(tSendText, Text))};
    changeDisplay([&](DisplayState& d) {
        // Static text and graphic replace each other, here and in putLogo(), while the text
        // windows stay as they are.
        d.cleared = false;
        d.graphic.reset();
        d.staticText = std::move(text);
    });
    return accepted(cmd_putText);
}

Bytes ControllerModel::putTextFrame(const Bytes& frame) {
    const auto request = recordFrom<tSendTextFrame>(frame);
    // Checked before the number is used as an index into the windows.
    if (request.Frame >= cTextWindowCount)
        return rejected(cmd_putTextFrame);
    TextWindow window{request.Colors, request.Layout,
                      frameText(frame, offsetof(tSendTextFrame, Text))};
    changeDisplay([&](DisplayState& d) {
        d.cleared = false;
        d.windows[request.Frame] = std::move(window);
    });
    return accepted(cmd_putTextFrame);
}

Bytes ControllerModel::putLogo(const Bytes& frame) {
    // The graphic's number is read through the brightness record, from its Jasnosc field.
    const std::uint8_t number = recordFrom<tSendJasnosc>(frame).Jasnosc;
    if (number < cFirstGraphic || number > cLastGraphic)
        return rejected(cmd_putLogo);
    changeDisplay([&](DisplayState& d) {
        d.cleared = false;
        d.staticText.reset();
        d.graphic = number;
    });
    return accepted(cmd_putLogo);
}

Bytes ControllerModel::programPage(const Bytes& frame) {
    const auto request = recordFrom<tProgramFlashPage>(frame);
    // The answer repeats this address whether the page is written or rejected.
    const std::uint32_t address = request.address;
    // Only whole pages inside the memory: a stray address must not wrap onto another page.
    if (address % cFlashPageData != 0 || address / cFlashPageData >= cFlashPages)
        return rejected(cmd_ProgramFlashPage, address);
    std::copy(std::begin(request.frame), std::end(request.frame),
              flash_.begin() + static_cast<std::ptrdiff_t>(address));
    return responseFrame(cmd_ProgramFlashPage, address);
}

void ControllerModel::changeDisplay(const std::function<void(DisplayState&)>& change) {
    DisplayState next = display_;
    change(next);
    // Sending the same content twice therefore leaves the revision unchanged.
    if (next == display_)
        return;
    display_ = std::move(next);
    ++displayRevision_;
}

bool ControllerModel::emitAnswer(Bytes answer, std::vector<Emission>& out) {
    const FaultPlan& plan = options_.faults;
    // Counted from 1 and before the drop test, so dropped answers take a number too.
    const std::uint64_t n = ++answersGiven_;
    if (faultHits(plan, Fault::Drop, n))
        return false;
    // Flipping all eight bits guarantees a wrong checksum byte: 0x12 becomes 0xED.
    if (faultHits(plan, Fault::Corrupt, n))
        answer[cChSumHigh] ^= 0xFF;
    auto delay = options_.turnaround;
    if (faultHits(plan, Fault::Delay, n))
        delay += plan.delayBy;
    if (faultHits(plan, Fault::Noise, n) && plan.noiseBytes != 0) {
        out.push_back({noiseFor(plan, n), delay, speed_});
        // The noise has used up the wait, and delays count from the previous emission, so the
        // answer follows at once.
        delay = std::chrono::microseconds{0};
    }
    if (!faultHits(plan, Fault::Split, n)) {
        out.push_back({std::move(answer), delay, speed_});
        return true;
    }
    // The first chunk takes the remaining delay and later ones the split gap: with a delay of 200,
    // a gap of 50 and three chunks, the delays are 200, 50 and 50.
    for (Bytes& chunk : cutAt(answer, plan.splitAt)) {
        out.push_back({std::move(chunk), delay, speed_});
        delay = plan.splitGap;
    }
    return true;
}

} // namespace vantrel::sim
