// The update files: a graphics image, or a CPU firmware that starts with its descriptor.
#pragma once

#include "Frames.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vantrel {

// The largest graphics image the buffer takes.
inline constexpr std::size_t cFileFlashSize = 1048328;

// A firmware file is exactly this long: its descriptor, then the firmware.
inline constexpr std::size_t cFirmwareFileSize = 196608;
inline constexpr std::size_t cFirmwareDescriptorSize = 4096;
// The firmware file lands at this buffer offset, so its first page is page 16.
inline constexpr std::size_t cFirmwareOffset = 4096;
inline constexpr std::uint32_t cFirmwareFirstPage = cFirmwareOffset / cFlashPageData;
// The descriptor's pages come before the firmware: its pages start this many pages further on.
inline constexpr std::uint32_t cFirmwarePagesBeforeData = 32;
// The most firmware bytes the file holds after its descriptor.
inline constexpr std::uint32_t cFirmwareMaxDataSize =
    std::uint32_t(cFirmwareFileSize - cFirmwareDescriptorSize);
inline constexpr std::uint32_t cGraphicsLastPage = cFlashPages - 1;

#pragma pack(push, 1)

// The 4096-byte descriptor at the start of a firmware file.
struct sflashrecord {
    char info[64];
    std::uint32_t size; // unsigned: a byte count, never below zero
    char data[8];
    char version[8];
    char board[256];
    std::uint8_t key[256];
    std::uint8_t empty[3496];
    std::int32_t checksum;
};

#pragma pack(pop)

static_assert(sizeof(sflashrecord) == cFirmwareDescriptorSize);
static_assert(offsetof(sflashrecord, size) == 64);
static_assert(offsetof(sflashrecord, board) == 84);
static_assert(offsetof(sflashrecord, key) == 340);
static_assert(offsetof(sflashrecord, empty) == 596);
static_assert(offsetof(sflashrecord, checksum) == 4092);

using FlashImage = std::array<std::uint8_t, cFileFlashSize>;

enum class UpdateKind { Graphics, Firmware };

// A file's bytes, at most the limit asked for, or why it could not be read.
struct FileRead {
    std::vector<std::uint8_t> bytes;
    bool complete = false;    // the file had no bytes beyond those read
    std::uint64_t length = 0; // the whole file's, also beyond the limit, as the system gives it
    std::string error;        // the system's reason; empty when the read succeeded
};

// Reads at most `limit` bytes, so a huge file costs no more memory than the buffer it fills.
// Only a regular file is read: a FIFO or a device is refused at once, without waiting on it.
FileRead readUpdateFile(const std::filesystem::path& name, std::size_t limit);

// What the user is told when a file cannot be read: its name and the system's reason.
std::string unreadableFileText(const std::string& name, const std::string& reason);

// The longest prefix of a file each kind looks at: a firmware file one byte past its size, so
// that a longer file is told from an exact one.
std::size_t readLimit(UpdateKind kind);

// Where a loaded file leaves the transfer: its pages, or why the file was refused.
struct PageRange {
    std::uint32_t first;
    std::uint32_t last;
};
struct Refusal {
    std::string text;
};
using Placement = std::variant<PageRange, Refusal>;

// Why a file cannot be sent as its kind, or nothing when it can: an empty graphics image (it would
// write zeros over the whole graphics memory), a firmware of the wrong length, or one whose header
// gives a size the file cannot hold. `name` is the file as the user gave it. Both programs ask
// this as soon as the file is chosen: before any question, before any port is opened.
std::optional<Refusal> updateFileRefusal(UpdateKind kind, const std::string& name,
                                         const FileRead& file);

// What the user is told before a file goes out as graphics, a line each: the bytes beyond the
// graphics memory, which are not sent, and a name that says firmware.
std::vector<std::string> graphicsNotes(const std::string& name, const FileRead& file);

// Puts a file into a zeroed buffer (and, for firmware, its descriptor into `descriptor`), so the
// same file always gives the same transfer. A file updateFileRefusal() refuses leaves both
// untouched.
Placement placeGraphics(const std::string& name, const FileRead& file, FlashImage& image);
Placement placeFirmware(const std::string& name, const FileRead& file, FlashImage& image,
                        sflashrecord& descriptor);

// The last page of a firmware transfer for a descriptor's size, or nothing when the size is not
// one the file can hold.
std::optional<std::uint32_t> firmwareLastPage(std::uint32_t size);

} // namespace vantrel
