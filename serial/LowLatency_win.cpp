// The low-latency request on Windows: there is none to make. The adapter's latency timer is a
// setting of its driver (for FTDI's, Device Manager, Port Settings, Advanced; see the README).
#include "LowLatency.h"

namespace vantrel::serial {

LowLatencyAnswer askLowLatency(qintptr) {
    return {LowLatencyAnswer::NotAsked, 0};
}

} // namespace vantrel::serial
