// vantrel-flash's command line and exit codes: plain values, so that every rule is one table away
// from a test.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace vantrel::flash {

enum class ToolCommand { Graphics, Firmware, Test, Version };

// The most resends of one page (or command) that --retries takes.
inline constexpr int cMaxRetries = 100;
inline constexpr int cDefaultRetries = 3;

struct FlashOptions {
    std::vector<std::string> ports; // as given: a list name, a path, or "SIM"
    std::uint32_t speed = 0;        // the line's speed at start; 0 until parsed
    bool fast = false;
    int retries = cDefaultRetries;
    ToolCommand command = ToolCommand::Test;
    std::string file; // graphics and firmware only
};

struct UsageError {
    std::string message;
};
struct HelpRequested {};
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

// What the program ends with. With several ports each gets its own and the program ends with the
// highest, so a script learns the worst that happened; the lines per port say where.
enum class ExitCode : int {
    Done = 0,
    Usage = 2,       // the command line was refused
    FileRefused = 3, // the file could not be read or is no update of its kind; no port was opened
    GaveUp = 4,      // the controller did not confirm within the resends allowed
    Port = 5,        // a port could not be opened, or went away
    Interrupted = 6, // Ctrl-C: the controller holds a partial image
};

ExitCode worstOf(std::span<const ExitCode> codes);
// A few words for the line each port gets at the end.
std::string exitText(ExitCode code);

} // namespace vantrel::flash
