// vantrel: one controller command from the command line, on one or more ports at once.
#include "Arguments.h"
#include "CliOptions.h"
#include "CommandRunner.h"
#include "Console.h"
#include "PortName.h"
#include "Preview.h"
#include "ProcessSignals.h"
#include "ProgramLanguage.h"
#include "Translate.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

using namespace vantrel;
using namespace vantrel::cli;

namespace {

int usageError(const std::string& message) {
    return runner::usageError("vantrel", message);
}

// Drawing a preview needs fonts, and so the application object of a program that draws; every
// other command makes do with the core one. Without a display, Qt draws off screen.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv) {
    const bool draws = std::any_of(argv + 1, argv + argc, [](const char* arg) {
        return std::string_view(arg).starts_with("--preview");
    });
    if (!draws)
        return std::make_unique<QCoreApplication>(argc, argv);
#ifndef _WIN32
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    return std::make_unique<QGuiApplication>(argc, argv);
}

int run(const CliOptions& options) {
    if (const auto twice = runner::deviceNamedTwice(options.ports))
        return usageError(*twice);
    if (!options.preview.empty()) {
        const QImage picture = previewPicture(options.textFields, options.text);
        // Opened as the command line named it, in whatever letters (or, on Unix, bytes).
        QFile file;
        std::FILE* handle = openArgumentFile(options.preview, "wb");
        if (!handle || !file.open(handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) ||
            !picture.save(&file, "PNG") || !file.flush()) {
            if (handle && !file.isOpen())
                std::fclose(handle);
            std::fprintf(stderr, "vantrel: %s\n",
                         withValues(translate("vantrel::cli", "nie można zapisać podglądu %1"),
                                    {options.preview})
                             .c_str());
            return int(ExitCode::FileRefused);
        }
    }
    if (options.ports.empty())
        return int(ExitCode::Done);

    // Without --json what the controller answered is the result, on standard output like the
    // line that ends each port; with it, standard output holds the objects alone.
    runner::ConsoleOutput output(options.ports, outputIsTerminal() && !options.json, !options.json);
    std::vector<std::unique_ptr<CommandRunner>> runners;
    std::vector<runner::PortRunner*> all;
    for (std::size_t row = 0; row < options.ports.size(); ++row) {
        runners.push_back(std::make_unique<CommandRunner>(
            serial::portNameForSystemName(QByteArray::fromStdString(options.ports[row])),
            options.ports[row], row, options, output));
        all.push_back(runners.back().get());
    }
    const std::vector<ExitCode> codes = runner::runAll(all);
    output.close();

    std::FILE* human = options.json ? stderr : stdout;
    for (std::size_t row = 0; row < codes.size(); ++row)
        std::fprintf(human, "%s: %s (%d)\n", options.ports[row].c_str(),
                     exitText(codes[row]).c_str(), int(codes[row]));
    return int(runner::worstOf(codes));
}

} // namespace

int main(int argc, char** argv) {
    ignoreBrokenPipe();
    prepareConsole();
    const auto app = makeApplication(argc, argv);
    // The language comes first: the help and the refusals of the command line speak it too.
    installLanguage(*app, programLanguage(argc, argv));
    const auto parsed = parseCliArguments(commandLineArguments(argc, argv));
    if (std::holds_alternative<HelpRequested>(parsed)) {
        std::fputs(cliUsage().c_str(), stdout);
        return 0;
    }
    if (const auto* error = std::get_if<UsageError>(&parsed))
        return usageError(error->message);
    try {
        return run(std::get<CliOptions>(parsed));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vantrel: %s\n", e.what());
        return 1;
    }
}
