#include "FlashOptions.h"

#include "Frames.h"
#include "Language.h"
#include "Translate.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

namespace vantrel::flash {

namespace {

std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

const std::map<std::string, ToolCommand>& commands() {
    static const std::map<std::string, ToolCommand> list = {
        {"graphics", ToolCommand::Graphics},
        {"firmware", ToolCommand::Firmware},
        {"test", ToolCommand::Test},
        {"version", ToolCommand::Version},
    };
    return list;
}

bool takesFile(ToolCommand command) {
    return command == ToolCommand::Graphics || command == ToolCommand::Firmware;
}

// The value of an option: attached with '=' or the next argument.
struct ValueSource {
    const std::vector<std::string>& args;
    std::size_t& at;
    std::optional<std::string> attached;

    std::optional<std::string> take() {
        if (attached)
            return attached;
        if (at + 1 >= args.size())
            return std::nullopt;
        return args[++at];
    }
};

std::optional<std::string> setOption(FlashOptions& options, const std::string& name,
                                     ValueSource value) {
    if (name == "--fast") {
        if (value.attached)
            return translate("vantrel::flash", "--fast nie przyjmuje wartości");
        options.fast = true;
        return std::nullopt;
    }
    const std::optional<std::string> text = value.take();
    if (!text)
        return withValues(translate("vantrel::flash", "%1 wymaga wartości"), {name});
    if (name == "--port") {
        if (text->empty())
            return translate("vantrel::flash", "--port wymaga nazwy portu");
        if (std::ranges::find(options.ports, *text) != options.ports.end())
            return withValues(translate("vantrel::flash", "port %1 podano dwa razy"), {*text});
        options.ports.push_back(*text);
    } else if (name == "--speed") {
        const auto speed = wholeNumber(*text);
        if (speed != int(cBaud9600) && speed != int(cBaud115200))
            return withValues(translate("vantrel::flash", "--speed przyjmuje %1 albo %2, nie '%3'"),
                              {std::to_string(cBaud9600), std::to_string(cBaud115200), *text});
        options.speed = std::uint32_t(*speed);
    } else if (name == "--retries") {
        const auto retries = wholeNumber(*text);
        if (!retries || *retries < 0 || *retries > cMaxRetries)
            return withValues(
                translate("vantrel::flash", "--retries przyjmuje liczbę od 0 do %1, nie '%2'"),
                {std::to_string(cMaxRetries), *text});
        options.retries = *retries;
    } else if (name == "--lang") {
        // The language itself was chosen before the arguments were read; here it is only checked.
        if (!languageNamed(*text))
            return withValues(
                translate("vantrel::Language", "--lang: nieznany język „%1”; do wyboru: pl, en"),
                {*text});
    } else {
        return withValues(translate("vantrel::flash", "nieznana opcja '%1'"), {name});
    }
    return std::nullopt;
}

std::optional<std::string> checkWhole(const FlashOptions& options,
                                      const std::vector<std::string>& positional) {
    if (positional.empty())
        return translate("vantrel::flash", "brak polecenia: graphics, firmware, test albo version");
    const auto command = commands().find(positional.front());
    if (command == commands().end())
        return withValues(translate("vantrel::flash", "nieznane polecenie '%1'"),
                          {positional.front()});
    const std::size_t wanted = takesFile(command->second) ? 2 : 1;
    if (positional.size() < wanted)
        return withValues(translate("vantrel::flash", "%1 wymaga pliku"), {positional.front()});
    if (positional.size() > wanted)
        return withValues(translate("vantrel::flash", "nadmiarowy argument '%1'"),
                          {positional[wanted]});
    if (options.ports.empty())
        return translate("vantrel::flash", "brak portu: podaj --port NAZWA|ŚCIEŻKA|SIM");
    if (options.fast && !takesFile(command->second))
        return translate("vantrel::flash", "--fast dotyczy tylko poleceń graphics i firmware");
    return std::nullopt;
}

} // namespace

ParsedArguments parseFlashArguments(const std::vector<std::string>& args) {
    FlashOptions options;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (arg == "--help" || arg == "-h")
            return HelpRequested{};
        if (!arg.starts_with("-") || arg == "-") {
            positional.push_back(arg);
            continue;
        }
        std::optional<std::string> attached;
        if (const auto equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
            attached = arg.substr(equals + 1);
            arg.resize(equals);
        }
        if (const auto error = setOption(options, arg, ValueSource{args, i, attached}))
            return UsageError{*error};
    }
    if (const auto error = checkWhole(options, positional))
        return UsageError{*error};
    options.command = commands().at(positional.front());
    if (takesFile(options.command))
        options.file = positional[1];
    if (options.speed == 0)
        options.speed = cBaud9600;
    return options;
}

