// A device's owner on Linux and the other Unix systems: an exclusive lock on the device.
#include "DeviceOwnership.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vantrel::serial {

bool DeviceOwnership::claim(const QString& path) {
    release();
    // Non-blocking, so that neither a device waiting for its carrier nor a FIFO holds us up; the
    // handle only carries the lock and never touches the line's settings.
    const int handle =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return true;
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(handle);
        return !held;
    }
    handle_ = handle;
    return true;
}

void DeviceOwnership::release() {
    if (handle_ >= 0)
        ::close(handle_);
    handle_ = -1;
}

} // namespace vantrel::serial
