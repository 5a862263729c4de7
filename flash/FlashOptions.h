// vantrel-flash's command line and exit codes: plain values, so that every rule is one table away
// from a test.
#pragma once

#include "PortOptions.h"

#include <string>
#include <variant>

namespace vantrel::flash {

using runner::cDefaultRetries;
using runner::cMaxRetries;
using runner::ExitCode;
using runner::HelpRequested;
using runner::UsageError;
using runner::worstOf;

enum class ToolCommand { Graphics, Firmware, Test, Version };

// The shared options (ports, speed, retries), and the update's own.
struct FlashOptions : runner::PortOptions {
    bool fast = false;
    ToolCommand command = ToolCommand::Test;
    std::string file; // graphics and firmware only
};

using ParsedArguments = std::variant<FlashOptions, UsageError, HelpRequested>;

// The arguments after the program's name.
ParsedArguments parseFlashArguments(const std::vector<std::string>& args);

// The help; a port is shown by the example names of the system it runs on: one from the system's
// list ("ttyUSB0", "COM3") and one written out in full.
struct PortExamples {
    std::string listed;
    std::string full;
};
std::string flashUsage(const PortExamples& ports);

// A few words for the line each port gets at the end.
std::string exitText(ExitCode code);

} // namespace vantrel::flash
