// Asking a serial driver to pass received bytes on at once. A USB serial adapter holds a short
// answer until its latency timer runs out (16 ms by default on FTDI's), and an update waits for
// every page's answer before it sends the next, so each page would pay that wait. On Linux the
// driver is asked through the line's ASYNC_LOW_LATENCY flag (FTDI's driver then sets its timer to
// 1 ms); on Windows the timer is a setting of the adapter's driver, which a program cannot ask for.
#pragma once

#include <QString>
#include <QtGlobal>

namespace vantrel::serial {

struct LowLatencyAnswer {
    enum Kind {
        Granted,  // set now, or already set
        Refused,  // the driver does not take it (a pseudo-terminal, a plain UART driver)
        NotAsked, // the system has no such request
    } kind = NotAsked;
    int error = 0; // the system's error when refused
};

// Sets the flag on the open line `handle`, keeping its other settings.
LowLatencyAnswer askLowLatency(qintptr handle);

// Puts one line in the log the first time `device` refuses the request in this process; an
// adapter plugged in again or reopened does not repeat it. True when the line was written.
bool noteLowLatencyRefused(const QString& device, int error);

} // namespace vantrel::serial
