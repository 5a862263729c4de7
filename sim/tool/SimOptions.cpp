/*
 * Turns the simulator's command line into SimOptions, and builds the help text that describes it.
 * parseSimOptions looks each argument up in one of two tables, flags without a value and options
 * with one, and the function found there writes straight into the options. Those functions throw
 * when a value is bad, and the parser turns the throw into a usage error, so the caller gets
 * options, a help request or one error message, not an exception for a bad value. The names seen
 * are collected on the way, because the check that fault rules and their values come in pairs can
 * run only after the last argument.
 */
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

// A value refused with a message that doesn't name the option. The parser puts the name in front
// when it catches this, so the number and path readers can be shared without being told which
// option they serve.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value refused with a message of its own, the option's name in it.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the whole text as one decimal number within low..high, both included. Empty text, blanks,
// a plus sign and, for the unsigned types used here, a minus sign are refused by from_chars, so
// "-1" can't wrap round to a huge count.
template <class Number> Number number(const std::string& text, Number low, Number high) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too big for the type comes back as an error and not cut down: 300 read as
    // std::uint8_t stops here instead of becoming 44. The end check refuses trailing text such as
    // "12x", where from_chars alone would be content with 12.
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        throw BadValue(withValues(translate("vantrel::sim", "zła liczba '%1'"), {text}));
    return value;
}

std::uint32_t count(const std::string& text) {
    return number<std::uint32_t>(text, 0, std::numeric_limits<std::uint32_t>::max());
}

// Read with the C locale's rules whatever the system's locale says: "0.05", never "0,05".
double chance(const std::string& text) {
    double value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written as a negated "in range" so that NaN, which from_chars accepts as text, is refused
    // too; "value < 0 || value > 1" would be false for it and let it through.
    if (error != std::errc{} || end != text.data() + text.size() || !(value >= 0.0 && value <= 1.0))
        throw BadValue(withValues(
            translate("vantrel::sim", "złe prawdopodobieństwo '%1' (od 0 do 1)"), {text}));
    return value;
}

// An empty path would quietly mean "none": refused instead.
std::string path(const std::string& text) {
    if (text.empty())
        throw BadValue(translate("vantrel::sim", "pusta ścieżka"));
    return text;
}

// The widening to microseconds can't overflow: the largest count, 4294967295 ms, becomes
// 4294967295000 us, far inside the type's range.
std::chrono::microseconds millis(const std::string& text) {
    return std::chrono::milliseconds(count(text));
}

// A comma-separated list of counts, each at least `low`.
std::vector<std::uint32_t> counts(const std::string& text, std::uint32_t low) {
    std::vector<std::uint32_t> list;
    std::size_t from = 0;
    // With <= an empty last item is still read, and refused as a number, so "5," and an empty text
    // are errors and a returned list has at least one entry. For "5,9" the items start at 0 and 2;
    // then from becomes 4, past the size of 3, and the loop ends.
    while (from <= text.size()) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        list.push_back(number<std::uint32_t>(text.substr(from, comma - from), low,
                                             std::numeric_limits<std::uint32_t>::max()));
        from = comma + 1;
    }
    return list;
}

using Setter = std::function<void(SimOptions&, const std::string&)>;

// Adds the "-every" and "-chance" options of one fault. The pointer to member picks the rule
// inside the plan, so "drop" and &FaultPlan::drop give --drop-every and --drop-chance, both
// writing to the same rule without disturbing each other's field.
void addRule(std::map<std::string, Setter>& options, const std::string& name,
             FaultRule FaultPlan::*rule) {
    options["--" + name + "-every"] = [rule](SimOptions& o, const std::string& v) {
        (o.model.faults.*rule).every = count(v);
    };
    options["--" + name + "-chance"] = [rule](SimOptions& o, const std::string& v) {
        (o.model.faults.*rule).chance = chance(v);
    };
}

// Options that take a value, by full name with the dashes. Each setter overwrites what it sets,
// lists included, so when an option is repeated the last value wins. A new entry also needs its
// line in simUsage(), which is not made from this table.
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
        o["--link"] = [](SimOptions& s, const std::string& v) { s.linkPath = path(v); };
        o["--flash-out"] = [](SimOptions& s, const std::string& v) { s.flashOut = path(v); };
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
            // Answers are numbered from 1, so a 0 in the list is refused instead of naming an
            // answer that doesn't exist.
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

