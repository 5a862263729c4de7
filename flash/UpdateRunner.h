// One controller's update on its port: the shared runner with the transfer's progress line.
#pragma once

#include "PortJob.h"
#include "PortRunner.h"
#include "TransferProgress.h"

namespace vantrel::flash {

class UpdateRunner : public runner::PortRunner {
    Q_OBJECT
public:
    UpdateRunner(const QString& port, std::size_t row, const JobSettings& settings,
                 const tSendFlash* table, runner::ConsoleOutput& output, QObject* parent = nullptr);

private:
    void started() override;
    void stepTaken(const JobStep& step) override;
    void ending(ExitCode code) override;
    void showProgress();
    const PortJob& updateJob();

    JobSettings settings_;
    TransferProgress progress_;
};

} // namespace vantrel::flash
