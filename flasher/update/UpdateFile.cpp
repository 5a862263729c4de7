/*
 * Reads an update file into memory and lays it out in the flash image, giving the range of pages
 * to send or a refusal text. readLimit gives the most bytes to read for each kind of file.
 * Firmware is checked for length and descriptor size before it is placed; graphics are placed
 * without a check.
 */
#include "UpdateFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <utility>

namespace vantrel {

FileRead readUpdateFile(const std::filesystem::path& name, std::size_t limit) {
    FileRead out;
#ifdef _WIN32
    std::FILE* opened = _wfopen(name.c_str(), L"rb");
#else
    std::FILE* opened = std::fopen(name.c_str(), "rb");
#endif
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(opened, &std::fclose);
    if (!file) {
        out.error = std::generic_category().message(errno);
        return out;
    }
    out.bytes.resize(limit);
    const std::size_t got = std::fread(out.bytes.data(), 1, limit, file.get());
    if (std::ferror(file.get())) {
        out.error = std::generic_category().message(errno ? errno : EIO);
        out.bytes.clear();
        return out;
    }
    out.bytes.resize(got);
    // A read that fills the limit may still have reached the end, so one more byte is tried to
    // tell.
    out.complete = got < limit || std::fgetc(file.get()) == EOF;
    out.length = got;
    // For a file cut off at the limit the file system gives the real length; if it cannot, the
    // count read stays.
    if (!out.complete) {
        std::error_code unknown;
        const std::uintmax_t size = std::filesystem::file_size(name, unknown);
        if (!unknown)
            out.length = size;
    }
    return out;
}

std::string unreadableFileText(const std::string& name, const std::string& reason) {
    return "Nie można odczytać pliku " + name + ": " + reason;
}

std::size_t readLimit(UpdateKind kind) {
    // The extra byte lets a firmware file that is too long show up as the wrong size.
    return kind == UpdateKind::Graphics ? cFileFlashSize : cFirmwareFileSize + 1;
}

Placement placeGraphics(std::span<const std::uint8_t> file, FlashImage& image) {
    // Clearing first leaves zeros behind a short file; bytes beyond the image are dropped.
    image.fill(0);
    std::copy_n(file.begin(), std::min(file.size(), image.size()), image.begin());
    return PageRange{0, cGraphicsLastPage};
}

std::optional<std::uint32_t> firmwareLastPage(std::int32_t size) {
    if (size <= 0 || size > cFirmwareMaxDataSize)
        return std::nullopt;
    // The division rounds down: a size below cFlashPageData gives cFirmwarePagesBeforeData itself,
    // and each full page of data adds one.
    return std::uint32_t(size / std::int32_t(cFlashPageData) + cFirmwarePagesBeforeData);
}

namespace {

sflashrecord descriptorOf(const FileRead& file) {
    sflashrecord read;
    std::memcpy(&read, file.bytes.data(), sizeof read);
    return read;
}

} // namespace

std::optional<Refusal> firmwareRefusal(const FileRead& file) {
    // The length is checked before descriptorOf, which copies a whole descriptor without looking
    // at how many bytes there are.
    if (!file.complete || file.bytes.size() != cFirmwareFileSize) {
        const std::uintmax_t length = file.complete ? file.bytes.size() : file.length;
        return Refusal{"Wybrano zły plik do upgreadu CPU: " + std::to_string(length) +
                       " bajtów, a plik firmware ma " + std::to_string(cFirmwareFileSize) + "."};
    }
    const std::int32_t size = descriptorOf(file).size;
    if (!firmwareLastPage(size))
        return Refusal{"Rozmiar firmware w pliku, " + std::to_string(size) +
                       " bajtów, jest spoza zakresu od 1 do " +
                       std::to_string(cFirmwareMaxDataSize) + ". Nic nie zostało wysłane."};
    return std::nullopt;
}

Placement placeFirmware(const FileRead& file, FlashImage& image, sflashrecord& descriptor) {
    // Refusing before the first write leaves image and descriptor as they were.
    if (auto refused = firmwareRefusal(file))
        return std::move(*refused);
    const sflashrecord read = descriptorOf(file);
    const std::optional<std::uint32_t> last = firmwareLastPage(read.size);
    descriptor = read;
    image.fill(0);
    std::copy(file.bytes.begin(), file.bytes.end(),
              image.begin() + std::ptrdiff_t(cFirmwareOffset));
    return PageRange{cFirmwareFirstPage, *last};
}

} // namespace vantrel
