// The simulator's log, written so that it never holds up the controller: a reader that falls
// behind loses lines, and is told once how many, when it has caught up.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace vantrel::sim {

// What may wait for a slow reader before further lines are dropped.
inline constexpr std::size_t cLogBacklog = 64 * 1024;

class LogOutput {
public:
    // A pipe or socket at `fd` is written without blocking from now on (as it was at the end);
    // a file or terminal takes what it is given at once anyway.
    explicit LogOutput(int fd);
    ~LogOutput();
    LogOutput(const LogOutput&) = delete;
    LogOutput& operator=(const LogOutput&) = delete;

    // Whole lines, each ending in '\n'.
    void write(const std::string& lines);
    // Hands the reader what it has room for now.
    void flush();
    // Gives the reader up to `limit` to take what still waits (at exit).
    void drain(std::chrono::milliseconds limit);

    int fd() const { return fd_; }
    // Lines wait for the reader to make room.
    bool waiting() const { return !pending_.empty(); }

private:
    void noteDropped();

    int fd_;
    int restoreFlags_ = -1;
    std::string pending_;
    std::size_t droppedLines_ = 0;
    bool gone_ = false; // the reader has closed its end
};

} // namespace vantrel::sim
