/*
 * Reads the shared command-line options and reduces the ports' results to one exit code.
 * walkArguments goes through the arguments and hands each option to a setter with a ValueSource,
 * which can pull the value from the next argument; setPortOption handles the shared names for such
 * a setter. defaultSpeed belongs after the walk, since it fills in only a speed still at 0.
 */
#include "PortOptions.h"

#include "Frames.h"
#include "Language.h"
#include "Translate.h"

#include <algorithm>
#include <charconv>

namespace vantrel::runner {

namespace {

// setPortOption handles --lang in its final else, so a name added here needs a branch of its own
// there.
bool isPortOption(const std::string& name) {
    return name == "--port" || name == "--speed" || name == "--retries" || name == "--lang";
}

} // namespace

std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12a" stops at the a. Empty text and numbers too large
    // for int come back as errors.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::string> ValueSource::take() {
    if (attached)
        return attached;
    if (at + 1 >= args.size())
        return std::nullopt;
    // `at` is the walker's own index, so the value is not read again as an argument: for "--speed
    // 9600" at 0 it moves to 1 and the loop goes on at 2.
    return args[++at];
}

std::optional<std::string> setPortOption(PortOptions& options, const std::string& name,
                                         ValueSource& value) {
    // Checked before take(), so an unknown name leaves its value for another setter.
    if (!isPortOption(name))
        return std::nullopt;
    const std::optional<std::string> text = value.take();
    if (!text)
        return withValues(translate("vantrel::runner", "%1 wymaga wartości"), {name});
    if (name == "--port") {
        if (text->empty())
            return translate("vantrel::runner", "--port wymaga nazwy portu");
        if (std::ranges::find(options.ports, *text) != options.ports.end())
            return withValues(translate("vantrel::runner", "port %1 podano dwa razy"), {*text});
        options.ports.push_back(*text);
    } else if (name == "--speed") {
        const auto speed = wholeNumber(*text);
        // Text that is no number leaves `speed` empty, which differs from both speeds and is
        // refused here too.
        if (speed != int(cBaud9600) && speed != int(cBaud115200))
            return withValues(
                translate("vantrel::runner", "--speed przyjmuje %1 albo %2, nie '%3'"),
                {std::to_string(cBaud9600), std::to_string(cBaud115200), *text});
        options.speed = std::uint32_t(*speed);
    } else if (name == "--retries") {
        const auto retries = wholeNumber(*text);
        if (!retries || *retries < 0 || *retries > cMaxRetries)
            return withValues(
                translate("vantrel::runner", "--retries przyjmuje liczbę od 0 do %1, nie '%2'"),
                {std::to_string(cMaxRetries), *text});
        options.retries = *retries;
    } else {
        // The language itself was chosen before the arguments were read; here it is only checked.
        if (!languageNamed(*text))
            return withValues(
                translate("vantrel::Language", "--lang: nieznany język „%1”; do wyboru: pl, en"),
                {*text});
    }
    // walkArguments takes any text as an error, so a setter built on this must turn the empty one
    // into nullopt.
    return std::string();
}

std::variant<std::vector<std::string>, UsageError, HelpRequested>
walkArguments(const std::vector<std::string>& args, const OptionSetter& setOption,
              bool endOfOptions) {
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (optionsEnded) {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--help" || arg == "-h")
            return HelpRequested{};
        if (endOfOptions && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (!arg.starts_with("-") || arg == "-") {
            positional.push_back(arg);
            continue;
        }
        std::optional<std::string> attached;
        // The first '=' splits: "--port=a=b" gives the value "a=b", and "--port=" gives an empty
        // value, not the next argument.
        if (const auto equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
            attached = arg.substr(equals + 1);
            arg.resize(equals);
        }
        ValueSource value{args, i, attached};
        if (const auto error = setOption(arg, value))
            return UsageError{*error};
    }
    return positional;
}

void defaultSpeed(PortOptions& options) {
    if (options.speed == 0)
        options.speed = cBaud9600;
}

// The codes rank by their numbers: Done, Port (5) and GaveUp (4) give Port. No codes at all give
// Done.
ExitCode worstOf(std::span<const ExitCode> codes) {
    ExitCode worst = ExitCode::Done;
    for (const ExitCode code : codes)
        worst = std::max(worst, code);
    return worst;
}

} // namespace vantrel::runner