// Options that take no value. As with the value options, the table is a static returned by
// reference: the parser compares find() from one call with end() from another, which is valid only
// on the same map.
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
    // The bare name, as given to addRule(); the two fields below hold full option names with their
    // dashes.
    std::string fault;
    std::string needed;
    // Values the rule can do without, but which still need the rule.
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

// Returns the message for the first broken pair, or nothing when all pairs are whole. It goes by
// which options were named and not by their values, so "--delay-every 0" still calls for
// --delay-ms. Drop and corrupt are not in the list, as their rules need no further value.
std::optional<std::string> companionMissing(const std::set<std::string>& given) {
    for (const FaultCompanions& f : faultCompanions()) {
        const std::string every = "--" + f.fault + "-every";
        const std::string chance = "--" + f.fault + "-chance";
        const bool ruled = given.contains(every) || given.contains(chance);
        if (ruled && !given.contains(f.needed))
            return withValues(translate("vantrel::sim", "%1 wymaga %2"),
                              {given.contains(every) ? every : chance, f.needed});
        // The rule and its needed value are both here, so an optional companion is fine whether
        // given or not. Below this point neither form of the rule was given, and any companion is
        // an error.
        if (ruled)
            continue;
        for (const std::string& companion : f.optional)
            if (given.contains(companion))
                return withValues(translate("vantrel::sim", "%1 wymaga %2 albo %3"),
                                  {companion, every, chance});
        if (given.contains(f.needed))
            return withValues(translate("vantrel::sim", "%1 wymaga %2 albo %3"),
                              {f.needed, every, chance});
    }
    return std::nullopt;
}

} // namespace

// Works from left to right and returns at the first problem, so order matters: "--help --bogus"
// asks for help, while "--bogus --help" is a usage error. Help also returns before the check of
// the pairs.
ParseResult parseSimOptions(const std::vector<std::string>& args) {
    SimOptions options;
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> attached; // from "--name=value"
        // Splits at the first '=' only, so "--link=a=b" has the value "a=b". The value is copied
        // out before arg is cut down to the name used for the lookups. "--link=" leaves an
        // attached empty value, which is then refused as a path and doesn't fall back to the next
        // argument.
        if (const auto equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
            attached = arg.substr(equals + 1);
            arg.resize(equals);
        }
        if (arg == "--help" || arg == "-h")
            return HelpRequested{};
        // Recorded without the "=value" part, so both spellings count as the same option in the
        // check of the pairs.
        given.insert(arg);
        if (const auto flag = flagOptions().find(arg); flag != flagOptions().end()) {
            if (attached)
                return UsageError{
                    withValues(translate("vantrel::sim", "%1 nie przyjmuje wartości"), {arg})};
            flag->second(options);
            continue;
        }
        const auto option = valueOptions().find(arg);
        if (option == valueOptions().end())
            return UsageError{withValues(translate("vantrel::sim", "nieznana opcja '%1'"), {arg})};
        if (!attached && i + 1 == args.size())
            return UsageError{withValues(translate("vantrel::sim", "%1 wymaga wartości"), {arg})};
        try {
            // A detached value is consumed here by moving i on, so the loop doesn't read it as an
            // option. It is taken whatever it looks like: "--link --quiet" sets the link path to
            // "--quiet". The check above guarantees that args[i + 1] exists.
            option->second(options, attached ? *attached : args[++i]);
        } catch (const BadValue& e) {
            return UsageError{arg + ": " + e.what()};
        } catch (const Refused& e) {
            return UsageError{e.what()};
        }
    }
    // Done after the loop because a rule and its value may come in either order.
    if (const auto missing = companionMissing(given))
        return UsageError{*missing};
    return options;
}

namespace {

// The gap as a count of characters and as times at two speeds, worked out from the constants so
// that the help follows them. Fractions of a microsecond are cut off.
std::string resyncGapText() {
    auto micros = [](std::uint32_t baud) {
        const auto gap = lineTime(cResyncGapCharacters, baud);
        return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(gap).count());
    };
    return withValues(
        translate("vantrel::sim", "%1 czasów znaku przy prędkości linii\n"
                                  "(%2 us przy 9600 bit/s, %3 us przy 115200)"),
        {std::to_string(cResyncGapCharacters), micros(cBaud9600), micros(cBaud115200)});
}

} // namespace

