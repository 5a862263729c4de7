// The file the flash image goes to at exit. The image is written to a new file beside it and
// renamed over it, so whatever stands at the path by then (a link someone planted, another name
// of someone's file) is replaced and never written through. A path that cannot take the image is
// refused before the run, while there is nothing to lose yet.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vantrel::sim {

class FlashFile {
public:
    // Refuses a path that exists and is not a regular file (a link, a FIFO, a device, a folder),
    // and makes the new file in its folder; throws std::runtime_error with the reason when
    // either fails.
    explicit FlashFile(std::string path);
    // Removes the new file unless write() has put it in place.
    ~FlashFile();
    FlashFile(const FlashFile&) = delete;
    FlashFile& operator=(const FlashFile&) = delete;

    // Puts `image` at the path; false (with errno set) when the system refused.
    bool write(std::span<const std::uint8_t> image);

private:
    std::string path_;
    std::string temporary_; // empty once renamed into place
    int fd_ = -1;
};

} // namespace vantrel::sim
