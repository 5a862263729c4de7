/*
 * Runs a CommandJob through the shared port runner, times it and, under --json, writes the result
 * as one line when the job ends.
 */
#include "CommandRunner.h"

#include "JsonLine.h"

#include <cstdio>
#include <memory>

namespace vantrel::cli {

CommandRunner::CommandRunner(const QString& port, std::string label, std::size_t row,
                             const CliOptions& options, runner::ConsoleOutput& output,
                             QObject* parent)
    : runner::PortRunner(port, row, options.speed, std::make_unique<CommandJob>(options), output,
                         parent),
      label_(std::move(label)), command_(options.command), json_(options.json) {
    // elapsed() is undefined on a timer never started, so the clock runs from construction until
    // started() restarts it.
    clock_.start();
}

void CommandRunner::started() {
    clock_.restart();
}

void CommandRunner::ending(ExitCode code) {
    if (!json_)
        return;
    // The constructor always hands the base a CommandJob, so this downcast holds.
    const auto& fields = static_cast<const CommandJob&>(job()).fields();
    const std::string line = jsonLine(label_, command_, fields, code, clock_.elapsed());
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

} // namespace vantrel::cli
