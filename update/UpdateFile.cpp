/*
 * Reads an update file from disk, decides whether it can be sent, and lays it out in the flash
 * image. The caller reads with readUpdateFile up to readLimit, then passes the result to
 * placeGraphics or placeFirmware, which give back either a refusal text or the range of pages to
 * send. FileRead carries the bytes, the length the system reported, whether the end was reached,
 * and an error text that is empty on success. Graphics of any length but zero are accepted and cut
 * to fit, while firmware must match its exact size and hold a plausible size field.
 */
#include "UpdateFile.h"

#include "Translate.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <sys/stat.h>
#include <sys/types.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vantrel {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string notRegular() {
    return translate("vantrel::update", "to nie jest zwykły plik");
}

#ifdef _WIN32

// Checks the type on the open handle, so the file examined is the one that will be read. A failure
// is told by a non-empty out.error together with a null File.
File openRegular(const std::filesystem::path& name, FileRead& out) {
    File file(_wfopen(name.c_str(), L"rb"), &std::fclose);
    struct _stat64 info {};
    if (!file)
        out.error = std::generic_category().message(errno);
    else if (_fstat64(_fileno(file.get()), &info) != 0)
        out.error = std::generic_category().message(errno);
    else if ((info.st_mode & _S_IFMT) != _S_IFREG)
        out.error = notRegular();
    else
        out.length = std::uint64_t(info.st_size);
    // When an error was set, the open file stays in the local variable, which closes it on return.
    return out.error.empty() ? std::move(file) : File(nullptr, &std::fclose);
}

#else

// Opened without waiting, so a FIFO with no writer cannot hold the program up, and checked on the
// handle, so what is read is what was checked.
File openRegular(const std::filesystem::path& name, FileRead& out) {
    // O_CLOEXEC keeps the handle from being inherited by programs this one starts.
    const int handle = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    // fstat runs only on a valid handle, so errno belongs to whichever of the two calls failed.
    if (handle < 0 || ::fstat(handle, &info) != 0)
        out.error = std::generic_category().message(errno);
    else if (!S_ISREG(info.st_mode))
        out.error = notRegular();
    else
        out.length = std::uint64_t(info.st_size);
    File file(out.error.empty() ? ::fdopen(handle, "rb") : nullptr, &std::fclose);
    if (!file && out.error.empty())
        out.error = std::generic_category().message(errno);
    // fdopen takes over the handle only when it succeeds; otherwise it must be closed here or it
    // would leak.
    if (!file && handle >= 0)
        ::close(handle);
    return file;
}

#endif

bool endsWithBin(const std::string& name) {
    if (name.size() < 4)
        return false;
    std::string tail = name.substr(name.size() - 4);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of non-ASCII names can be.
    std::ranges::transform(tail, tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".bin";
}

} // namespace

// Reads at most limit bytes. A longer file is not an error: it comes back cut, with complete
// false.
FileRead readUpdateFile(const std::filesystem::path& name, std::size_t limit) {
    FileRead out;
    const File file = openRegular(name, out);
    if (!file)
        return out;
    out.bytes.resize(limit);
    const std::size_t got = std::fread(out.bytes.data(), 1, limit, file.get());
    if (std::ferror(file.get())) {
        // errno may be 0 even though the stream failed, and its message would then describe a
        // success; EIO stands in for it.
        out.error = std::generic_category().message(errno ? errno : EIO);
        out.bytes.clear();
        return out;
    }
    out.bytes.resize(got);
    // A full buffer leaves open whether the file ended exactly there, so one more byte is tried:
    // at a limit of 100, a file of 100 bytes is complete and one of 101 is not.
    out.complete = got < limit || std::fgetc(file.get()) == EOF;
    return out;
}

std::string unreadableFileText(const std::string& name, const std::string& reason) {
    return withValues(translate("vantrel::update", "Nie można odczytać pliku %1: %2"),
                      {name, reason});
}

std::size_t readLimit(UpdateKind kind) {
    // The extra byte for firmware lets a file that is too long show up as a wrong size, while
    // graphics beyond the limit are cut anyway.
    return kind == UpdateKind::Graphics ? cFileFlashSize : cFirmwareFileSize + 1;
}

