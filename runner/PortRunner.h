// One controller's job on its port: hands it the bytes read and the time that passes, writes what
// it decides. Every port of a run has its own runner, all in one event loop. A program adds what
// it shows besides the job's notes (an update's progress) in a runner of its own.
#pragma once

#include "Job.h"
#include "ProgressBoard.h"
#include "SerialPort.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

namespace vantrel::runner {

// Progress to stdout; notes with it on a terminal, else to stderr so that stdout stays progress,
// unless the notes are what the program answers (`notesAreResults`): then they go to stdout too.
class ConsoleOutput {
public:
    ConsoleOutput(std::vector<std::string> labels, bool terminal, bool notesAreResults = false)
        : board_(std::move(labels), terminal), terminal_(terminal),
          notesAreResults_(notesAreResults) {}
    bool terminal() const { return terminal_; }
    void progress(std::size_t row, const std::string& text);
    void note(std::size_t row, const std::string& text);
    void close();

private:
    ProgressBoard board_;
    bool terminal_;
    bool notesAreResults_;
};

class PortRunner : public QObject {
    Q_OBJECT
public:
    // `port` is the system's name of the port; the line starts at `speed`.
    PortRunner(const QString& port, std::size_t row, std::uint32_t speed, std::unique_ptr<Job> job,
               ConsoleOutput& output, QObject* parent = nullptr);

    // Opens the port and starts the job; a port that cannot be opened ends it at once.
    void begin();
    void interrupt();
    std::optional<ExitCode> result() const { return result_; }

signals:
    void finished();

protected:
    // The port is open and the job is about to start.
    virtual void started() {}
    // A step of the job was carried out, and the job goes on or ends with it.
    virtual void stepTaken(const JobStep& /*step*/) {}
    // The job ended with `code`; the port is still open.
    virtual void ending(ExitCode /*code*/) {}

    ConsoleOutput& output() { return output_; }
    const Job& job() const { return *job_; }
    std::size_t row() const { return row_; }

private:
    void apply(const JobStep& step);
    bool carryOut(const JobStep& step);
    void readAnswers();
    void wake();
    void schedule();
    void end(ExitCode code);

    QString argument_;
    std::size_t row_;
    std::uint32_t speed_;
    ConsoleOutput& output_;
    serial::SerialPort port_;
    // When the job has something to do without an event from the port: the deadline of an answer,
    // the rest of a frame, the search's pause.
    QTimer wake_;
    std::unique_ptr<Job> job_;
    std::optional<ExitCode> result_;
};

// Two names of one device (a link and its target, a list name and its /dev path) would give one
// line two jobs: the sentence that says which, or nothing.
std::optional<std::string> deviceNamedTwice(const std::vector<std::string>& ports);

// Begins every runner in the event loop of the application, hands each the first Ctrl-C, and
// returns once all have ended: the code of each, in order (Interrupted for one that did not end).
std::vector<ExitCode> runAll(const std::vector<PortRunner*>& runners);

// A refused command line on stderr, with the hint to --help; returns the usage exit code.
int usageError(const char* program, const std::string& message);

} // namespace vantrel::runner
