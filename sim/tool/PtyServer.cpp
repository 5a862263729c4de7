#include "PtyServer.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace vantrel::sim {

namespace {

[[noreturn]] void fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

std::uint32_t baudOf(speed_t code) {
    switch (code) {
    case B1200:
        return 1200;
    case B2400:
        return 2400;
    case B4800:
        return 4800;
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    case B57600:
        return 57600;
    case B115200:
        return 115200;
    case B230400:
        return 230400;
    default:
        return 0;
    }
}

timespec untilDeadline(LineClock::duration left) {
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    return timespec{static_cast<time_t>(nanos / 1'000'000'000),
                    static_cast<long>(nanos % 1'000'000'000)};
}

} // namespace

PtyServer::PtyServer(const SimOptions& options, std::ostream& log)
    : options_(options), log_(log), model_(loggedModel(options.model)),
      receiveLine_(options.pacing), sendLine_(options.pacing) {

    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0)
        fail("posix_openpt");
    if (grantpt(master_) != 0 || unlockpt(master_) != 0)
        fail("unlockpt");
    devicePath_ = ptsname(master_);
    // Raw before the first byte: a cooked line discipline would echo frames back and eat CRs.
    termios tio{};
    if (tcgetattr(master_, &tio) != 0)
        fail("tcgetattr");
    cfmakeraw(&tio);
    cfsetspeed(&tio, B9600);
    if (tcsetattr(master_, TCSANOW, &tio) != 0)
        fail("tcsetattr");
    // Holding the far end open keeps the master readable (no EIO) while no program has it open,
    // and keeps the settings between programs.
    heldSlave_ = open(devicePath_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (heldSlave_ < 0)
        fail("open pseudo-terminal");
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    // The default 50 us timer slack would blur byte deadlines at 115200 bit/s (87 us a byte).
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

ModelOptions PtyServer::loggedModel(ModelOptions options) {
    options.onFrame = [this](const HandledFrame& frame) { logFrame(frame); };
    return options;
}

PtyServer::~PtyServer() {
    closeLine();
}

void PtyServer::closeLine() {
    if (heldSlave_ >= 0)
        close(heldSlave_);
    if (master_ >= 0)
        close(master_);
    heldSlave_ = master_ = -1;
}

void PtyServer::serve(const volatile std::sig_atomic_t& stop, const sigset_t& waitMask) {
    while (stop == 0) {
        transmit(LineClock::now());
        if (model_.lineClosed() && sendLine_.idle() && unwritten_.empty()) {
            awaitPickUp(stop);
            log_ << "-- line closed" << std::endl;
            closeLine();
            return;
        }
        pollfd fd{master_, static_cast<short>(POLLIN | (unwritten_.empty() ? 0 : POLLOUT)), 0};
        const auto next = sendLine_.nextDue();
        timespec timeout{};
        if (next)
            timeout = untilDeadline(std::max(*next - LineClock::now(), LineClock::duration{}));
        const int ready = ppoll(&fd, 1, next ? &timeout : nullptr, &waitMask);
        if (ready < 0 && errno != EINTR)
            fail("ppoll");
        if (ready > 0 && (fd.revents & POLLIN))
            receive(LineClock::now());
    }
}

// Byte by byte, so each answer is timed from the end of its own request.
void PtyServer::receive(LineClock::time_point now) {
    std::uint8_t buffer[4096];
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0 || model_.lineClosed())
        return;
    // At another speed than the controller's the UART would make garbage of every byte.
    if (options_.strictSpeed && pcSpeed() != model_.lineSpeed())
        return;
    for (ssize_t i = 0; i < got; ++i) {
        const auto arrived = receiveLine_.arrive(now, model_.lineSpeed());
        auto emissions = model_.feed(std::span(buffer + i, 1));
        if (!emissions.empty())
            sendLine_.queue(std::move(emissions), arrived);
    }
}

void PtyServer::transmit(LineClock::time_point now) {
    const Bytes due = sendLine_.takeDue(now);
    unwritten_.insert(unwritten_.end(), due.begin(), due.end());
    if (unwritten_.empty() || master_ < 0)
        return;
    const ssize_t put = write(master_, unwritten_.data(), unwritten_.size());
    if (put > 0)
        unwritten_.erase(unwritten_.begin(), unwritten_.begin() + put);
}

// Closing the master hangs the terminal up, and a hangup throws away what the PC has not read
// yet; the last answer is meant to reach it before the adapter goes. Bytes written to the master
// reach the far end's queue a moment later, so first wait for them to show up there (unless the
// PC was quicker and has read them already), then for the PC to take them.
void PtyServer::awaitPickUp(const volatile std::sig_atomic_t& stop) const {
    auto waitingBytes = [this] {
        int waiting = 0;
        return ioctl(heldSlave_, FIONREAD, &waiting) == 0 ? waiting : 0;
    };
    auto waitFor = [&](auto done, std::chrono::milliseconds limit) {
        const auto giveUp = LineClock::now() + limit;
        while (stop == 0 && !done() && LineClock::now() < giveUp)
            usleep(1000);
    };
    waitFor([&] { return waitingBytes() > 0; }, std::chrono::milliseconds(200));
    waitFor([&] { return waitingBytes() == 0; }, std::chrono::milliseconds(2000));
}

std::uint32_t PtyServer::pcSpeed() const {
    termios tio{};
    if (tcgetattr(master_, &tio) != 0)
        return 0;
    return baudOf(cfgetospeed(&tio));
}

void PtyServer::logFrame(const HandledFrame& frame) {
    if (!options_.logFrames)
        return;
    log_ << "<< " << StrToHex(frame.request) << '\n';
    if (!frame.checksumOk)
        log_ << "-- bad checksum, not answered\n";
    else if (frame.answered)
        log_ << ">> " << StrToHex(frame.answer) << '\n';
    else
        log_ << "-- not answered\n";
    log_.flush();
}

} // namespace vantrel::sim