// Remarks that do not block the sending; an empty list means there is nothing to tell.
std::vector<std::string> graphicsNotes(const std::string& name, const FileRead& file) {
    std::vector<std::string> notes;
    // For a file 10 bytes over the capacity, the note names the range from the capacity to length
    // - 1 and a count of 10.
    if (file.length > cFileFlashSize)
        notes.push_back(withValues(
            translate("vantrel::update", "Plik %1 ma %2 B, a pamięć grafiki mieści %3 B: bajty od "
                                         "%3 do %4 (%5 B) nie zostaną wysłane."),
            {name, std::to_string(file.length), std::to_string(cFileFlashSize),
             std::to_string(file.length - 1), std::to_string(file.length - cFileFlashSize)}));
    if (endsWithBin(name))
        notes.push_back(withValues(translate("vantrel::update",
                                             "Plik %1 ma rozszerzenie .BIN, jak firmware CPU: "
                                             "zostanie wysłany jako dane graficzne."),
                                   {name}));
    return notes;
}

// Gives nothing for a size of zero or above the maximum, which also makes it the validity check
// for the size field. The division drops the remainder: 1000 bytes give 3 before the leading pages
// are added.
std::optional<std::uint32_t> firmwareLastPage(std::uint32_t size) {
    if (size == 0 || size > cFirmwareMaxDataSize)
        return std::nullopt;
    return std::uint32_t(size / cFlashPageData) + cFirmwarePagesBeforeData;
}

namespace {

sflashrecord descriptorOf(const FileRead& file) {
    sflashrecord read;
    // Copied out because the byte buffer promises no alignment for the struct. The file's length
    // must be checked before this is called.
    std::memcpy(&read, file.bytes.data(), sizeof read);
    return read;
}

// The file's whole length: what was read, or, for a read cut at its limit, what the system gives.
std::uint64_t lengthOf(const FileRead& file) {
    return file.complete ? file.bytes.size() : file.length;
}

std::optional<Refusal> firmwareRefusal(const std::string& name, const FileRead& file) {
    // The length is tested first, since the descriptor is read from the bytes only once they are
    // known to be all there.
    if (!file.complete || file.bytes.size() != cFirmwareFileSize)
        return Refusal{withValues(
            translate("vantrel::update", "Wybrano zły plik do upgreadu CPU: plik %1 ma %2 B, a "
                                         "plik firmware musi mieć dokładnie %3 B. Nic nie "
                                         "zostało wysłane."),
            {name, std::to_string(lengthOf(file)), std::to_string(cFirmwareFileSize)})};
    const std::uint32_t size = descriptorOf(file).size;
    if (!firmwareLastPage(size))
        return Refusal{withValues(
            translate("vantrel::update", "Wybrano zły plik do upgreadu CPU: pole rozmiaru w "
                                         "nagłówku pliku %1 podaje %2 B firmware, a plik "
                                         "mieści od 1 do %3 B. Nic nie zostało wysłane."),
            {name, std::to_string(size), std::to_string(cFirmwareMaxDataSize)})};
    return std::nullopt;
}

} // namespace

std::optional<Refusal> updateFileRefusal(UpdateKind kind, const std::string& name,
                                         const FileRead& file) {
    if (kind == UpdateKind::Firmware)
        return firmwareRefusal(name, file);
    if (lengthOf(file) == 0)
        return Refusal{
            withValues(translate("vantrel::update", "Plik %1 jest pusty (0 B): nie ma w nim danych "
                                                    "graficznych. Nic nie zostało wysłane."),
                       {name})};
    return std::nullopt;
}

Placement placeGraphics(const std::string& name, const FileRead& file, FlashImage& image) {
    // A refusal returns before the image is touched, so its earlier contents survive.
    if (auto refused = updateFileRefusal(UpdateKind::Graphics, name, file))
        return std::move(*refused);
    // Zeroing first leaves zeros after a file shorter than the image.
    image.fill(0);
    std::copy_n(file.bytes.begin(), std::min(file.bytes.size(), image.size()), image.begin());
    // The range is the same for every file, so a short one also sends the zeros that follow it.
    return PageRange{0, cGraphicsLastPage};
}

Placement placeFirmware(const std::string& name, const FileRead& file, FlashImage& image,
                        sflashrecord& descriptor) {
    if (auto refused = updateFileRefusal(UpdateKind::Firmware, name, file))
        return std::move(*refused);
    const sflashrecord read = descriptorOf(file);
    // Holds a value here, because a size that gives none was refused above.
    const std::optional<std::uint32_t> last = firmwareLastPage(read.size);
    // Handed out only after the file was accepted; on a refusal the caller's descriptor stays as
    // it was.
    descriptor = read;
    image.fill(0);
    // The whole file goes in, descriptor included, starting at the firmware's offset in the image.
    std::copy(file.bytes.begin(), file.bytes.end(),
              image.begin() + std::ptrdiff_t(cFirmwareOffset));
    return PageRange{cFirmwareFirstPage, *last};
}

} // namespace vantrel
