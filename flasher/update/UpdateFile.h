// The update files: a graphics image, or a CPU firmware that starts with its descriptor.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel {

// The largest graphics image the buffer takes.
inline constexpr std::size_t cFileFlashSize = 1048328;

#pragma pack(push, 1)

// The 4096-byte descriptor at the start of a firmware file.
struct sflashrecord {
    char info[64];
    std::int32_t size;
    char data[8];
    char version[8];
    char board[256];
    std::uint8_t key[256];
    std::uint8_t empty[3496];
    std::int32_t checksum;
};

#pragma pack(pop)

static_assert(sizeof(sflashrecord) == 4096);
static_assert(offsetof(sflashrecord, size) == 64);
static_assert(offsetof(sflashrecord, board) == 84);
static_assert(offsetof(sflashrecord, key) == 340);
static_assert(offsetof(sflashrecord, empty) == 596);
static_assert(offsetof(sflashrecord, checksum) == 4092);

} // namespace vantrel
