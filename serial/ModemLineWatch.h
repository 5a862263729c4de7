// Tells when a device's modem lines (CTS, DSR, ring, carrier detect) change, at no cost while they
// rest. On Linux a thread of its own sleeps in the driver until a line moves (TIOCMIWAIT); a
// device without such lines (a pseudo-terminal) is not watched at all. A device whose driver
// cannot be waited on, and other systems, are read every cPoll.
#pragma once

#include "LineSignals.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace vantrel::serial {

class ModemLineWatch : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds cPoll{50};

    // handle: the open device; read: the lines as they are now. Starts watching at once.
    ModemLineWatch(qintptr handle, std::function<ModemLines()> read, QObject* parent = nullptr);
    // Ends the watch; call it before the device is closed.
    ~ModemLineWatch() override;

    enum class Way { None, Driver, Poll };
    Way way() const { return way_; }

signals:
    // A line moved (it may have moved back since).
    void changed();

private:
    void waitInDriver();
    void startPolling();
    void poll();

    int fd_;
    std::function<ModemLines()> read_;
    Way way_ = Way::None;
    ModemLines last_;
    QTimer poll_;
    std::thread waiter_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> waiterDone_{false};
};

} // namespace vantrel::serial
