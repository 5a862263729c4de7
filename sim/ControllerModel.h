// The simulated Vantrel controller: bytes from the PC in, the controller's line output back, and
// the state those frames leave behind (display, brightness, flash memory, line speed).
#pragma once

#include "Codec.h"
#include "DisplayState.h"
#include "FaultPlan.h"
#include "FrameAssembler.h"
#include "Frames.h"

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
    // Told about every frame assembled from the line, good or bad (for logs).
    std::function<void(const HandledFrame&)> onFrame;
};

class ControllerModel {
public:
    explicit ControllerModel(ModelOptions options = {});

    // Everything the PC wrote since the last call; returns what goes back, in order.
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
};

} // namespace vantrel::sim
