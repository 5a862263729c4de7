// The low-latency request on Linux: the line's ASYNC_LOW_LATENCY flag, which FTDI's driver turns
// into a latency timer of 1 ms. A pseudo-terminal or a plain UART driver refuses it.
#include "LowLatency.h"

#include <cerrno>
#include <linux/serial.h>
#include <sys/ioctl.h>

namespace vantrel::serial {

LowLatencyAnswer askLowLatency(qintptr handle) {
    const int fd = static_cast<int>(handle);
    serial_struct line{};
    if (::ioctl(fd, TIOCGSERIAL, &line) != 0)
        return {LowLatencyAnswer::Refused, errno};
    if (line.flags & ASYNC_LOW_LATENCY)
        return {LowLatencyAnswer::Granted, 0};
    line.flags |= ASYNC_LOW_LATENCY;
    if (::ioctl(fd, TIOCSSERIAL, &line) != 0)
        return {LowLatencyAnswer::Refused, errno};
    return {LowLatencyAnswer::Granted, 0};
}

} // namespace vantrel::serial
