#include "FlashFile.h"

#include "Translate.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vantrel::sim {

namespace {

[[noreturn]] void refuse(const std::string& path, const std::string& why) {
    throw std::runtime_error(withValues(
        translate("vantrel::sim", "--flash-out %1: nie można zapisać: %2"), {path, why}));
}

} // namespace

FlashFile::FlashFile(std::string path) : path_(std::move(path)) {
    // Not followed: a link at the path is refused, not taken for what it points at.
    struct stat info {};
    if (::lstat(path_.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        refuse(path_, translate("vantrel::sim", "istnieje i nie jest zwykłym plikiem; usuń go albo "
                                                "wybierz inną ścieżkę"));
    temporary_ = path_ + ".XXXXXX";
    fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int error = errno;
        temporary_.clear();
        refuse(path_,
               withValues(translate("vantrel::sim", "jego folder nie przyjmuje nowego pliku: %1"),
                          {std::strerror(error)}));
    }
    // The mode a plain new file would get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0644 & ~mask);
}

FlashFile::~FlashFile() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

// Synced before the rename, since the image is the run's one result.
bool FlashFile::write(std::span<const std::uint8_t> image) {
    std::size_t done = 0;
    while (done < image.size()) {
        const ssize_t put = ::write(fd_, image.data() + done, image.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    if (::fsync(fd_) != 0 || ::close(std::exchange(fd_, -1)) != 0)
        return false;
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0)
        return false;
    temporary_.clear();
    return true;
}

} // namespace vantrel::sim
