#include "SimOptions.h"

#include "Language.h"
#include "LineClock.h"
#include "Translate.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace vantrel::sim {

namespace {

struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value refused with a message of its own, the option's name in it.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class Number> Number number(const std::string& text, Number low, Number high) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        throw BadValue(withValues(translate("vantrel::sim", "bad number '%1'"), {text}));
    return value;
}

std::uint32_t count(const std::string& text) {
    return number<std::uint32_t>(text, 0, std::numeric_limits<std::uint32_t>::max());
}

double chance(const std::string& text) {
    std::size_t used = 0;
    double value = -1;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !(value >= 0.0 && value <= 1.0))
        throw BadValue(withValues(translate("vantrel::sim", "bad chance '%1' (0 to 1)"), {text}));
    return value;
}

std::chrono::microseconds millis(const std::string& text) {
    return std::chrono::milliseconds(count(text));
}

// A comma-separated list of counts, each at least `low`.
std::vector<std::uint32_t> counts(const std::string& text, std::uint32_t low) {
    std::vector<std::uint32_t> list;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        list.push_back(number<std::uint32_t>(text.substr(from, comma - from), low,
                                             std::numeric_limits<std::uint32_t>::max()));
        from = comma + 1;
    }
    return list;
}

using Setter = std::function<void(SimOptions&, const std::string&)>;

void addRule(std::map<std::string, Setter>& options, const std::string& name,
             FaultRule FaultPlan::*rule) {
    options["--" + name + "-every"] = [rule](SimOptions& o, const std::string& v) {
        (o.model.faults.*rule).every = count(v);
    };
    options["--" + name + "-chance"] = [rule](SimOptions& o, const std::string& v) {
        (o.model.faults.*rule).chance = chance(v);
    };
}

const std::map<std::string, Setter>& valueOptions() {
    static const std::map<std::string, Setter> options = [] {
        std::map<std::string, Setter> o;
        // The language is installed before the parse (main); here the value is only checked.
        o["--lang"] = [](SimOptions&, const std::string& v) {
            if (!languageNamed(v))
                throw Refused(
                    withValues(translate("vantrel::Language",
                                         "--lang: nieznany język „%1”; do wyboru: pl, en"),
                               {v}));
        };
        o["--link"] = [](SimOptions& s, const std::string& v) { s.linkPath = v; };
        o["--flash-out"] = [](SimOptions& s, const std::string& v) { s.flashOut = v; };
        o["--firmware"] = [](SimOptions& s, const std::string& v) { s.model.version = count(v); };
        o["--board"] = [](SimOptions& s, const std::string& v) {
            s.model.boardVersion = number<std::uint8_t>(v, 0, 255);
        };
        o["--brightness"] = [](SimOptions& s, const std::string& v) {
            s.model.brightness = number<std::uint8_t>(v, 0, cMaxBrightness);
        };
        o["--turnaround-ms"] = [](SimOptions& s, const std::string& v) {
            s.model.turnaround = millis(v);
        };
        o["--seed"] = [](SimOptions& s, const std::string& v) {
            s.model.faults.seed =
                number<std::uint64_t>(v, 0, std::numeric_limits<std::uint64_t>::max());
        };
        addRule(o, "drop", &FaultPlan::drop);
        addRule(o, "corrupt", &FaultPlan::corrupt);
        addRule(o, "delay", &FaultPlan::delay);
        addRule(o, "split", &FaultPlan::split);
        addRule(o, "noise", &FaultPlan::noise);
        o["--drop-at"] = [](SimOptions& s, const std::string& v) {
            const auto numbers = counts(v, 1);
            s.model.faults.dropAt.assign(numbers.begin(), numbers.end());
        };
        o["--delay-ms"] = [](SimOptions& s, const std::string& v) {
            s.model.faults.delayBy = millis(v);
        };
        o["--split-at"] = [](SimOptions& s, const std::string& v) {
            const auto numbers = counts(v, 0);
            s.model.faults.splitAt.assign(numbers.begin(), numbers.end());
        };
        o["--split-gap-ms"] = [](SimOptions& s, const std::string& v) {
            s.model.faults.splitGap = millis(v);
        };
        o["--noise-bytes"] = [](SimOptions& s, const std::string& v) {
            s.model.faults.noiseBytes = number<std::uint32_t>(v, 1, cMaxNoiseBytes);
        };
        o["--stop-after"] = [](SimOptions& s, const std::string& v) {
            s.model.faults.stopAfter = count(v);
        };
        o["--close-after"] = [](SimOptions& s, const std::string& v) {
            s.model.faults.closeAfter = count(v);
        };
        return o;
    }();
    return options;
}

const std::map<std::string, std::function<void(SimOptions&)>>& flagOptions() {
    static const std::map<std::string, std::function<void(SimOptions&)>> flags = {
        {"--no-pace", [](SimOptions& s) { s.model.pacing = false; }},
        {"--any-speed", [](SimOptions& s) { s.model.anySpeed = true; }},
        // The default now; still taken so that scripts written for it keep working.
        {"--strict-speed", [](SimOptions&) {}},
        {"--quiet", [](SimOptions& s) { s.logFrames = false; }},
    };
    return flags;
}

// A fault rule means nothing without the value it applies (how long a delay, where to split,
// how much noise), and that value means nothing without a rule; either alone would be a fault
// that silently never happens.
struct FaultCompanions {
    std::string fault;
    std::string needed;
    std::vector<std::string> optional;
};

const std::vector<FaultCompanions>& faultCompanions() {
    static const std::vector<FaultCompanions> list = {
        {"delay", "--delay-ms", {}},
        {"split", "--split-at", {"--split-gap-ms"}},
        {"noise", "--noise-bytes", {}},
    };
    return list;
}

