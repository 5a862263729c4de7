// The one error type of the port component: every failure to open, re-clock or write a port.
#pragma once

#include <QString>
#include <stdexcept>

namespace vantrel::serial {

class PortError : public std::runtime_error {
public:
    explicit PortError(const QString& text) : std::runtime_error(text.toStdString()) {}

    QString text() const { return QString::fromUtf8(what()); }
};

} // namespace vantrel::serial
