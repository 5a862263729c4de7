/*
 * Drives jobs on serial ports from Qt's event loop. Bytes, timer ticks, Ctrl-C and port failures
 * go to the job, and the step it returns goes through apply(): notes first, then the line, then
 * the subclass's hook, then either the end or a new timer. result_ marks a runner as ended and
 * holds its exit code. runAll keeps the loop running until every runner has one.
 */
#include "PortRunner.h"

#include "Interrupt.h"
#include "PortName.h"
#include "Translate.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace vantrel::runner {

namespace {

void put(std::FILE* stream, const std::string& text) {
    if (text.empty())
        return;
    // Flushed on each call, so that a progress line without a newline shows at once and stdout
    // keeps its order with stderr.
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

Bytes toBytes(const QByteArray& data) {
    return Bytes(data.begin(), data.end());
}

} // namespace

void ConsoleOutput::progress(std::size_t row, const std::string& text) {
    put(stdout, board_.update(row, text));
}

void ConsoleOutput::note(std::size_t row, const std::string& text) {
    // On a terminal the board's text may hold the redrawn progress lines, so it must go to the
    // stream they are on.
    put(terminal_ || notesAreResults_ ? stdout : stderr, board_.note(row, text));
}

void ConsoleOutput::close() {
    put(stdout, board_.close());
}

PortRunner::PortRunner(const QString& port, std::size_t row, std::uint32_t speed,
                       std::unique_ptr<Job> job, ConsoleOutput& output, QObject* parent)
    : QObject(parent), argument_(port), row_(row), speed_(speed), output_(output),
      job_(std::move(job)) {
    wake_.setSingleShot(true);
    // Qt's default coarse timer may be off by about 5 percent, which is 50 ms in a second.
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &PortRunner::wake);
    connect(&port_, &serial::SerialPort::rxChar, this, &PortRunner::readAnswers);
    // The system says only what the last read met ("Input/output error"); the user is told
    // what it means.
    connect(&port_, &serial::SerialPort::portLost, this, [this](const QString& reason) {
        apply(job_->portFailed(withValues(translate("vantrel::runner", "urządzenie zniknęło (%1)"),
                                          {reason.toStdString()})));
    });
}

void PortRunner::begin() {
    const QString name = serial::portNameForArgument(argument_);
    try {
        port_.setPortName(name);
        port_.setBaudRate(qint32(speed_));
        port_.open();
    } catch (const serial::PortError& e) {
        // The port component's sentence names the port and gives the system's reason.
        output_.note(row_, e.text().toStdString());
        // The job was not started, but the runner still needs a code, or runAll would wait for it.
        end(ExitCode::Port);
        return;
    }
    started();
    apply(job_->start());
}

void PortRunner::interrupt() {
    if (!result_)
        apply(job_->interrupt());
}

void PortRunner::apply(const JobStep& step) {
    for (const std::string& line : step.notes)
        output_.note(row_, line);
    // After a failure carryOut() has already applied the step portFailed() gave, so nothing more
    // of this one may be acted on.
    if (!carryOut(step))
        return;
    stepTaken(step);
    if (step.finished)
        end(*step.finished);
    else
        schedule();
}

void PortRunner::schedule() {
    // The step's `await` and `wait` are not read here; the job's own nextWake() is asked again
    // after each step that does not end it.
    const auto at = job_->nextWake();
    if (!at) {
        wake_.stop();
        return;
    }
    // Rounded up so the timer is not set short of the due time: 4.3 ms becomes 5. A time already
    // past gives 0, the loop's next turn.
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(*at - Session::Clock::now()).count();
    wake_.start(int(std::max<decltype(wait)>(wait, 0)));
}

void PortRunner::wake() {
    if (!result_)
        apply(job_->timePassed(Session::Clock::now()));
}

// False when the port failed under the step; the job has been told and has ended.
bool PortRunner::carryOut(const JobStep& step) {
    try {
        if (step.baud)
            port_.setBaudRate(qint32(*step.baud));
        if (step.write)
            port_.write(QByteArray(reinterpret_cast<const char*>(step.write->data()),
                                   qsizetype(step.write->size())));
        return true;
    } catch (const serial::PortError& e) {
        apply(job_->portFailed(e.text().toStdString()));
        return false;
    }
}

void PortRunner::readAnswers() {
    const Bytes bytes = toBytes(port_.readAll());
    if (!result_)
        apply(job_->bytesArrived(bytes, Session::Clock::now()));
}

void PortRunner::end(ExitCode code) {
    if (result_)
        return;
    // Set before the hook and the signal: runAll looks for it on finished(), and a second end()
    // returns above, so the first code stays.
    result_ = code;
    ending(code);
    wake_.stop();
    port_.close();
    emit finished();
}

std::optional<std::string> deviceNamedTwice(const std::vector<std::string>& ports) {
    std::vector<std::optional<serial::DeviceIdentity>> devices;
    for (const std::string& port : ports) {
        const auto device = serial::deviceIdentity(QByteArray::fromStdString(port));
        for (std::size_t earlier = 0; device && earlier < devices.size(); ++earlier)
            if (devices[earlier] == device)
                return withValues(translate("vantrel::runner", "porty %1 i %2 to jedno urządzenie"),
                                  {ports[earlier], port});
        // A port without an identity is stored as empty, which keeps the indexes in step with
        // `ports`; it matches no other.
        devices.push_back(device);
    }
    return std::nullopt;
}

std::vector<ExitCode> runAll(const std::vector<PortRunner*>& runners) {
    const auto allDone = [&] {
        return std::ranges::all_of(runners,
                                   [](const PortRunner* r) { return r->result().has_value(); });
    };
    for (PortRunner* runner : runners)
        QObject::connect(runner, &PortRunner::finished, qApp, [&] {
            if (allDone())
                QCoreApplication::quit();
        });

    // Ctrl-C only wakes the event loop; each job decides how it ends.
    watchInterrupt(qApp, [&] {
        for (PortRunner* runner : runners)
            runner->interrupt();
    });

    // Begun from inside the loop: a port that cannot be opened finishes at once, and a quit()
    // before exec() would have no effect.
    QTimer::singleShot(0, qApp, [&] {
        for (PortRunner* runner : runners)
            runner->begin();
    });
    // With no runners allDone() is true from the start, and no finished() would ever come to quit
    // the loop.
    if (!allDone())
        QCoreApplication::exec();

    std::vector<ExitCode> codes;
    for (const PortRunner* runner : runners)
        codes.push_back(runner->result().value_or(ExitCode::Interrupted));
    return codes;
}

int usageError(const char* program, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n%s\n", program, message.c_str(),
                 translate("vantrel::runner", "Użyj --help, aby zobaczyć opcje.").c_str());
    return int(ExitCode::Usage);
}

} // namespace vantrel::runner
