#include "UpdateRunner.h"

#include "Translate.h"

#include <memory>

namespace vantrel::flash {

namespace {

// Lines printed to a file come once a second; a terminal's line may change ten times as often.
constexpr std::chrono::seconds cPlainProgressPeriod{1};

bool transfers(ToolCommand command) {
    return command == ToolCommand::Graphics || command == ToolCommand::Firmware;
}

// Known before the transfer starts, so a job that ends early still shows all it had to do.
std::uint32_t pageCount(const JobSettings& settings) {
    return settings.range.last - settings.range.first + 1;
}

} // namespace

UpdateRunner::UpdateRunner(const QString& port, std::size_t row, const JobSettings& settings,
                           const tSendFlash* table, runner::ConsoleOutput& output, QObject* parent)
    : runner::PortRunner(port, row, settings.speed, std::make_unique<PortJob>(settings, table),
                         output, parent),
      settings_(settings) {}

const PortJob& UpdateRunner::updateJob() {
    return static_cast<const PortJob&>(runner::PortRunner::job());
}

void UpdateRunner::started() {
    if (!transfers(settings_.command))
        return;
    const auto period = output().terminal() ? TransferProgress::Clock::duration(cProgressPeriod)
                                            : cPlainProgressPeriod;
    progress_.start(TransferProgress::Clock::now(), pageCount(settings_), period);
}

void UpdateRunner::stepTaken(const JobStep& step) {
    if (step.pageConfirmed)
        showProgress();
}

void UpdateRunner::showProgress() {
    if (const auto text = progress_.update(TransferProgress::Clock::now(), updateJob().pagesDone()))
        output().progress(row(), *text);
}

void UpdateRunner::ending(ExitCode code) {
    // A line updated in place would otherwise stand at its last page as if still running.
    if (output().terminal() && transfers(settings_.command))
        output().progress(row(),
                          withValues(translate("vantrel::flash", "%1/%2 stron, %3"),
                                     {std::to_string(updateJob().pagesDone()),
                                      std::to_string(pageCount(settings_)), exitText(code)}));
}

} // namespace vantrel::flash
