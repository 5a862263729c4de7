// Ctrl-C on Unix: SIGINT writes a byte to a socket pair whose other end the event loop watches.
#include "Interrupt.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace vantrel::runner {

namespace {

int signalPipe[2] = {-1, -1};

// The handler resets itself, so a second Ctrl-C ends the program at once.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

bool watchInterrupt(QObject* context, std::function<void()> onInterrupt) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return false;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [onInterrupt = std::move(onInterrupt)] {
                         char byte = 0;
                         [[maybe_unused]] const auto got = ::read(signalPipe[1], &byte, 1);
                         onInterrupt();
                     });
    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGINT, &action, nullptr) == 0;
}

} // namespace vantrel::runner
