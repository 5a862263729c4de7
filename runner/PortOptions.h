// What every command-line program that works on controllers' ports shares of its command line and
// its ending: the ports, the line's speed, the resends, the language, and the exit codes. Plain
// values, so that every rule is one table away from a test.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace vantrel::runner {

// The most resends of one page (or command) that --retries takes.
inline constexpr int cMaxRetries = 100;
inline constexpr int cDefaultRetries = 3;

struct PortOptions {
    std::vector<std::string> ports; // as given: a list name, a path, or "SIM"
    std::uint32_t speed = 0;        // the line's speed at start; 0 until parsed
    int retries = cDefaultRetries;
};

struct UsageError {
    std::string message;
};
struct HelpRequested {};

// The value of an option: attached with '=' or the next argument.
struct ValueSource {
    const std::vector<std::string>& args;
    std::size_t& at;
    std::optional<std::string> attached;

    std::optional<std::string> take();
};

// A whole number written out in full ("12", "-3"); nothing for anything else ("12a", "", "1e3").
std::optional<int> wholeNumber(const std::string& text);

// Sets one of the shared options (--port, --speed, --retries, --lang): nullopt when `name` is
// none of them, else what is wrong with its value (an empty text when it was taken).
std::optional<std::string> setPortOption(PortOptions& options, const std::string& name,
                                         ValueSource& value);

// An option the program sets, by name: what is wrong with it, or nothing.
using OptionSetter =
    std::function<std::optional<std::string>(const std::string& name, ValueSource& value)>;
// The arguments read in order: --help anywhere asks for the help; an option ("--name value" or
// "--name=value") goes to `setOption`; anything else is positional. With `endOfOptions` a "--"
// makes every later argument positional.
std::variant<std::vector<std::string>, UsageError, HelpRequested>
walkArguments(const std::vector<std::string>& args, const OptionSetter& setOption,
              bool endOfOptions = false);

// The speed the line starts at when no --speed was given.
void defaultSpeed(PortOptions& options);

// What the program ends with. With several ports each gets its own and the program ends with the
// highest, so a script learns the worst that happened; the lines per port say where.
enum class ExitCode : int {
    Done = 0,
    Usage = 2,       // the command line was refused
    FileRefused = 3, // the file could not be read or is no update of its kind; no port was opened
    GaveUp = 4,      // the controller did not confirm within the resends allowed
    Port = 5,        // a port could not be opened, or went away
    Interrupted = 6, // Ctrl-C
};

ExitCode worstOf(std::span<const ExitCode> codes);

} // namespace vantrel::runner
