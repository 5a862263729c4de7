// One controller command on its port: the shared runner, timing the command and writing its JSON
// line when the program was asked for one.
#pragma once

#include "CommandJob.h"
#include "PortRunner.h"

#include <QElapsedTimer>

namespace vantrel::cli {

class CommandRunner : public runner::PortRunner {
    Q_OBJECT
public:
    // `label` is the port as given on the command line, for the JSON line.
    CommandRunner(const QString& port, std::string label, std::size_t row,
                  const CliOptions& options, runner::ConsoleOutput& output,
                  QObject* parent = nullptr);

private:
    void started() override;
    void ending(ExitCode code) override;

    std::string label_;
    CliCommand command_;
    bool json_;
    QElapsedTimer clock_;
};

} // namespace vantrel::cli
