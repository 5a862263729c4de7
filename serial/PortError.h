// The one error type of the port component: every failure to open, re-clock or write a port.
#pragma once

#include <QString>
#include <stdexcept>
#include <utility>

namespace vantrel::serial {

// The system's own account of a failed call: its error code (errno on Linux, GetLastError on
// Windows) and the system's text for that code. Code 0 when no system call failed (a request on
// a closed port, a line that stalled); the text is then ours.
struct SystemError {
    int code = 0;
    QString text;

    friend bool operator==(const SystemError&, const SystemError&) = default;
};

class PortError : public std::runtime_error {
public:
    explicit PortError(const QString& text) : PortError(text, SystemError{0, text}) {}
    PortError(const QString& text, SystemError system)
        : std::runtime_error(text.toStdString()), system_(std::move(system)) {}

    // The program's sentence about the failure, naming the port.
    QString text() const { return QString::fromUtf8(what()); }
    // The system's code and words, for a program that shows them as they are.
    const SystemError& system() const { return system_; }

private:
    SystemError system_;
};

} // namespace vantrel::serial
