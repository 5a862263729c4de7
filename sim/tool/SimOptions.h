// Command line of vantrel-sim.
#pragma once

#include "ControllerModel.h"

#include <string>
#include <variant>
#include <vector>

namespace vantrel::sim {

// Noise before one answer: far more than any line fault makes, and small enough to build at once.
inline constexpr std::uint32_t cMaxNoiseBytes = 65536;

struct SimOptions {
    ModelOptions model;
    bool logFrames = true;
    std::string linkPath;
    std::string flashOut;
};

struct HelpRequested {};
struct UsageError {
    std::string message;
};

using ParseResult = std::variant<SimOptions, HelpRequested, UsageError>;

ParseResult parseSimOptions(const std::vector<std::string>& args);

std::string simUsage();

} // namespace vantrel::sim