// The help in parts, each a text of its own for the translation; its columns line up in every
// language.
std::string flashUsage(const PortExamples& ports) {
    return translate("vantrel::flash", "Użycie: vantrel-flash [opcje] graphics PLIK.PKS\n"
                                       "       vantrel-flash [opcje] firmware PLIK.BIN\n"
                                       "       vantrel-flash [opcje] test\n"
                                       "       vantrel-flash [opcje] version\n") +
           translate("vantrel::flash",
                     "Aktualizuje sterownik Vantrel bez okna: dane graficzne, firmware CPU, test "
                     "połączenia, wersja.\n"
                     "Plik jest sprawdzany (jak we Flasherze) zanim zostanie otwarty jakikolwiek "
                     "port.\n") +
           "\n" +
           withValues(
               translate(
                   "vantrel::flash",
                   "Opcje (wartość jako \"--opcja wartość\" albo \"--opcja=wartość\"):\n"
                   "  --port NAZWA|ŚCIEŻKA|SIM  port z listy systemu (%1), ścieżka urządzenia "
                   "(%2)\n"
                   "                            albo symulator w programie; kilka opcji --port "
                   "aktualizuje kilka\n"
                   "                            sterowników naraz, każdy ze swoją linią postępu\n"
                   "  --speed 9600|115200       prędkość, na której sterownik pracuje teraz "
                   "(domyślnie 9600)\n"
                   "  --fast                    na czas przesyłania przełącza sterownik na 115200 "
                   "bit/s, a na\n"
                   "                            końcu z powrotem na 9600, także po błędzie\n"
                   "  --retries N               ile razy wysłać ponownie stronę albo polecenie bez "
                   "potwierdzenia\n"
                   "                            lub odrzucone, zanim program się podda (0 do 100, "
                   "domyślnie 3)\n"
                   "  --lang pl|en              język komunikatów: pl albo en (domyślnie język "
                   "systemu)\n"
                   "  --help                    ten tekst\n"),
               {ports.listed, ports.full}) +
           "\n" +
           translate("vantrel::flash",
                     "Ctrl-C kończy po stronie, która jest w drodze; sterownik ma wtedy niepełny "
                     "obraz.\n"
                     "Drugie Ctrl-C kończy od razu.\n") +
           "\n" +
           translate("vantrel::flash",
                     "Kody wyjścia (przy kilku portach najwyższy z nich; linia na końcu mówi, "
                     "który port):\n"
                     "  0  zrobione\n"
                     "  1  błąd wewnętrzny programu\n"
                     "  2  błędne wywołanie\n"
                     "  3  plik odrzucony albo nieczytelny; żaden port nie został otwarty\n"
                     "  4  sterownik nie potwierdził strony lub polecenia mimo ponownych wysłań\n"
                     "  5  port nie daje się otworzyć albo zniknął\n"
                     "  6  przerwane przez Ctrl-C; sterownik ma niepełny obraz\n");
}

ExitCode worstOf(std::span<const ExitCode> codes) {
    ExitCode worst = ExitCode::Done;
    for (const ExitCode code : codes)
        worst = std::max(worst, code);
    return worst;
}

std::string exitText(ExitCode code) {
    switch (code) {
    case ExitCode::Done:
        return translate("vantrel::flash", "zrobione");
    case ExitCode::Usage:
        return translate("vantrel::flash", "błędne wywołanie");
    case ExitCode::FileRefused:
        return translate("vantrel::flash", "plik odrzucony");
    case ExitCode::GaveUp:
        return translate("vantrel::flash", "sterownik nie potwierdził");
    case ExitCode::Port:
        return translate("vantrel::flash", "błąd portu");
    case ExitCode::Interrupted:
        return translate("vantrel::flash", "przerwane, niepełny obraz");
    }
    return {};
}

} // namespace vantrel::flash
