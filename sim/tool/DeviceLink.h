// A fixed name for the simulator's terminal, for programs and scripts told one path: made only
// where it takes nothing of anyone else's, and removed only while it is still ours.
#pragma once

#include <string>

namespace vantrel::sim {

class DeviceLink {
public:
    // Makes `path` a symbolic link to `terminal`. A path that does not exist is taken, and so is
    // a link to this terminal or one left behind by a simulator that has ended (its terminal is
    // gone); anything else is refused with std::runtime_error, and left as it was.
    DeviceLink(std::string path, std::string terminal);
    // Removes the link if it still points at the terminal; a path someone has put something
    // else at since is theirs.
    ~DeviceLink();
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

private:
    std::string path_;
    std::string terminal_;
};

} // namespace vantrel::sim
