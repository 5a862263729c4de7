// The simulated Vantrel controller: bytes from the PC in, the controller's line output back, and
// the state those frames leave behind (display, brightness, flash memory, line speed).
#pragma once

#include "Codec.h"
#include "DisplayState.h"
#include "FaultPlan.h"
#include "FrameAssembler.h"
#include "Frames.h"
#include "LineClock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace vantrel::sim {

inline constexpr std::size_t cFlashSize = cFlashPages * cFlashPageData;
inline constexpr std::uint8_t cErasedByte = 0xFF;

// Bytes the controller puts on its line.
struct Emission {
    Bytes bytes;
    // How long after the previous emission (or, for the first one of an answer, after the request
    // completed) these bytes start.
    std::chrono::microseconds delay{0};
    std::uint32_t baud = cBaud9600; // line speed these bytes go out at
};

// What the controller answered to one frame: the first emission's delay counts from the moment
// that frame was through the line.
struct Answer {
    LineClock::time_point requestDone;
    std::vector<Emission> emissions;
};

// A pause of more than this many character times inside a frame makes the controller drop what
// it holds of it and wait for a new start byte, as a controller's receiver resynchronises. A PC
// writes a frame in one go, so its bytes follow each other with no pause beyond the odd character
// time a driver or adapter may leave, while senders pause far longer between frames (for an
// answer, or for their frame clock). Five character times (5.2 ms at 9600 bit/s, 0.43 ms at
// 115200) keep clear of the first and well short of the second: a frame cut short, or a header
// with too large a Size, costs only itself and not the frames behind it.
inline constexpr std::uint64_t cResyncGapCharacters = 5;

// Bytes from the PC that went into no frame, told once for each run of them.
struct IgnoredBytes {
    enum class Why : std::uint8_t {
        Noise,      // not part of any frame
        Unfinished, // a frame cut short by a pause
        WrongSpeed, // sent at another speed than the controller listens at
    };
    Why why = Why::Noise;
    std::size_t count = 0;
    std::uint32_t pcBaud = 0;   // the speed the PC sent at
    std::uint32_t lineBaud = 0; // the speed the controller listened at
};

// Whether `more` continues `run`: dropped for the same reason at the same speeds. A frame cut
// short is a run of its own.
bool continuesRun(const IgnoredBytes& run, const IgnoredBytes& more);

// One frame the controller took off its line, and what it did about it.
struct HandledFrame {
    Bytes request;
    bool checksumOk = false;
    Bytes answer;          // as built, before any fault; empty when nothing is answered
    bool answered = false; // false when the answer was dropped, or the controller has stopped
};

struct ModelOptions {
    std::uint32_t version = 102; // firmware version x 100
    std::uint8_t boardVersion = 1;
    std::uint8_t brightness = 0;
    // Time the controller takes between the end of a request and the start of its answer.
    std::chrono::microseconds turnaround{0};
    FaultPlan faults;
    // Whether a byte takes its line time to arrive; without, a frame is through when it is read.
    bool pacing = true;
    // A real controller's receiver makes garbage of bytes sent at another speed than its own;
    // this lets it hear them anyway.
    bool anySpeed = false;
    // Told about every frame assembled from the line, good or bad (for logs).
    std::function<void(const HandledFrame&)> onFrame;
    // Told about bytes that went into no frame (for logs).
    std::function<void(const IgnoredBytes&)> onIgnored;
};

class ControllerModel {
public:
    explicit ControllerModel(ModelOptions options = {});

    // Bytes the PC sent at `pcBaud`, read off the line at `readAt`; the answers to the frames
    // they complete, in order.
    std::vector<Answer> receive(std::span<const std::uint8_t> fromPc, LineClock::time_point readAt,
                                std::uint32_t pcBaud);

    // For callers that look only at what comes back: the bytes are all read at one moment, sent
    // at whatever speed the controller listens at; returns the emissions of every answer, in order.
    std::vector<Emission> feed(std::span<const std::uint8_t> fromPc);

    // Speed of the controller's line now, after the answers returned so far went out.
    std::uint32_t lineSpeed() const { return speed_; }
    // The fault plan pulled the adapter: nothing goes in or out any more.
    bool lineClosed() const { return closed_; }

    const DisplayState& display() const { return display_; }
    // Increments on every change of the display state.
    std::uint64_t displayRevision() const { return displayRevision_; }

    std::span<const std::uint8_t> flash() const { return flash_; }

    // Frames received intact so far (answered or not).
    std::uint64_t framesHandled() const { return framesHandled_; }

private:
    struct Outcome {
        Bytes answer;
        std::uint32_t speedAfter;
    };

    void take(std::uint8_t byte, LineClock::time_point readAt, std::uint32_t pcBaud,
              std::vector<Answer>& answers);
    ReceiveTiming receiveTiming() const;
    void tally(IgnoredBytes::Why why, std::size_t count, std::uint32_t pcBaud);
    void reportIgnored();
    void handleFrame(const Bytes& frame, std::vector<Emission>& out);
    Outcome carryOut(const Bytes& frame);
    Bytes putText(const Bytes& frame);
    Bytes putTextFrame(const Bytes& frame);
    Bytes programPage(const Bytes& frame);
    Bytes setBrightness(const Bytes& frame);
    Bytes putLogo(const Bytes& frame);
    void changeDisplay(const std::function<void(DisplayState&)>& change);
    bool emitAnswer(Bytes answer, std::vector<Emission>& out);

    ModelOptions options_;
    FrameAssembler assembler_;
    DisplayState display_;
    std::uint64_t displayRevision_ = 0;
    Bytes flash_;
    std::uint32_t speed_ = cBaud9600;
    bool closed_ = false;
    std::uint64_t framesHandled_ = 0;
    std::uint64_t answersGiven_ = 0;
    IgnoredBytes ignored_; // the run not yet told; count 0 when there is none
};

} // namespace vantrel::sim
