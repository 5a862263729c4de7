// vantrel-decode's work: lines of hex in, one described frame a line out.
#pragma once

#include "Describe.h"
#include "FrameScan.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

namespace vantrel::decode {

// Reads a stream of text lines as one stream of bytes (a frame may run over several lines, as in
// Demo's 32-byte lines) and writes a line for each frame found, in its direction where the line
// it starts on shows one, and a line for each run of bytes between frames.
class LogDecoder {
public:
    // One line, without its '\n'. What it writes is appended to `out`.
    void line(std::string_view text, std::string& out);
    // The input has ended: what is left is told too (a cut frame).
    void finish(std::string& out);

    // A frame failed its checksum (a cut frame cannot pass it).
    bool checksumFailed() const { return checksumFailed_; }

private:
    void drain(std::string& out);
    void tellStray(std::string& out);
    FrameDirection directionAt(std::size_t offset);

    FrameScanner scanner_;
    Bytes lineBytes_;
    std::size_t fed_ = 0;
    // The lines whose bytes are not all handed out yet: where each starts, what it shows.
    std::deque<std::pair<std::size_t, FrameDirection>> lines_;
    // Stray bytes between frames gather until a frame (or the end) comes.
    Bytes stray_;
    std::size_t strayCount_ = 0;
    bool checksumFailed_ = false;
};

} // namespace vantrel::decode