// Joined from separately translated pieces; only the first and third have a %1 to fill in, and
// each is filled before joining, so the two don't mix. The defaults and the flash size stand in
// the text as plain numbers and have to be changed by hand, in the translations too, when the
// values they describe change.
std::string simUsage() {
    return withValues(translate("vantrel::sim", R"(Użycie: vantrel-sim [opcje]
Udostępnia symulowany sterownik Vantrel na pseudoterminalu, aż do SIGTERM lub SIGINT.
W pierwszej linii wypisuje ścieżkę terminala, potem każdą obsłużoną ramkę szesnastkowo,
a za nią, w tej samej linii, jej znaczenie (tak jak podaje je vantrel-decode):
"<<" ramka odebrana, ">>" wysłana odpowiedź, "--" co się stało z ramką bez odpowiedzi
i z bajtami spoza ramek: szum, ramki ucięte, bajty wysłane z inną prędkością.
Szum nie zajmuje czasu linii: następna odpowiedź przychodzi, gdy tylko dotrze jej zapytanie.
Przerwa wewnątrz ramki dłuższa niż %1 odrzuca to, co z niej przyszło,
a sterownik czeka na nowy bajt startu.
Wartości podaje się jako "--opcja wartość" albo "--opcja=wartość".
)"),
                      {resyncGapText()}) +
           translate("vantrel::sim", R"(
Linia i urządzenie:
  --link ŚCIEŻKA       dodatkowo zrób ze ŚCIEŻKI dowiązanie symboliczne do terminala; ŚCIEŻKA
                       nie może istnieć albo musi być dowiązaniem pozostawionym przez symulator,
                       który już się zakończył. Przy wyjściu dowiązanie jest usuwane, jeśli
                       wciąż wskazuje na terminal
  --flash-out PLIK     przy wyjściu zapisz pamięć flash (4096 stron po 256 bajtów) do PLIKU,
                       jako nowy plik w jego folderze przemianowany na PLIK; PLIK nie może
                       istnieć albo musi być zwykłym plikiem, a jego folder musi przyjąć nowy
                       plik, inaczej symulator nie wystartuje
  --no-pace            przyjmuj i wysyłaj bajty od razu, a nie z prędkością linii
  --any-speed          słysz, co wysyła PC, przy każdej prędkości; domyślnie bajty wysłane
                       z inną prędkością niż sterownika są pomijane (i logowane), jak na
                       prawdziwej linii
  --strict-speed       zachowanie domyślne; przyjmowane dla skryptów napisanych przed nim
  --firmware N         wersja firmware razy 100 w odpowiedzi o wersję (domyślnie 102)
  --board N            wersja płytki w odpowiedzi o wersję (domyślnie 1)
  --brightness N       jasność po włączeniu, od 0 (automatyczna) do 15 (domyślnie 0)
  --turnaround-ms N    czas od końca zapytania do początku odpowiedzi (domyślnie 0)
  --quiet              loguj tylko ścieżkę terminala (i zamknięcie linii)
)") +
           withValues(translate("vantrel::sim", R"(
Usterki, numerowane według odpowiedzi od 1; X-every N trafia co N-tą odpowiedź, X-chance P
trafia każdą odpowiedź z prawdopodobieństwem P losowanym z ziarna; można podać oba.
Reguła i wartość, której potrzebuje, idą w parze: jedna bez drugiej jest odrzucana.
  --seed N             ziarno każdej losowanej usterki (domyślnie 0)
  --drop-every N, --drop-chance P          odpowiedź nie jest wysyłana
  --drop-at N,M,...                        odpowiedzi o numerach N, M, ... nie są wysyłane
  --corrupt-every N, --corrupt-chance P    suma kontrolna odpowiedzi jest zła
  --delay-every N, --delay-chance P        odpowiedź zaczyna się o --delay-ms N później
  --split-every N, --split-chance P        odpowiedź jest cięta w --split-at A,B,...,
                                           a kawałki idą co --split-gap-ms N (domyślnie 0)
  --noise-every N, --noise-chance P        przed odpowiedzią idzie --noise-bytes N
                                           (od 1 do %1) bajtów szumu
  --stop-after N       po N ramkach sterownik się zawiesza: bez skutku, bez odpowiedzi
  --close-after N      po odpowiedzi na N ramek linia jest zamykana, a program się kończy
)"),
                      {std::to_string(cMaxNoiseBytes)}) +
           translate("vantrel::sim",
                     R"(  --lang pl|en         język pomocy i komunikatów (domyślnie język systemu)
  --help               ten tekst
)");
}

} // namespace vantrel::sim
