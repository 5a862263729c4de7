/*
 * Turns the argument list into checked CliOptions, a usage error or a request for help, and later
 * builds the frame those options describe. The command word may stand after its options, so
 * parseCliArguments first collects option values in Given, then lets setCommand fix the command
 * and its value, and last lets applyGiven lay the options over that command's defaults. This order
 * matters, because applyGiven reads the command and window number that setCommand stored. The
 * helpers report through an optional string: a string is the refusal to show the user, and nullopt
 * means the value was accepted.
 */
#include "CliOptions.h"

#include "Frames.h"
#include "StaticText.h"
#include "TextWindows.h"
#include "Translate.h"

#include <algorithm>
#include <map>
#include <set>

namespace vantrel::cli {

namespace {

// How far off the display a static text may be placed, as the Flasher's boxes allow.
constexpr int cPositionLimit = 1000;

// One table serves both directions: setCommand finds a command by its word, and commandWord scans
// for the word of a command. A new command needs an entry here, or it cannot be typed and its word
// comes out empty.
const std::map<std::string, CliCommand>& commands() {
    static const std::map<std::string, CliCommand> list = {
        {"test", CliCommand::Test},
        {"version", CliCommand::Version},
        {"restart", CliCommand::Restart},
        {"clear", CliCommand::Clear},
        {"brightness", CliCommand::Brightness},
        {"graphic", CliCommand::Graphic},
        {"text", CliCommand::Text},
        {"window", CliCommand::Window},
        {"speed", CliCommand::Speed},
    };
    return list;
}

// UTF-8 to UTF-16; nothing for bytes that are no UTF-8 (a stray byte, an overlong form, a
// surrogate written out).
std::optional<std::u16string> utf16(const std::string& text) {
    std::u16string out;
    // The loop has no step of its own; i moves at the end of the body by the length of the
    // sequence just read, so it stands on a lead byte at the top of each round.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte say how many continuation bytes follow. A continuation
        // byte standing where a lead belongs (0x80 to 0xBF) and anything from 0xF8 up match no
        // pattern and give -1.
        const int extra = lead < 0x80             ? 0
                          : (lead & 0xE0) == 0xC0 ? 1
                          : (lead & 0xF0) == 0xE0 ? 2
                          : (lead & 0xF8) == 0xF0 ? 3
                                                  : -1;
        // The sign must be tested first: -1 cast to size_t and added to i wraps round to i - 1,
        // which would pass as inside the text. The second half refuses a sequence cut off by the
        // end of the string.
        if (extra < 0 || i + std::size_t(extra) >= text.size())
            return std::nullopt;
        // The shifted mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for one, two or
        // three further bytes. For C4 85 the lead leaves 4, and the loop makes (4 << 6) | 5 =
        // 0x105.
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        // The smallest code point each length may carry, indexed by extra. C0 80 decodes to 0 with
        // extra = 1, which is below 0x80, so it is refused as an overlong form.
        static constexpr char32_t cLeast[] = {0, 0x80, 0x800, 0x10000};
        if (point < cLeast[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        // Points past the 16-bit range become a surrogate pair of ten bits each. U+1F600 leaves
        // 0xF600 after the subtraction, which splits into 0x3D and 0x200 and is written as D83D
        // DE00.
        if (point >= 0x10000) {
            point -= 0x10000;
            out.push_back(char16_t(0xD800 + (point >> 10)));
            out.push_back(char16_t(0xDC00 + (point & 0x3FF)));
        } else {
            out.push_back(char16_t(point));
        }
        i += std::size_t(extra) + 1;
    }
    return out;
}

// Which commands an option of a command belongs to.
const std::map<std::string, std::set<CliCommand>>& commandOptions() {
    using enum CliCommand;
    // The keys are also the list of known options for setOption, and applyGiven looks names up
    // with at(), which throws for a missing key. An option added here needs a branch in setOption
    // and a use in applyGiven too, otherwise its value is accepted and then dropped.
    static const std::map<std::string, std::set<CliCommand>> list = {
        {"--font", {Text, Window}},
        {"--colour", {Text, Window}},
        {"--background", {Text, Window}},
        {"--x", {Text}},
        {"--y", {Text}},
        {"--preview", {Text}},
        {"--text", {Window}},
        {"--left", {Window}},
        {"--top", {Window}},
        {"--width", {Window}},
        {"--height", {Window}},
        {"--step-x", {Window}},
        {"--step-y", {Window}},
    };
    return list;
}

// Both languages' words are accepted whatever language the messages are in. The match is exact, so
// "Red" is refused; the caller turns nullopt into the error text.
std::optional<std::uint32_t> colourNamed(const std::string& name) {
    if (name == "czerwony" || name == "red")
        return cColourRed;
    if (name == "czarny" || name == "black")
        return cColourBlack;
    return std::nullopt;
}

// The values of the command's options as the command line gave them, before the command is known.
struct Given {
    // Kept beside the values because applyGiven must check each name against the command, and
    // setOption uses it to find repeats.
    std::vector<std::string> names; // in order, each once
    // An empty optional means the option was not given, which differs from a given 0: the first
    // keeps the command's default, the second replaces it.
    std::optional<std::uint16_t> font;
    std::optional<std::uint32_t> colour;
    std::optional<std::uint32_t> background;
    std::optional<int> x, y, left, top, width, height, stepX, stepY;
    std::optional<std::string> preview;
    std::optional<std::u16string> text;
};

// The values fill the placeholders in the order listed: "--x 2000" reads "--x przyjmuje liczbę od
// -1000 do 1000, nie '2000'".
std::string outOfRange(const std::string& name, int low, int high, const std::string& value) {
    return withValues(translate("vantrel::cli", "%1 przyjmuje liczbę od %2 do %3, nie '%4'"),
                      {name, std::to_string(low), std::to_string(high), value});
}

// Both bounds are inclusive. Text that is no whole number gets the same message as a number out of
// range, and into is written only on success.
std::optional<std::string> number(std::optional<int>& into, const std::string& name,
                                  const std::string& value, int low, int high) {
    const auto parsed = runner::wholeNumber(value);
    if (!parsed || *parsed < low || *parsed > high)
        return outOfRange(name, low, high, value);
    into = *parsed;
    return std::nullopt;
}

// Refuses a text the controller would not show as written: the rule of the preview, which draws
// what a frame carries of it in the device's code and read back.
std::optional<std::string> textRefusal(const std::string& given, std::optional<std::u16string>& out,
                                       bool windowCode) {
    // The checks run from coarse to fine: valid UTF-8, then length, then whether each character
    // survives the device's code. The output is set only after the last one, so a refused text
    // leaves it untouched.
    const auto text = utf16(given);
    if (!text)
        return translate("vantrel::cli", "tekst nie jest zapisany w UTF-8");
    // The length counts UTF-16 units, not characters, so a character beyond U+FFFF uses up two of
    // the allowed units.
    if (text->size() > cMaxTextLength)
        return withValues(
            translate("vantrel::cli", "tekst ma %1 znaków; sterownik przyjmuje najwyżej %2"),
            {std::to_string(text->size()), std::to_string(cMaxTextLength)});
    // A round trip is the test: if the text as the frame would show it equals the text as typed,
    // nothing was replaced or lost on the way.
    bool carried = shownText(*text) == *text;
    if (windowCode) {
        // A window's text is kept in the code page of the windows first.
        tWindowTextFrame slot{};
        // Storing into a scratch slot and reading back shows what the window's code page loses. A
        // window text must survive both this trip and the frame's, since passing one says nothing
        // about the other.
        storeWindowText(slot, *text);
        carried = carried && windowText(slot) == *text;
    }
    if (!carried)
        return withValues(translate("vantrel::cli", "sterownik nie pokaże tekstu „%1” tak, jak "
                                                    "jest napisany: ma znaki spoza kodu "
                                                    "sterownika"),
                          {given});
    out = *text;
    return std::nullopt;
}

std::optional<std::string> setOption(CliOptions& options, Given& given, const std::string& name,
                                     runner::ValueSource& value) {
    // The shared parser has three outcomes: nullopt means the option is not one of its own and the
    // search goes on here, an empty string means it was taken, and any other string is an error to
    // pass on.
    if (auto shared = runner::setPortOption(options, name, value))
        return shared->empty() ? std::nullopt : shared;
    if (name == "--json") {
        // The flag returns before the check for repeats below, so giving it twice only sets it
        // again.
        if (value.attached)
            return translate("vantrel::cli", "--json nie przyjmuje wartości");
        options.json = true;
        return std::nullopt;
    }
    // This must come before the name is recorded: names may hold table keys only, as applyGiven
    // relies on that for its lookup.
    if (!commandOptions().contains(name))
        return withValues(translate("vantrel::cli", "nieznana opcja '%1'"), {name});
    // A repeated option is an error instead of letting the last one win, so two contradictory
    // values cannot pass unnoticed.
    if (std::ranges::find(given.names, name) != given.names.end())
        return withValues(translate("vantrel::cli", "opcję %1 podano dwa razy"), {name});
    given.names.push_back(name);
    const std::optional<std::string> text = value.take();
    if (!text)
        return withValues(translate("vantrel::cli", "%1 wymaga wartości"), {name});
    if (name == "--font") {
        std::optional<int> font;
        // The value goes through an int first, so the range is checked before the narrowing cast;
        // casting straight away could wrap a large number into a valid font.
        if (auto error = number(font, name, *text, 0, int(cFontCount) - 1))
            return error;
        given.font = std::uint16_t(*font);
    } else if (name == "--colour" || name == "--background") {
        const auto colour = colourNamed(*text);
        if (!colour)
            return withValues(translate("vantrel::cli", "%1 przyjmuje czarny albo czerwony, nie "
                                                        "'%2'"),
                              {name, *text});
        (name == "--colour" ? given.colour : given.background) = colour;
    } else if (name == "--x") {
        // Negative positions are allowed for static texts, unlike the window's edges below, which
        // start at 0. The limit also keeps the value inside the int16_t that applyGiven casts to.
        return number(given.x, name, *text, -cPositionLimit, cPositionLimit);
    } else if (name == "--y") {
        return number(given.y, name, *text, -cPositionLimit, cPositionLimit);
    } else if (name == "--left") {
        return number(given.left, name, *text, 0, cDisplayWidth);
    } else if (name == "--top") {
        return number(given.top, name, *text, 0, cDisplayHeight);
    } else if (name == "--width") {
        return number(given.width, name, *text, 0, cDisplayWidth);
    } else if (name == "--height") {
        return number(given.height, name, *text, 0, cDisplayHeight);
    } else if (name == "--step-x") {
        // The bounds are exactly those of int8_t, the type applyGiven casts the step to, so an
        // accepted step keeps its value: -128 passes and 128 is refused.
        return number(given.stepX, name, *text, INT8_MIN, INT8_MAX);
    } else if (name == "--step-y") {
        return number(given.stepY, name, *text, INT8_MIN, INT8_MAX);
    } else if (name == "--preview") {
        // An empty path already means "no preview" in CliOptions. Letting "--preview=" through
        // would turn a request to draw a picture into an ordinary send.
        if (text->empty())
            return translate("vantrel::cli", "--preview wymaga nazwy pliku");
        given.preview = *text;
    } else if (name == "--text") {
        // The text is checked here although the window is not known yet; applyGiven stores it in
        // the window's slot later.
        return textRefusal(*text, given.text, true);
    }
    return std::nullopt;
}

// Expects the command word itself at the front of positional. With an empty list size() - 1 would
// wrap to a huge number; setCommand rules that out before it calls here.
std::size_t argumentsOf(CliCommand command, const std::vector<std::string>& positional) {
    switch (command) {
    case CliCommand::Brightness:
        // The value is optional, so the count follows what was typed, up to one: "brightness"
        // wants 0, "brightness 5" wants 1, and "brightness 5 6" still wants 1, which leaves the 6
        // to be reported as surplus.
        return std::min<std::size_t>(positional.size() - 1, 1);
    case CliCommand::Graphic:
    case CliCommand::Text:
    case CliCommand::Window:
    case CliCommand::Speed:
        return 1;
    default:
        return 0;
    }
}

std::optional<std::string> setCommand(CliOptions& options,
                                      const std::vector<std::string>& positional) {
    if (positional.empty())
        return translate("vantrel::cli", "brak polecenia; --help wymienia polecenia");
    const auto found = commands().find(positional.front());
    if (found == commands().end())
        return withValues(translate("vantrel::cli", "nieznane polecenie '%1'"),
                          {positional.front()});
    // Stored before the value is looked at, because argumentsOf and the switch below both depend
    // on it.
    options.command = found->second;
    const std::size_t wanted = argumentsOf(options.command, positional);
    if (positional.size() - 1 < wanted)
        return withValues(translate("vantrel::cli", "%1 wymaga wartości"), {positional.front()});
    // Index 0 is the command word, so wanted + 1 is the first argument too many: for "clear now"
    // wanted is 0 and positional[1], "now", is named.
    if (positional.size() - 1 > wanted)
        return withValues(translate("vantrel::cli", "nadmiarowy argument '%1'"),
                          {positional[wanted + 1]});
    // Commands without a value are complete here. For a bare "brightness" this leaves
    // options.brightness empty, which requestFrame takes as a request to read the level.
    if (wanted == 0)
        return std::nullopt;
    const std::string& value = positional[1];
    std::optional<int> parsed;
    switch (options.command) {
    case CliCommand::Brightness:
        // "auto" is stored as cAutoBrightness, which is 0, so "brightness 0" and "brightness auto"
        // end in the same options and the same frame.
        if (value == "auto") {
            options.brightness = cAutoBrightness;
            return std::nullopt;
        }
        // The message from number() is dropped for one that also mentions auto; error serves only
        // as a sign that the value was refused.
        if (auto error = number(parsed, "brightness", value, 0, cMaxBrightness))
            return withValues(translate("vantrel::cli", "brightness przyjmuje auto albo liczbę "
                                                        "od 0 do %1, nie '%2'"),
                              {std::to_string(cMaxBrightness), value});
        options.brightness = *parsed;
        return std::nullopt;
    case CliCommand::Graphic:
        if (auto error = number(parsed, "graphic", value, cFirstGraphic, cLastGraphic))
            return error;
        options.graphic = std::uint8_t(*parsed);
        return std::nullopt;
    case CliCommand::Window:
        // The number stays counted from 1 in the options; applyGiven subtracts one where an index
        // is needed.
        if (auto error = number(parsed, "window", value, 1, int(cTextWindowCount)))
            return error;
        options.window = *parsed;
        return std::nullopt;
    case CliCommand::Speed:
        parsed = runner::wholeNumber(value);
        // An empty optional differs from any int, so a word that is no number fails both
        // comparisons and lands in the same refusal as an unsupported speed.
        if (parsed != int(cBaud9600) && parsed != int(cBaud115200))
            return withValues(translate("vantrel::cli", "speed przyjmuje %1 albo %2, nie '%3'"),
                              {std::to_string(cBaud9600), std::to_string(cBaud115200), value});
        // Kept apart from the shared speed option: that one is the speed the line works at now,
        // this one is where the command sends it.
        options.newSpeed = std::uint32_t(*parsed);
        return std::nullopt;
    case CliCommand::Text: {
        std::optional<std::u16string> text;
        // The flag is false because a static text is not stored in a window's slot, so only the
        // frame's own code has to carry it.
        if (auto error = textRefusal(value, text, false))
            return error;
        options.text = *text;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// The options given for the command, each where it belongs.
std::optional<std::string> applyGiven(CliOptions& options, const Given& given) {
    // The names are checked in the order typed, so the first misplaced option is the one reported:
    // "clear --font 3" is refused for --font, although 3 itself was accepted earlier.
    for (const std::string& name : given.names)
        if (!commandOptions().at(name).contains(options.command))
            return withValues(translate("vantrel::cli", "opcja %1 nie dotyczy polecenia %2"),
                              {name, commandWord(options.command)});
    if (options.command == CliCommand::Text) {
        StaticTextFields& fields = options.textFields;
        // Each value_or falls back on what the field already holds, so an option not given leaves
        // the default of StaticTextFields in place.
        fields.font = given.font.value_or(fields.font);
        fields.color = given.colour.value_or(fields.color);
        fields.colorBack = given.background.value_or(fields.colorBack);
        fields.x = std::int16_t(given.x.value_or(fields.x));
        fields.y = std::int16_t(given.y.value_or(fields.y));
        options.preview = given.preview.value_or(std::string());
    }
    if (options.command == CliCommand::Window) {
        // The window as every Flasher run starts it, with what was given over it.
        tWindowTextFrame slot = initialWindow(options.window);
        // The text must be in the slot before the fields and the text are read from it below.
        if (given.text)
            storeWindowText(slot, *given.text);
        TextWindowFields& fields = options.windowFields;
        // The user's window numbers start at 1 and this index at 0, so window 3 is passed as 2.
        // The options are laid over the result afterwards; the other way round this assignment
        // would wipe them.
        fields = windowFields(slot, std::uint16_t(options.window - 1));
        fields.font = given.font.value_or(fields.font);
        fields.color = given.colour.value_or(fields.color);
        fields.colorBack = given.background.value_or(fields.colorBack);
        fields.left = std::int16_t(given.left.value_or(fields.left));
        fields.top = std::int16_t(given.top.value_or(fields.top));
        fields.width = std::int16_t(given.width.value_or(fields.width));
        fields.height = std::int16_t(given.height.value_or(fields.height));
        fields.stepHoriz = std::int8_t(given.stepX.value_or(fields.stepHoriz));
        fields.stepVert = std::int8_t(given.stepY.value_or(fields.stepVert));
        // Read from the slot and not from given.text, so that without --text the frame carries the
        // text the window starts with.
        options.text = frameText(windowText(slot));
    }
    // Drawing a preview needs no controller, so a text with --preview may go without a port. Every
    // other command needs at least one.
    const bool drawsOnly = options.command == CliCommand::Text && !options.preview.empty();
    if (options.ports.empty() && !drawsOnly)
        return translate("vantrel::cli", "brak portu: podaj --port NAZWA|ŚCIEŻKA|SIM");
    return std::nullopt;
}

} // namespace

// A value with no entry in the table gives an empty word.
std::string commandWord(CliCommand command) {
    for (const auto& [word, named] : commands())
        if (named == command)
            return word;
    return {};
}

ParsedCli parseCliArguments(const std::vector<std::string>& args) {
    CliOptions options;
    Given given;
    // The callback fills options and given while the walk goes on; the words that are no options
    // come back as the positional list.
    const auto walked = runner::walkArguments(
        args,
        [&](const std::string& name, runner::ValueSource& value) {
            return setOption(options, given, name, value);
        },
        true);
    if (std::holds_alternative<HelpRequested>(walked))
        return HelpRequested{};
    if (const auto* error = std::get_if<UsageError>(&walked))
        return *error;
    // Help and errors have been returned above, so the list is the alternative left; std::get
    // would throw on another one.
    const auto& positional = std::get<std::vector<std::string>>(walked);
    if (auto error = setCommand(options, positional))
        return UsageError{*error};
    if (auto error = applyGiven(options, given))
        return UsageError{*error};
    // Runs last, on options that passed every check, so the failing paths above return before it.
    runner::defaultSpeed(options);
    return options;
}

// Expects options that parseCliArguments accepted, since the values are cast without another
// check. CommandJob reads byte 1 of the result, so a new command must get a case here; the empty
// fallback would not do for it.
Bytes requestFrame(const CliOptions& options) {
    switch (options.command) {
    case CliCommand::Test:
        return commandFrame(cmd_TestConnect);
    case CliCommand::Version:
        return commandFrame(cmd_GetVersion);
    case CliCommand::Restart:
        return commandFrame(cmd_Restart);
    case CliCommand::Clear:
        return clearScreenFrame();
    case CliCommand::Brightness:
        // The test is whether a level is present, not whether it is nonzero: a stored 0 is sent as
        // the automatic mode, and only an empty optional asks for the current level.
        return options.brightness ? brightnessFrame(std::uint8_t(*options.brightness))
                                  : commandFrame(cmd_getJasnosc);
    case CliCommand::Graphic:
        return graphicFrame(options.graphic);
    case CliCommand::Text:
        return staticTextFrame(options.textFields, options.text);
    case CliCommand::Window:
        return textWindowFrame(options.windowFields, options.text);
    case CliCommand::Speed:
        // Anything but cBaud115200 selects the 9600 command; this is sound because setCommand lets
        // just these two speeds through.
        return commandFrame(options.newSpeed == cBaud115200 ? cmd_Set115200 : cmd_Set9600);
    }
    return {};
}

std::string exitText(ExitCode code) {
    switch (code) {
    case ExitCode::Done:
        return translate("vantrel::cli", "zrobione");
    case ExitCode::Usage:
        return translate("vantrel::cli", "błędne wywołanie");
    case ExitCode::FileRefused:
        return translate("vantrel::cli", "podgląd nie został zapisany");
    case ExitCode::GaveUp:
        return translate("vantrel::cli", "sterownik nie potwierdził");
    case ExitCode::Port:
        return translate("vantrel::cli", "błąd portu");
    case ExitCode::Interrupted:
        return translate("vantrel::cli", "przerwane");
    }
    return {};
}

} // namespace vantrel::cli

namespace vantrel::cli {

// The help in parts, each a text of its own for the translation; its columns line up in every
// language.
std::string cliUsage() {
    // The ranges and defaults in these texts are typed by hand, not taken from the constants the
    // checks use, so a changed limit or default has to be changed here as well.
    return translate("vantrel::cli",
                     "Użycie: vantrel [opcje] POLECENIE [WARTOŚCI]\n"
                     "Wysyła jedno polecenie do sterownika Vantrel (albo do kilku naraz) i mówi, "
                     "co odpowiedział.\n"
                     "Każda wartość jest sprawdzana, zanim zostanie otwarty jakikolwiek port.\n") +
           "\n" +
           translate("vantrel::cli",
                     "Polecenia:\n"
                     "  test                        test połączenia\n"
                     "  version                     wersja firmware i płytki\n"
                     "  restart                     ponowne uruchomienie (sterownik wraca na "
                     "9600 bit/s)\n"
                     "  clear                       czyści wyświetlacz\n"
                     "  brightness [0..15|auto]     ustawia jasność; bez wartości ją odczytuje\n"
                     "  graphic N                   pokazuje zapisaną grafikę 1..64\n"
                     "  text TEKST                  stały tekst; opcje: --font N (0..15), --colour "
                     "i --background\n"
                     "                              (czarny|czerwony), --x N, --y N, --preview "
                     "PLIK.png\n"
                     "  window N                    okno tekstowe 1..8; opcje: --text TEKST, "
                     "--left, --top,\n"
                     "                              --width, --height, --step-x, --step-y (-128 do "
                     "127),\n"
                     "                              --font, --colour, --background\n"
                     "  speed 9600|115200           przełącza linię po obu stronach (gdy "
                     "odpowiedź zginie,\n"
                     "                              program szuka sterownika na obu "
                     "prędkościach)\n") +
           "\n" +
           translate("vantrel::cli",
                     "Opcje (wartość jako \"--opcja wartość\" albo \"--opcja=wartość\"; \"--\" "
                     "kończy opcje):\n"
                     "  --port NAZWA|ŚCIEŻKA|SIM    port z listy systemu (ttyUSB0), ścieżka "
                     "urządzenia albo\n"
                     "                              symulator w programie; kilka opcji --port "
                     "wysyła naraz do kilku\n"
                     "  --speed 9600|115200         prędkość, na której sterownik pracuje teraz "
                     "(domyślnie 9600)\n"
                     "  --retries N                 ile razy wysłać ponownie polecenie bez "
                     "potwierdzenia (0 do 100,\n"
                     "                              domyślnie 3)\n"
                     "  --json                      jeden obiekt JSON na port na standardowe "
                     "wyjście; reszta na\n"
                     "                              standardowe wyjście błędów\n"
                     "  --lang pl|en                język komunikatów (domyślnie język systemu)\n"
                     "  --help                      ten tekst\n") +
           "\n" +
           translate("vantrel::cli",
                     "Przykłady:\n"
                     "  vantrel --port ttyUSB0 text \"Odjazd 12:45\" --font 1 --x 4 --y 8\n"
                     "  vantrel text \"Próba\" --preview proba.png\n"
                     "  vantrel --port ttyUSB0 --port ttyUSB1 --json version\n"
                     "  vantrel --port ttyUSB0 brightness auto\n"
                     "  vantrel --port ttyUSB0 window 2 --text \"Sztuk: 120\" --step-x 0\n"
                     "  vantrel --port ttyUSB0 speed 115200\n") +
           "\n" +
           translate("vantrel::cli",
                     "Kody wyjścia (przy kilku portach najwyższy z nich; linia na końcu mówi, "
                     "który port):\n"
                     "  0  zrobione\n"
                     "  1  błąd wewnętrzny programu\n"
                     "  2  błędne wywołanie\n"
                     "  3  podgląd nie daje się zapisać; żaden port nie został otwarty\n"
                     "  4  sterownik nie potwierdził polecenia mimo ponownych wysłań\n"
                     "  5  port nie daje się otworzyć albo zniknął\n"
                     "  6  przerwane przez Ctrl-C\n");
}

} // namespace vantrel::cli
