// One controller's job on its port: hands it the bytes read and the time that passes, writes what
// it decides. Every port of a run has its own runner, all in one event loop.
#pragma once

#include "PortJob.h"
#include "ProgressBoard.h"
#include "SerialPort.h"
#include "TransferProgress.h"

#include <QObject>
#include <QTimer>

#include <optional>

namespace vantrel::flash {

// Progress to stdout; notes with it on a terminal, else to stderr so that stdout stays progress.
class ConsoleOutput {
public:
    ConsoleOutput(std::vector<std::string> labels, bool terminal)
        : board_(std::move(labels), terminal), terminal_(terminal) {}
    bool terminal() const { return terminal_; }
    void progress(std::size_t row, const std::string& text);
    void note(std::size_t row, const std::string& text);
    void close();

private:
    ProgressBoard board_;
    bool terminal_;
};

class PortRunner : public QObject {
    Q_OBJECT
public:
    PortRunner(const QString& port, std::size_t row, const JobSettings& settings,
               const tSendFlash* table, ConsoleOutput& output, QObject* parent = nullptr);

    // Opens the port and starts the job; a port that cannot be opened ends it at once.
    void begin();
    void interrupt();
    std::optional<ExitCode> result() const { return result_; }

signals:
    void finished();

private:
    void apply(const JobStep& step);
    bool carryOut(const JobStep& step);
    void readAnswers();
    void wake();
    void schedule();
    void showProgress();
    void end(ExitCode code);

    QString argument_;
    std::size_t row_;
    JobSettings settings_;
    ConsoleOutput& output_;
    serial::SerialPort port_;
    // When the job has something to do without an event from the port: the deadline of an answer,
    // the rest of a frame, the search's pause.
    QTimer wake_;
    PortJob job_;
    TransferProgress progress_;
    std::optional<ExitCode> result_;
};

} // namespace vantrel::flash
