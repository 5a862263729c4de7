// vantrel-flash: updates one or more Vantrel controllers from a script, without a window.
#include "Arguments.h"
#include "Console.h"
#include "FlashOptions.h"
#include "PortName.h"
#include "ProcessSignals.h"
#include "ProgramLanguage.h"
#include "Translate.h"
#include "UpdateRunner.h"
#include "UpdateSource.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

using namespace vantrel;
using namespace vantrel::flash;

namespace {

int usageError(const std::string& message) {
    return runner::usageError("vantrel-flash", message);
}

// Checks the ports and prepares the file before any runner exists, so a refusal leaves every port
// untouched. The return value is the process's exit status.
int run(const FlashOptions& options) {
    if (const auto twice = runner::deviceNamedTwice(options.ports))
        return usageError(*twice);
    // The range 0 to 0 stands only for commands that send no pages; a transfer replaces it with
    // the file's range below.
    JobSettings settings{options.command, options.speed, options.fast, options.retries, {0, 0}};
    // Declared before the runners, which get it as a plain pointer, so it is destroyed after them.
    // It stays null for commands that need no file.
    std::unique_ptr<tSendFlash> table;
    if (options.command == ToolCommand::Graphics || options.command == ToolCommand::Firmware) {
        const UpdateKind kind =
            options.command == ToolCommand::Graphics ? UpdateKind::Graphics : UpdateKind::Firmware;
        // The name as given: the system's bytes on Unix (they need not be UTF-8), UTF-8 read from
        // the wide command line on Windows.
        auto prepared = prepareUpdate(kind, argumentPath(options.file), options.file);
        if (const auto* refused = std::get_if<Refusal>(&prepared)) {
            std::fprintf(stderr, "vantrel-flash: %s\n", refused->text.c_str());
            return int(ExitCode::FileRefused);
        }
        auto& update = std::get<PreparedUpdate>(prepared);
        // Notes go to stderr, which leaves stdout to the progress and the results.
        for (const std::string& note : update.notes)
            std::fprintf(stderr, "vantrel-flash: %s\n", note.c_str());
        // Moved out because `prepared` ends with this block; the table itself stays at the same
        // address.
        table = std::move(update.table);
        settings.range = update.range;
    }

    runner::ConsoleOutput output(options.ports, outputIsTerminal());
    std::vector<std::unique_ptr<UpdateRunner>> runners;
    std::vector<runner::PortRunner*> all;
    // The index of a port is also its row on the output and its place in the list of runners, and
    // the summary below pairs codes with ports by it.
    for (std::size_t row = 0; row < options.ports.size(); ++row) {
        runners.push_back(std::make_unique<UpdateRunner>(
            serial::portNameForSystemName(QByteArray::fromStdString(options.ports[row])), row,
            settings, table.get(), output));
        all.push_back(runners.back().get());
    }
    const std::vector<ExitCode> codes = runner::runAll(all);
    // Closed before the summary, so that the last text of the progress lines comes out ahead of
    // the results.
    output.close();

    for (std::size_t row = 0; row < codes.size(); ++row)
        std::printf("%s: %s (%d)\n", options.ports[row].c_str(), exitText(codes[row]).c_str(),
                    int(codes[row]));
    return int(worstOf(codes));
}

} // namespace

int main(int argc, char** argv) {
    ignoreBrokenPipe();
    prepareConsole();
    QCoreApplication app(argc, argv);
    // The language comes first: the help and the refusals of the command line speak it too.
    installLanguage(app, programLanguage(argc, argv));
    const auto parsed = parseFlashArguments(commandLineArguments(argc, argv));
    // Help that was asked for is a normal result, so it goes to stdout with status 0.
    if (std::holds_alternative<HelpRequested>(parsed)) {
        std::fputs(flashUsage({serial::portNameExamples().listed.toStdString(),
                               serial::portNameExamples().full.toStdString()})
                       .c_str(),
                   stdout);
        return 0;
    }
    if (const auto* error = std::get_if<UsageError>(&parsed))
        return usageError(error->message);
    try {
        // With help and usage errors ruled out, the options are what is left. Any other
        // alternative would make std::get throw, and the handler below would turn that into status
        // 1.
        return run(std::get<FlashOptions>(parsed));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vantrel-flash: %s\n", e.what());
        return 1;
    }
}
