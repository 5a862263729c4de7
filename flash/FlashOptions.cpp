/*
 * Turns the argument list into checked options, a usage error or a help request, and holds the
 * texts for the help and the exit codes. Parsing goes in two passes. The walk gives setOption()
 * each named option and collects the positional arguments; checkWhole() then tests what can only
 * be judged with everything read, such as the number of arguments for the command. Only when both
 * passes find no error are the command and file copied into the options. Errors travel as
 * translated texts, and an empty optional means no error.
 */
#include "FlashOptions.h"

#include "Translate.h"

#include <algorithm>
#include <map>
#include <optional>

namespace vantrel::flash {

namespace {

// Built on the first call and unchanged afterwards, so an iterator from find() stays valid and a
// name that checkWhole() has found is found again by at(). Names must match exactly: "Test" is not
// "test".
const std::map<std::string, ToolCommand>& commands() {
    static const std::map<std::string, ToolCommand> list = {
        {"graphics", ToolCommand::Graphics},
        {"firmware", ToolCommand::Firmware},
        {"test", ToolCommand::Test},
        {"version", ToolCommand::Version},
    };
    return list;
}

// Decides three things that must agree: how many positional arguments are wanted, whether --fast
// is allowed, and whether parseFlashArguments() reads a second positional as the file.
bool takesFile(ToolCommand command) {
    return command == ToolCommand::Graphics || command == ToolCommand::Firmware;
}

// Returns the error text, or nullopt when the option was taken.
std::optional<std::string> setOption(FlashOptions& options, const std::string& name,
                                     runner::ValueSource& value) {
    // The shared parser has three answers: nullopt for a name it does not know, an empty text for
    // an option it took, and a text for an error. The empty text has to become nullopt here, or a
    // good option would be reported as an error with no words.
    if (auto shared = runner::setPortOption(options, name, value))
        return shared->empty() ? std::nullopt : shared;
    if (name == "--fast") {
        // --fast is a plain switch, so a form such as "--fast=1" is refused rather than having its
        // value ignored.
        if (value.attached)
            return translate("vantrel::flash", "--fast nie przyjmuje wartości");
        options.fast = true;
        return std::nullopt;
    }
    return withValues(translate("vantrel::flash", "nieznana opcja '%1'"), {name});
}

// The order of the checks matters: the empty list is ruled out before front() is read, and the
// command is looked up before its entry is used. The first rule broken gives the only text
// returned.
std::optional<std::string> checkWhole(const FlashOptions& options,
                                      const std::vector<std::string>& positional) {
    if (positional.empty())
        return translate("vantrel::flash", "brak polecenia: graphics, firmware, test albo version");
    const auto command = commands().find(positional.front());
    if (command == commands().end())
        return withValues(translate("vantrel::flash", "nieznane polecenie '%1'"),
                          {positional.front()});
    // The count includes the command itself. For "test a.bin" it is 1 and two arguments came, so
    // positional[1], "a.bin", is named as the surplus one; "graphics" alone has 1 of 2 and is told
    // that it needs a file.
    const std::size_t wanted = takesFile(command->second) ? 2 : 1;
    if (positional.size() < wanted)
        return withValues(translate("vantrel::flash", "%1 wymaga pliku"), {positional.front()});
    if (positional.size() > wanted)
        return withValues(translate("vantrel::flash", "nadmiarowy argument '%1'"),
                          {positional[wanted]});
    if (options.ports.empty())
        return translate("vantrel::flash", "brak portu: podaj --port NAZWA|ŚCIEŻKA|SIM");
    // test and version send one command and no pages, so a faster line has nothing to speed up.
    if (options.fast && !takesFile(command->second))
        return translate("vantrel::flash", "--fast dotyczy tylko poleceń graphics i firmware");
    return std::nullopt;
}

} // namespace

ParsedArguments parseFlashArguments(const std::vector<std::string>& args) {
    FlashOptions options;
    const auto walked =
        runner::walkArguments(args, [&](const std::string& name, runner::ValueSource& value) {
            return setOption(options, name, value);
        });
    // Help is returned before checkWhole() runs, so --help works without a command or a port.
    if (std::holds_alternative<HelpRequested>(walked))
        return HelpRequested{};
    if (const auto* error = std::get_if<UsageError>(&walked))
        return *error;
    const auto& positional = std::get<std::vector<std::string>>(walked);
    if (const auto error = checkWhole(options, positional))
        return UsageError{*error};
    // at() cannot throw and positional[1] below exists, because checkWhole() has already found the
    // name and counted the arguments.
    options.command = commands().at(positional.front());
    if (takesFile(options.command))
        options.file = positional[1];
    // Comes after the walk, when an option given anywhere on the command line has already been
    // stored.
    runner::defaultSpeed(options);
    return options;
}

// The help in parts, each a text of its own for the translation; its columns line up in every
// language.
std::string flashUsage(const PortExamples& ports) {
    // Only the options part goes through withValues(): its %1 takes the listed port name and its
    // %2 the full path. A translation of that part has to keep both marks.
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

// The switch has no default. A code without a case falls through to the empty text at the end, so
// a caller may get no words for it.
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
