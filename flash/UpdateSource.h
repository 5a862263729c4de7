// The update file checked and cut into pages before any port is opened: the same reading, rules
// and messages as the Flasher's tab, without its questions.
#pragma once

#include "PageTable.h"
#include "UpdateFile.h"

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace vantrel::flash {

struct PreparedUpdate {
    std::unique_ptr<tSendFlash> table; // one table for every port
    PageRange range;
    std::vector<std::string> notes; // what the user should know about the file, a line each
};

// `shownName` is the file as the user gave it, for the message about a file that cannot be read.
std::variant<PreparedUpdate, Refusal>
prepareUpdate(UpdateKind kind, const std::filesystem::path& file, const std::string& shownName);

} // namespace vantrel::flash
