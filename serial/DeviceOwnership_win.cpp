// A device's owner on Windows: the system opens a serial device for one program only, so the
// port's own open is the claim.
#include "DeviceOwnership.h"

namespace vantrel::serial {

bool DeviceOwnership::claim(const QString&) {
    return true;
}

void DeviceOwnership::release() {
    handle_ = -1;
}

} // namespace vantrel::serial
