#include "RegularFile.h"

#include <QFileInfo>

namespace vantrel {

// Windows keeps no FIFOs among files and opens a device only by its own names: a look at the
// path before the open serves.
OpenedFile openRegularFile(const QString& path, FileUse use) {
    OpenedFile opened;
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        opened.notRegular = true;
        return opened;
    }
    QIODevice::OpenMode mode = QIODevice::ReadOnly | QIODevice::Unbuffered;
    if (use == FileUse::Replace)
        mode = QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered;
    else if (use == FileUse::Append)
        mode = QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered;
    auto file = std::make_unique<QFile>(path);
    if (file->open(mode))
        opened.file = std::move(file);
    else
        opened.systemError = file->errorString();
    return opened;
}

} // namespace vantrel
