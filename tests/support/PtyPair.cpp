/*
 * Opens a pseudo-terminal in raw mode and lets a test play the far end of the line on its master.
 * Both readers wait in waitReadable(), which runs Qt events between polls, so a program under test
 * in the same thread can answer; write() just sleeps between tries. The master descriptor is the
 * shared state: once closeMaster() has set it to -1, reads return what they have, writing any
 * bytes reports false and the baud rate is -1.
 */
#include "PtyPair.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace vantrel::test {

namespace {

// One poll slice: short enough that Qt's events (timers, the port's notifiers) keep flowing.
constexpr int sliceMs = 5;

// Reads errno, so it must run right after the failed call, before anything else can change it.
[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

} // namespace

PtyPair::PtyPair() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0)
        fail("posix_openpt");
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
        fail("grantpt/unlockpt");
    // The line discipline must pass every byte as it is, 0x0D and 0x1B included.
    termios tio{};
    if (::tcgetattr(master_, &tio) != 0)
        fail("tcgetattr");
    ::cfmakeraw(&tio);
    if (::tcsetattr(master_, TCSANOW, &tio) != 0)
        fail("tcsetattr");
    char name[128] = {};
    if (::ptsname_r(master_, name, sizeof name) != 0)
        fail("ptsname_r");
    slavePath_ = QString::fromLocal8Bit(name);
}

PtyPair::~PtyPair() {
    closeMaster();
}

bool PtyPair::write(const QByteArray& bytes) {
    qsizetype done = 0;
    QDeadlineTimer deadline(5000);
    while (master_ >= 0 && done < bytes.size() && !deadline.hasExpired()) {
        // The master does not block: a full buffer gives EAGAIN, and the loop tries again after a
        // millisecond until the bytes are gone or 5 s have passed.
        const ssize_t n = ::write(master_, bytes.constData() + done, bytes.size() - done);
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        else
            QThread::msleep(1);
    }
    return done == bytes.size();
}

QByteArray PtyPair::read(qsizetype count, int timeoutMs) {
    QByteArray got;
    QDeadlineTimer deadline(timeoutMs);
    while (got.size() < count && waitReadable(static_cast<int>(deadline.remainingTime()))) {
        char buf[4096];
        // Asking for no more than is still wanted leaves later bytes for the next read.
        const ssize_t n = ::read(master_, buf, std::min<qsizetype>(sizeof buf, count - got.size()));
        if (n <= 0)
            break;
        got.append(buf, n);
    }
    return got;
}

QByteArray PtyPair::readUntilQuiet(int quietMs, int timeoutMs) {
    QByteArray got;
    QDeadlineTimer deadline(timeoutMs);
    // Arriving bytes start the quiet period anew, but not past the deadline: with quietMs 50 and
    // 20 ms left it waits 20.
    while (!deadline.hasExpired() &&
           waitReadable(static_cast<int>(std::min<qint64>(quietMs, deadline.remainingTime())))) {
        char buf[4096];
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n <= 0)
            break;
        got.append(buf, n);
    }
    return got;
}

bool PtyPair::waitReadable(int timeoutMs) {
    QDeadlineTimer deadline(std::max(timeoutMs, 0));
    while (master_ >= 0) {
        pollfd pfd{master_, POLLIN, 0};
        // Polling before looking at the deadline lets a timeout of 0 still find bytes already
        // there.
        const int ready = ::poll(&pfd, 1, 0);
        if (ready > 0 && (pfd.revents & POLLIN))
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, sliceMs);
        // A master whose slave is closed polls as hung up at once: nap instead of spinning.
        if (ready > 0) {
            QThread::msleep(sliceMs);
        } else {
            // An event handler may have closed the master, so the descriptor is read again; poll
            // ignores -1 and just waits out the slice.
            pfd = {master_, POLLIN, 0};
            ::poll(&pfd, 1, sliceMs);
        }
    }
    return false;
}

void PtyPair::closeMaster() {
    // The exchange makes a second close, such as the destructor's, do nothing.
    if (master_ >= 0)
        ::close(std::exchange(master_, -1));
}

qint32 PtyPair::slaveBaudRate() const {
    // On Linux the master answers termios requests with the slave's settings.
    termios tio{};
    if (master_ < 0 || ::tcgetattr(master_, &tio) != 0)
        return -1;
    static constexpr std::pair<speed_t, qint32> table[] = {
        {B110, 110},     {B300, 300},     {B600, 600},       {B1200, 1200},
        {B2400, 2400},   {B4800, 4800},   {B9600, 9600},     {B19200, 19200},
        {B38400, 38400}, {B57600, 57600}, {B115200, 115200}, {B230400, 230400}};
    const speed_t speed = ::cfgetospeed(&tio);
    for (const auto& [code, baud] : table)
        if (code == speed)
            return baud;
    return -1;
}

} // namespace vantrel::test
