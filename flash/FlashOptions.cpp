#include "FlashOptions.h"

#include "Frames.h"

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
            return "--fast nie przyjmuje wartości";
        options.fast = true;
        return std::nullopt;
    }
    const std::optional<std::string> text = value.take();
    if (!text)
        return name + " wymaga wartości";
    if (name == "--port") {
        if (text->empty())
            return "--port wymaga nazwy portu";
        if (std::ranges::find(options.ports, *text) != options.ports.end())
            return "port " + *text + " podano dwa razy";
        options.ports.push_back(*text);
    } else if (name == "--speed") {
        const auto speed = wholeNumber(*text);
        if (speed != int(cBaud9600) && speed != int(cBaud115200))
            return "--speed przyjmuje 9600 albo 115200, nie '" + *text + "'";
        options.speed = std::uint32_t(*speed);
    } else if (name == "--retries") {
        const auto retries = wholeNumber(*text);
        if (!retries || *retries < 0 || *retries > cMaxRetries)
            return "--retries przyjmuje liczbę od 0 do " + std::to_string(cMaxRetries) + ", nie '" +
                   *text + "'";
        options.retries = *retries;
    } else {
        return "nieznana opcja '" + name + "'";
    }
    return std::nullopt;
}

std::optional<std::string> checkWhole(const FlashOptions& options,
                                      const std::vector<std::string>& positional) {
    if (positional.empty())
        return "brak polecenia: graphics, firmware, test albo version";
    const auto command = commands().find(positional.front());
    if (command == commands().end())
        return "nieznane polecenie '" + positional.front() + "'";
    const std::size_t wanted = takesFile(command->second) ? 2 : 1;
    if (positional.size() < wanted)
        return positional.front() + " wymaga pliku";
    if (positional.size() > wanted)
        return "nadmiarowy argument '" + positional[wanted] + "'";
    if (options.ports.empty())
        return "brak portu: podaj --port NAZWA|ŚCIEŻKA|SIM";
    if (options.fast && !takesFile(command->second))
        return "--fast dotyczy tylko poleceń graphics i firmware";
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

std::string flashUsage() {
    return R"(Użycie: vantrel-flash [opcje] graphics PLIK.PKS
       vantrel-flash [opcje] firmware PLIK.BIN
       vantrel-flash [opcje] test
       vantrel-flash [opcje] version
Aktualizuje sterownik Vantrel bez okna: dane graficzne, firmware CPU, test połączenia, wersja.
Plik jest sprawdzany (jak we Flasherze) zanim zostanie otwarty jakikolwiek port.

Opcje (wartość jako "--opcja wartość" albo "--opcja=wartość"):
  --port NAZWA|ŚCIEŻKA|SIM  port z listy systemu (ttyUSB0), ścieżka urządzenia (/dev/pts/4)
                            albo symulator w programie; kilka opcji --port aktualizuje kilka
                            sterowników naraz, każdy ze swoją linią postępu
  --speed 9600|115200       prędkość, na której sterownik pracuje teraz (domyślnie 9600)
  --fast                    na czas przesyłania przełącza sterownik na 115200 bit/s, a na
                            końcu z powrotem na 9600, także po błędzie
  --retries N               ile razy wysłać ponownie stronę albo polecenie bez potwierdzenia
                            lub odrzucone, zanim program się podda (0 do 100, domyślnie 3)
  --help                    ten tekst

Ctrl-C kończy po stronie, która jest w drodze; sterownik ma wtedy niepełny obraz.
Drugie Ctrl-C kończy od razu.

Kody wyjścia (przy kilku portach najwyższy z nich; linia na końcu mówi, który port):
  0  zrobione
  1  błąd wewnętrzny programu
  2  błędne wywołanie
  3  plik odrzucony albo nieczytelny; żaden port nie został otwarty
  4  sterownik nie potwierdził strony lub polecenia mimo ponownych wysłań
  5  port nie daje się otworzyć albo zniknął
  6  przerwane przez Ctrl-C; sterownik ma niepełny obraz
)";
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
        return "zrobione";
    case ExitCode::Usage:
        return "błędne wywołanie";
    case ExitCode::FileRefused:
        return "plik odrzucony";
    case ExitCode::GaveUp:
        return "sterownik nie potwierdził";
    case ExitCode::Port:
        return "błąd portu";
    case ExitCode::Interrupted:
        return "przerwane, niepełny obraz";
    }
    return {};
}

} // namespace vantrel::flash
