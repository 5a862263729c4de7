// Ctrl-C on Windows: the console calls its handler on a thread of its own, which queues the call
// to the event loop's thread.
#include "Interrupt.h"

#include <QMetaObject>

#include <atomic>

#include <windows.h>

namespace vantrel::runner {

namespace {

QObject* interruptContext = nullptr; // lives as long as the program
std::function<void()> interruptCall;
std::atomic<bool> interrupted{false};

BOOL WINAPI onConsoleControl(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    // The second one goes on to the system's handler, which ends the program.
    if (interrupted.exchange(true))
        return FALSE;
    QMetaObject::invokeMethod(
        interruptContext, [] { interruptCall(); }, Qt::QueuedConnection);
    return TRUE;
}

} // namespace

bool watchInterrupt(QObject* context, std::function<void()> onInterrupt) {
    interruptContext = context;
    interruptCall = std::move(onInterrupt);
    return ::SetConsoleCtrlHandler(onConsoleControl, TRUE) != FALSE;
}

} // namespace vantrel::runner
