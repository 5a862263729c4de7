#include "PtyServer.h"

#include "Describe.h"
#include "Translate.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>
#include <utility>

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

// A frame's line: its mark, its hex trace and, after a second blank, what it means.
std::string framedLine(std::string_view mark, const Bytes& frame, FrameDirection direction) {
    std::string line(mark);
    line += StrToHex(frame);
    line += ' ';
    appendFrameDescription(line, frame, direction);
    line += '\n';
    return line;
}

} // namespace

PtyServer::PtyServer(const SimOptions& options, LogOutput& log)
    : options_(options), log_(log), model_(loggedModel(options.model)),
      sendLine_(options.model.pacing) {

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
    options.onIgnored = [this](const IgnoredBytes& ignored) { logIgnored(ignored); };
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
        const auto now = LineClock::now();
        transmit(now);
        if (ignoredRun_ && now >= ignoredRunEnds_)
            tellIgnored();
        if (model_.lineClosed() && sendLine_.idle() && unwritten_.empty()) {
            awaitPickUp(stop);
            tellIgnored();
            log(translate("vantrel::sim", "-- linia zamknięta") + '\n');
            closeLine();
            return;
        }
        // The log's reader is waited for only alongside the line, never instead of it.
        pollfd fds[2] = {
            {master_, static_cast<short>(POLLIN | (unwritten_.empty() ? 0 : POLLOUT)), 0},
            {log_.fd(), POLLOUT, 0}};
        const nfds_t watched = log_.waiting() ? 2 : 1;
        auto next = sendLine_.nextDue();
        if (ignoredRun_)
            next = std::min(next.value_or(ignoredRunEnds_), ignoredRunEnds_);
        timespec timeout{};
        if (next)
            timeout = untilDeadline(std::max(*next - LineClock::now(), LineClock::duration{}));
        const int ready = ppoll(fds, watched, next ? &timeout : nullptr, &waitMask);
        if (ready < 0 && errno != EINTR)
            fail("ppoll");
        if (ready > 0 && (fds[0].revents & POLLIN))
            receive(LineClock::now());
        if (ready > 0 && watched == 2 && fds[1].revents != 0)
            log_.flush();
    }
    tellIgnored();
}

// The model times each frame from the moment it is read, so a whole read goes in at once.
void PtyServer::receive(LineClock::time_point now) {
    std::uint8_t buffer[4096];
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0)
        return;
    const auto bytes = std::span(buffer, static_cast<std::size_t>(got));
    for (Answer& answer : model_.receive(bytes, now, pcSpeed()))
        sendLine_.queue(std::move(answer));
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
    tellIgnored();
    std::string lines = framedLine("<< ", frame.request, FrameDirection::ToController);
    if (!frame.checksumOk)
        lines += translate("vantrel::sim", "-- zła suma kontrolna, bez odpowiedzi") + '\n';
    else if (frame.answered)
        lines += framedLine(">> ", frame.answer, FrameDirection::FromController);
    else
        lines += translate("vantrel::sim", "-- bez odpowiedzi") + '\n';
    log(lines);
}

// The model tells a run once for each read of the terminal, and a burst the PC wrote at once
// may take several reads; the pieces are gathered until the burst is over.
void PtyServer::logIgnored(const IgnoredBytes& ignored) {
    if (!options_.logFrames)
        return;
    if (ignoredRun_ && continuesRun(*ignoredRun_, ignored)) {
        ignoredRun_->count += ignored.count;
    } else {
        tellIgnored();
        ignoredRun_ = ignored;
    }
    ignoredRunEnds_ = LineClock::now() + cBurstPause;
}

void PtyServer::tellIgnored() {
    if (!ignoredRun_)
        return;
    const IgnoredBytes run = *std::exchange(ignoredRun_, std::nullopt);
    const std::string count = std::to_string(run.count);
    switch (run.why) {
    case IgnoredBytes::Why::Noise:
        log(withValues(translate("vantrel::sim", "-- odrzucony szum: %1 B"), {count}) + '\n');
        break;
    case IgnoredBytes::Why::Unfinished:
        log(withValues(
                translate("vantrel::sim", "-- odrzucona po przerwie niedokończona ramka: %1 B"),
                {count}) +
            '\n');
        break;
    case IgnoredBytes::Why::WrongSpeed:
        log(withValues(translate("vantrel::sim",
                                 "-- pominięte: %1 B; PC przy %2 bit/s, sterownik przy %3 bit/s"),
                       {count, std::to_string(run.pcBaud), std::to_string(run.lineBaud)}) +
            '\n');
        break;
    }
}

void PtyServer::log(const std::string& lines) {
    log_.write(lines);
}

} // namespace vantrel::sim
