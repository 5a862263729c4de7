/*
 * Runs one PortJob over a serial port in the Qt event loop. Bytes read, elapsed time, an interrupt
 * and a port failure are handed to the job, and the JobStep it returns goes through apply(), which
 * prints the notes, changes the speed or writes, shows progress and then either ends the run or
 * sets the timer for the next wake. begin() comes first, since it opens the port the steps write
 * to. end() sets result_ once; wake(), interrupt() and readAnswers() test it before they call the
 * job.
 */
#include "PortRunner.h"

#include "PortName.h"
#include "Translate.h"

#include <algorithm>
#include <cstdio>

namespace vantrel::flash {

namespace {

// Lines printed to a file come once a second; a terminal's line may change ten times as often.
constexpr std::chrono::seconds cPlainProgressPeriod{1};

void put(std::FILE* stream, const std::string& text) {
    if (text.empty())
        return;
    // Flushed at once, because a progress line may have no newline yet and a redirected stdout is
    // buffered in blocks.
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

Bytes toBytes(const QByteArray& data) {
    return Bytes(data.begin(), data.end());
}

bool transfers(ToolCommand command) {
    return command == ToolCommand::Graphics || command == ToolCommand::Firmware;
}

// Known before the transfer starts, so a job that ends early still shows all it had to do.
std::uint32_t pageCount(const JobSettings& settings) {
    // Both ends count: pages 3 to 10 give 10 - 3 + 1 = 8. A range of 0 to 0 still gives 1, so
    // callers check transfers() first.
    return settings.range.last - settings.range.first + 1;
}

} // namespace

void ConsoleOutput::progress(std::size_t row, const std::string& text) {
    put(stdout, board_.update(row, text));
}

void ConsoleOutput::note(std::size_t row, const std::string& text) {
    put(terminal_ ? stdout : stderr, board_.note(row, text));
}

void ConsoleOutput::close() {
    put(stdout, board_.close());
}

PortRunner::PortRunner(const QString& port, std::size_t row, const JobSettings& settings,
                       const tSendFlash* table, ConsoleOutput& output, QObject* parent)
    : QObject(parent), argument_(port), row_(row), settings_(settings), output_(output),
      job_(settings, table) {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &PortRunner::wake);
    connect(&port_, &serial::SerialPort::rxChar, this, &PortRunner::readAnswers);
    connect(&port_, &serial::SerialPort::portLost, this,
            [this](const QString& reason) { apply(job_.portFailed(reason.toStdString())); });
}

void PortRunner::begin() {
    const QString name = serial::portNameForArgument(argument_);
    try {
        port_.setPortName(name);
        port_.setBaudRate(qint32(settings_.speed));
        port_.open();
    } catch (const serial::PortError& e) {
        // The port component's sentence names the port and gives the system's reason.
        output_.note(row_, e.text().toStdString());
        // finished() is emitted from inside begin() here, so a listener has to be connected before
        // the call.
        end(ExitCode::Port);
        return;
    }
    if (transfers(settings_.command)) {
        const auto period = output_.terminal() ? TransferProgress::Clock::duration(cProgressPeriod)
                                               : cPlainProgressPeriod;
        progress_.start(TransferProgress::Clock::now(), pageCount(settings_), period);
    }
    apply(job_.start());
}

void PortRunner::interrupt() {
    if (!result_)
        apply(job_.interrupt());
}

void PortRunner::apply(const JobStep& step) {
    for (const std::string& line : step.notes)
        output_.note(row_, line);
    // When a write or speed change fails, carryOut() has already run a nested apply() for the
    // failure. Going on with the old step would set the timer again for a job that is over.
    if (!carryOut(step))
        return;
    if (step.pageConfirmed)
        showProgress();
    if (step.finished)
        end(*step.finished);
    else
        schedule();
}

void PortRunner::schedule() {
    const auto at = job_.nextWake();
    if (!at) {
        wake_.stop();
        return;
    }
    // Rounded up so that the timer does not fire before the deadline: 0.4 ms left becomes 1 ms,
    // not 0. A deadline already past gives a negative wait, raised to 0 below, which fires on the
    // next pass of the event loop.
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(*at - Session::Clock::now()).count();
    wake_.start(int(std::max<decltype(wait)>(wait, 0)));
}

void PortRunner::wake() {
    if (!result_)
        apply(job_.timePassed(Session::Clock::now()));
}

// False when the port failed under the step; the job has been told and has ended.
bool PortRunner::carryOut(const JobStep& step) {
    try {
        // The speed changes before the write, so bytes of the same step go out at the new speed.
        if (step.baud)
            port_.setBaudRate(qint32(*step.baud));
        if (step.write)
            port_.write(QByteArray(reinterpret_cast<const char*>(step.write->data()),
                                   qsizetype(step.write->size())));
        return true;
    } catch (const serial::PortError& e) {
        apply(job_.portFailed(e.text().toStdString()));
        return false;
    }
}

void PortRunner::showProgress() {
    if (const auto text = progress_.update(TransferProgress::Clock::now(), job_.pagesDone()))
        output_.progress(row_, *text);
}

void PortRunner::readAnswers() {
    const Bytes bytes = toBytes(port_.readAll());
    if (!result_)
        apply(job_.bytesArrived(bytes, Session::Clock::now()));
}

void PortRunner::end(ExitCode code) {
    if (result_)
        return;
    // Set before the output and the close, so that a call to end() which these steps bring about
    // returns at the check above.
    result_ = code;
    // A line updated in place would otherwise stand at its last page as if still running.
    if (output_.terminal() && transfers(settings_.command))
        output_.progress(row_, withValues(translate("vantrel::flash", "%1/%2 stron, %3"),
                                          {std::to_string(job_.pagesDone()),
                                           std::to_string(pageCount(settings_)), exitText(code)}));
    wake_.stop();
    port_.close();
    emit finished();
}

} // namespace vantrel::flash
