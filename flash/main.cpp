// vantrel-flash: updates one or more Vantrel controllers from a script, without a window.
#include "Arguments.h"
#include "Console.h"
#include "FlashOptions.h"
#include "Interrupt.h"
#include "PortName.h"
#include "PortRunner.h"
#include "ProcessSignals.h"
#include "ProgramLanguage.h"
#include "Translate.h"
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
    std::fprintf(stderr, "vantrel-flash: %s\n%s\n", message.c_str(),
                 translate("vantrel::flash", "Użyj --help, aby zobaczyć opcje.").c_str());
    return int(ExitCode::Usage);
}

// Two names of one device (a link and its target, a list name and its /dev path) would give
// one line two jobs.
std::optional<std::string> deviceNamedTwice(const std::vector<std::string>& ports) {
    std::vector<std::optional<serial::DeviceIdentity>> devices;
    for (const std::string& port : ports) {
        const auto device = serial::deviceIdentity(QByteArray::fromStdString(port));
        for (std::size_t earlier = 0; device && earlier < devices.size(); ++earlier)
            if (devices[earlier] == device)
                return withValues(translate("vantrel::flash", "porty %1 i %2 to jedno urządzenie"),
                                  {ports[earlier], port});
        devices.push_back(device);
    }
    return std::nullopt;
}

int run(const FlashOptions& options) {
    if (const auto twice = deviceNamedTwice(options.ports))
        return usageError(*twice);
    JobSettings settings{options.command, options.speed, options.fast, options.retries, {0, 0}};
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
        for (const std::string& note : update.notes)
            std::fprintf(stderr, "vantrel-flash: %s\n", note.c_str());
        table = std::move(update.table);
        settings.range = update.range;
    }

    ConsoleOutput output(options.ports, outputIsTerminal());
    std::vector<std::unique_ptr<PortRunner>> runners;
    for (std::size_t row = 0; row < options.ports.size(); ++row)
        runners.push_back(std::make_unique<PortRunner>(
            serial::portNameForSystemName(QByteArray::fromStdString(options.ports[row])), row,
            settings, table.get(), output));

    const auto allDone = [&] {
        for (const auto& runner : runners)
            if (!runner->result())
                return false;
        return true;
    };
    for (const auto& runner : runners)
        QObject::connect(runner.get(), &PortRunner::finished, qApp, [&] {
            if (allDone())
                QCoreApplication::quit();
        });

    // Ctrl-C only wakes the event loop; the runners end after their page in flight.
    watchInterrupt(qApp, [&] {
        for (const auto& runner : runners)
            runner->interrupt();
    });

    QTimer::singleShot(0, qApp, [&] {
        for (const auto& runner : runners)
            runner->begin();
    });
    if (!allDone())
        QCoreApplication::exec();
    output.close();

    std::vector<ExitCode> codes;
    for (std::size_t row = 0; row < runners.size(); ++row) {
        const ExitCode code = runners[row]->result().value_or(ExitCode::Interrupted);
        codes.push_back(code);
        std::printf("%s: %s (%d)\n", options.ports[row].c_str(), exitText(code).c_str(), int(code));
    }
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
        return run(std::get<FlashOptions>(parsed));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vantrel-flash: %s\n", e.what());
        return 1;
    }
}
