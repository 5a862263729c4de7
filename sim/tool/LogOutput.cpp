#include "LogOutput.h"

#include "Translate.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel::sim {

LogOutput::LogOutput(int fd) : fd_(fd) {
    struct stat st {};
    if (fstat(fd_, &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)))
        return;
    // Only where a reader can hold writes up; a terminal shared with a shell is left as it is.
    const int flags = fcntl(fd_, F_GETFL);
    if (flags >= 0 && !(flags & O_NONBLOCK) && fcntl(fd_, F_SETFL, flags | O_NONBLOCK) == 0)
        restoreFlags_ = flags;
}

LogOutput::~LogOutput() {
    if (restoreFlags_ >= 0)
        fcntl(fd_, F_SETFL, restoreFlags_);
}

void LogOutput::write(const std::string& lines) {
    if (gone_)
        return;
    flush();
    if (pending_.size() + lines.size() > cLogBacklog) {
        droppedLines_ += static_cast<std::size_t>(std::ranges::count(lines, '\n'));
        return;
    }
    pending_ += lines;
    flush();
}

void LogOutput::flush() {
    while (!gone_ && !pending_.empty()) {
        const ssize_t put = ::write(fd_, pending_.data(), pending_.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            // A reader that went away (a script's `| head -1`) takes nothing more.
            gone_ = true;
            pending_.clear();
        }
        if (put <= 0)
            return;
        pending_.erase(0, static_cast<std::size_t>(put));
        if (pending_.empty())
            noteDropped();
    }
}

// Told once the lines that did get through are out, so the note stands where the gap is.
void LogOutput::noteDropped() {
    if (droppedLines_ == 0)
        return;
    pending_ = withValues(translate("vantrel::sim",
                                    "-- pominięte linie logu: %1; czytający log nie nadążał"),
                          {std::to_string(droppedLines_)}) +
               '\n';
    droppedLines_ = 0;
}

void LogOutput::drain(std::chrono::milliseconds limit) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    flush();
    while (!gone_ && waiting()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            giveUp - std::chrono::steady_clock::now());
        pollfd fd{fd_, POLLOUT, 0};
        if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0)
            return;
        flush();
    }
}

} // namespace vantrel::sim
