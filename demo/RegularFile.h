// The files Demo reads and writes on the user's word: only a regular file, opened without
// waiting, so that a FIFO nobody serves, a device or a folder cannot hold the window up.
#pragma once

#include <QFile>
#include <QString>

#include <memory>

namespace vantrel {

enum class FileUse { Read, Replace, Append };

// Opened for reading or writing without Qt's buffer: what is read is what the file holds as each
// piece goes, and a write reaches the system at once, its failure told with the system's reason.
struct OpenedFile {
    std::unique_ptr<QFile> file; // nothing when it could not be opened or is no regular file
    bool notRegular = false;     // it opened, and was no regular file (then closed again)
    QString systemError;         // the system's reason when it could not be opened
};

// Opens `path` for `use`; the check is made on what was opened, so what is read or written is what
// was checked. Replace empties a regular file only once it is known to be one.
OpenedFile openRegularFile(const QString& path, FileUse use);

} // namespace vantrel
