#include "FlashFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel::sim {

FlashFile::FlashFile(const std::string& path) {
    fd_ = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        throw std::runtime_error("--flash-out " + path + ": cannot write: " + std::strerror(errno));
}

FlashFile::~FlashFile() {
    if (fd_ >= 0)
        close(fd_);
}

// Written over from the start and cut to the image's size, so a longer old file leaves no tail;
// synced, since the image is the run's one result. Devices (/dev/null) take it as a stream.
bool FlashFile::write(std::span<const std::uint8_t> image) {
    struct stat info {};
    const bool regular = fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
    if (regular && lseek(fd_, 0, SEEK_SET) != 0)
        return false;
    std::size_t done = 0;
    while (done < image.size()) {
        const ssize_t put = ::write(fd_, image.data() + done, image.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    if (!regular)
        return true;
    return ftruncate(fd_, static_cast<off_t>(image.size())) == 0 && fsync(fd_) == 0;
}

} // namespace vantrel::sim
