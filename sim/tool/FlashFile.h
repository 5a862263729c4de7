// The file the flash image goes to at exit, held open from the start: a path that cannot take
// it is refused before the run, and nothing that happens to the path meanwhile can lose it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vantrel::sim {

class FlashFile {
public:
    // Opens (or creates) `path` for writing, leaving what it holds until write(). Throws
    // std::runtime_error with the system's reason when it cannot.
    explicit FlashFile(const std::string& path);
    ~FlashFile();
    FlashFile(const FlashFile&) = delete;
    FlashFile& operator=(const FlashFile&) = delete;

    // Replaces the file's contents with `image`; false when the system refused.
    bool write(std::span<const std::uint8_t> image);

private:
    int fd_ = -1;
};

} // namespace vantrel::sim
