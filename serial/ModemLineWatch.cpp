#include "ModemLineWatch.h"

#include <cerrno>

#ifdef Q_OS_LINUX
#include <csignal>
#include <pthread.h>
#include <sys/ioctl.h>
#endif

namespace vantrel::serial {

namespace {

#ifdef Q_OS_LINUX
// The signal that wakes the waiting thread to end it: handled by nothing and installed without
// restart, so the driver's wait returns EINTR.
int wakeSignal() {
    static const int installed = [] {
        const int signal = SIGRTMIN + 5;
        struct sigaction action {};
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        ::sigaction(signal, &action, nullptr);
        return signal;
    }();
    return installed;
}

bool hasModemLines(int fd) {
    int bits = 0;
    return ::ioctl(fd, TIOCMGET, &bits) == 0;
}
#endif

} // namespace

ModemLineWatch::ModemLineWatch(qintptr handle, std::function<ModemLines()> read, QObject* parent)
    : QObject(parent), fd_(static_cast<int>(handle)), read_(std::move(read)) {
    poll_.setInterval(cPoll);
    connect(&poll_, &QTimer::timeout, this, &ModemLineWatch::poll);
#ifdef Q_OS_LINUX
    if (!hasModemLines(fd_))
        return;
    way_ = Way::Driver;
    wakeSignal();
    waiter_ = std::thread([this] { waitInDriver(); });
#else
    startPolling();
#endif
}

ModemLineWatch::~ModemLineWatch() {
    if (!waiter_.joinable())
        return;
    stop_ = true;
#ifdef Q_OS_LINUX
    // The thread may be asleep in the driver, or just about to go there: wake it until it is out.
    while (!waiterDone_) {
        ::pthread_kill(waiter_.native_handle(), wakeSignal());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
#endif
    waiter_.join();
}

void ModemLineWatch::waitInDriver() {
#ifdef Q_OS_LINUX
    constexpr int lines = TIOCM_CTS | TIOCM_DSR | TIOCM_RNG | TIOCM_CD;
    while (!stop_) {
        if (::ioctl(fd_, TIOCMIWAIT, lines) == 0) {
            QMetaObject::invokeMethod(
                this, [this] { emit changed(); }, Qt::QueuedConnection);
            continue;
        }
        if (errno == EINTR)
            continue;
        // The driver cannot be waited on (or the device went away): read it now and then.
        QMetaObject::invokeMethod(this, &ModemLineWatch::startPolling, Qt::QueuedConnection);
        break;
    }
#endif
    waiterDone_ = true;
}

void ModemLineWatch::startPolling() {
    way_ = Way::Poll;
    last_ = read_();
    poll_.start();
}

void ModemLineWatch::poll() {
    const ModemLines now = read_();
    if (now == last_)
        return;
    last_ = now;
    emit changed();
}

} // namespace vantrel::serial
