// The line --json gives for one port and command: an object other programs read back.
#pragma once

#include "CliOptions.h"
#include "CommandJob.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::cli {

// {"port", "command", the answer's fields by name, "ok", "exit", "milliseconds"} on one line,
// ending in a newline; every text escaped as JSON wants it.
std::string jsonLine(const std::string& port, CliCommand command,
                     const std::vector<AnswerField>& fields, ExitCode code,
                     std::int64_t milliseconds);

} // namespace vantrel::cli
