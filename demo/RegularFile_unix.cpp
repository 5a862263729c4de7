#include "RegularFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

QString systemText(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

} // namespace

OpenedFile openRegularFile(const QString& path, FileUse use) {
    int flags = O_CLOEXEC | O_NONBLOCK;
    // Read as it stands when each piece goes: no read-ahead hides a file cut short meanwhile.
    QIODevice::OpenMode mode = QIODevice::ReadOnly | QIODevice::Unbuffered;
    if (use == FileUse::Read) {
        flags |= O_RDONLY;
    } else {
        flags |= O_WRONLY | O_CREAT | (use == FileUse::Append ? O_APPEND : 0);
        // Each write goes to the system at once, and a failed one says why at once.
        mode = use == FileUse::Append
                   ? QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered
                   : QIODevice::WriteOnly | QIODevice::Unbuffered;
    }
    OpenedFile opened;
    const int handle = ::open(QFile::encodeName(path).constData(), flags, 0666);
    struct stat info {};
    if (handle < 0) {
        // A FIFO nobody reads refuses a writer that will not wait (ENXIO): it is no regular file
        // either way.
        const int error = errno;
        if (::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode))
            opened.notRegular = true;
        else
            opened.systemError = systemText(error);
    } else if (::fstat(handle, &info) != 0) {
        opened.systemError = systemText(errno);
    } else if (!S_ISREG(info.st_mode)) {
        opened.notRegular = true;
    } else if (use == FileUse::Replace && ::ftruncate(handle, 0) != 0) {
        opened.systemError = systemText(errno);
    } else {
        auto file = std::make_unique<QFile>(path);
        if (file->open(handle, mode, QFileDevice::AutoCloseHandle)) {
            opened.file = std::move(file);
            return opened;
        }
        opened.systemError = file->errorString();
    }
    if (handle >= 0)
        ::close(handle);
    return opened;
}

} // namespace vantrel