std::optional<std::string> companionMissing(const std::set<std::string>& given) {
    for (const FaultCompanions& f : faultCompanions()) {
        const std::string every = "--" + f.fault + "-every";
        const std::string chance = "--" + f.fault + "-chance";
        const bool ruled = given.contains(every) || given.contains(chance);
        if (ruled && !given.contains(f.needed))
            return withValues(translate("vantrel::sim", "%1 needs %2"),
                              {given.contains(every) ? every : chance, f.needed});
        if (ruled)
            continue;
        for (const std::string& companion : f.optional)
            if (given.contains(companion))
                return withValues(translate("vantrel::sim", "%1 needs %2 or %3"),
                                  {companion, every, chance});
        if (given.contains(f.needed))
            return withValues(translate("vantrel::sim", "%1 needs %2 or %3"),
                              {f.needed, every, chance});
    }
    return std::nullopt;
}

} // namespace

ParseResult parseSimOptions(const std::vector<std::string>& args) {
    SimOptions options;
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> attached; // from "--name=value"
        if (const auto equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
            attached = arg.substr(equals + 1);
            arg.resize(equals);
        }
        if (arg == "--help" || arg == "-h")
            return HelpRequested{};
        given.insert(arg);
        if (const auto flag = flagOptions().find(arg); flag != flagOptions().end()) {
            if (attached)
                return UsageError{
                    withValues(translate("vantrel::sim", "%1 takes no value"), {arg})};
            flag->second(options);
            continue;
        }
        const auto option = valueOptions().find(arg);
        if (option == valueOptions().end())
            return UsageError{withValues(translate("vantrel::sim", "unknown option '%1'"), {arg})};
        if (!attached && i + 1 == args.size())
            return UsageError{withValues(translate("vantrel::sim", "%1 needs a value"), {arg})};
        try {
            option->second(options, attached ? *attached : args[++i]);
        } catch (const BadValue& e) {
            return UsageError{arg + ": " + e.what()};
        } catch (const Refused& e) {
            return UsageError{e.what()};
        }
    }
    if (const auto missing = companionMissing(given))
        return UsageError{*missing};
    return options;
}

namespace {

std::string resyncGapText() {
    auto micros = [](std::uint32_t baud) {
        const auto gap = lineTime(cResyncGapCharacters, baud);
        return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(gap).count());
    };
    return withValues(
        translate("vantrel::sim", "%1 character times at the line's speed\n"
                                  "(%2 us at 9600 bit/s, %3 us at 115200)"),
        {std::to_string(cResyncGapCharacters), micros(cBaud9600), micros(cBaud115200)});
}

} // namespace

std::string simUsage() {
    return withValues(translate("vantrel::sim", R"(Usage: vantrel-sim [options]
Serves a simulated Vantrel controller on a pseudo-terminal until SIGTERM or SIGINT.
Prints the terminal's path as its first line, then each frame it handles as hex followed by
its meaning on the same line (as vantrel-decode tells it):
"<<" a frame received, ">>" the answer sent, "--" what became of a frame without one, and of
bytes that went into no frame: noise, frames cut short, bytes sent at the wrong speed.
Noise takes no line time: the next answer comes as soon as its own request is through.
A pause inside a frame of more than %1 drops what has come of it, and the controller waits
for a new start byte.
Values go as "--opt value" or "--opt=value".
)"),
                      {resyncGapText()}) +
           translate("vantrel::sim", R"(
Line and device:
  --link PATH          also make PATH a symbolic link to the terminal; PATH must not exist, or
                       be a link left by a simulator that has ended. On exit the link is
                       removed if it still points at the terminal
  --flash-out FILE     on exit, write the flash memory (4096 pages of 256 bytes) to FILE, as a
                       new file in its folder renamed over it; FILE must not exist or be a
                       regular file, and its folder must take a file, or the simulator does
                       not start
  --no-pace            take and send bytes at once instead of at the line's speed
  --any-speed          hear what the PC sends at any speed; by default bytes sent at another
                       speed than the controller's are ignored (and logged), as on a real line
  --strict-speed       the default; accepted for scripts written before it was
  --firmware N         firmware version x 100 in the version answer (default 102)
  --board N            board version in the version answer (default 1)
  --brightness N       brightness at power-on, 0 (automatic) to 15 (default 0)
  --turnaround-ms N    time from the end of a request to the start of its answer (default 0)
  --quiet              log only the terminal's path (and "-- line closed")
)") +
           withValues(translate("vantrel::sim", R"(
Faults, numbered by answer from 1; X-every N strikes every Nth answer, X-chance P strikes
each answer with chance P drawn from the seed; both may be given. A rule and the value it
needs go together: one without the other is refused.
  --seed N             seed of every drawn fault (default 0)
  --drop-every N, --drop-chance P          the answer is not sent
  --drop-at N,M,...                        the answers numbered N, M, ... are not sent
  --corrupt-every N, --corrupt-chance P    the answer's checksum is wrong
  --delay-every N, --delay-chance P        the answer starts --delay-ms N later
  --split-every N, --split-chance P        the answer is cut at --split-at A,B,... and the
                                           pieces go --split-gap-ms N apart (default 0)
  --noise-every N, --noise-chance P        --noise-bytes N (1 to %1) bytes of noise go
                                           before the answer
  --stop-after N       after N frames the controller hangs: no effect, no answer
  --close-after N      after answering N frames the line is closed and the program ends
)"),
                      {std::to_string(cMaxNoiseBytes)}) +
           translate(
               "vantrel::sim",
               R"(  --lang pl|en         language of the help and the messages (default: the system's)
  --help               this text
)");
}

} // namespace vantrel::sim
