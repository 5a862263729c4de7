#include "DeviceLink.h"

#include "Translate.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <unistd.h>
#include <utility>

namespace vantrel::sim {

namespace {

namespace fs = std::filesystem;

// Where `path` points, when it is a symbolic link.
std::optional<std::string> linkTarget(const std::string& path) {
    std::error_code error;
    const fs::path target = fs::read_symlink(path, error);
    if (error)
        return std::nullopt;
    return target.string();
}

bool isTerminal(const std::string& target) {
    return target.starts_with("/dev/pts/");
}

// A pseudo-terminal exists only while someone holds it: the link of one that is gone was left
// behind by a simulator that has ended.
bool exists(const std::string& target) {
    std::error_code error;
    return fs::exists(target, error) || error;
}

[[noreturn]] void refuse(const std::string& path, const std::string& why) {
    throw std::runtime_error(
        withValues(translate("vantrel::sim", "--link %1: %2; usuń go albo wybierz inną ścieżkę"),
                   {path, why}));
}

} // namespace

DeviceLink::DeviceLink(std::string path, std::string terminal)
    : path_(std::move(path)), terminal_(std::move(terminal)) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path_, error);
    if (fs::exists(status)) {
        const auto target = linkTarget(path_);
        if (!target)
            refuse(path_, translate("vantrel::sim", "istnieje i nie jest dowiązaniem"));
        if (*target != terminal_ && !isTerminal(*target))
            refuse(path_,
                   withValues(translate("vantrel::sim", "jest dowiązaniem do %1, nie do terminala"),
                              {*target}));
        if (*target != terminal_ && exists(*target))
            refuse(path_, withValues(translate("vantrel::sim",
                                               "jest dowiązaniem do %1, terminala w użyciu"),
                                     {*target}));
        if (unlink(path_.c_str()) != 0 && errno != ENOENT)
            refuse(path_, withValues(translate("vantrel::sim", "nie da się go zastąpić: %1"),
                                     {std::strerror(errno)}));
    }
    // Fails rather than replaces when another process took the path in the meantime.
    if (symlink(terminal_.c_str(), path_.c_str()) != 0)
        refuse(path_, withValues(translate("vantrel::sim", "nie da się go utworzyć: %1"),
                                 {std::strerror(errno)}));
}

DeviceLink::~DeviceLink() {
    if (linkTarget(path_) == terminal_)
        unlink(path_.c_str());
}

} // namespace vantrel::sim
