// One device, one owner: a port holds its device for as long as it is open, whatever name either
// program reached it by (a link, its target, a list name and its /dev path). The hold is the
// system's exclusive lock on the device itself, which binds every user, root included; the lock
// file and exclusive mode that QSerialPort sets stay in place for programs that only know those.
#pragma once

#include <QString>

namespace vantrel::serial {

class DeviceOwnership {
public:
    DeviceOwnership() = default;
    ~DeviceOwnership() { release(); }
    DeviceOwnership(const DeviceOwnership&) = delete;
    DeviceOwnership& operator=(const DeviceOwnership&) = delete;

    // Takes the device at `path` for this program before anything is done to its line. False
    // when another program holds it. A device that cannot be reached here counts as taken: the
    // open that follows reports why it cannot be opened.
    bool claim(const QString& path);
    // Harmless when nothing is held.
    void release();

private:
    int handle_ = -1;
};

} // namespace vantrel::serial
