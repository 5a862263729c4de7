/*
 * Joins the bytes of successive text lines into one stream, lets the scanner cut it into frames
 * and stray runs, and appends their descriptions to the caller's string. Offsets into that stream
 * tie a frame to the line it starts on. finish() comes last, as it writes out what is still held.
 */
#include "LogDecoder.h"

#include "Codec.h"
#include "HexLines.h"

#include <algorithm>

namespace vantrel::decode {

void LogDecoder::line(std::string_view text, std::string& out) {
    lineBytes_.clear();
    const FrameDirection direction = readHexLine(text, lineBytes_);
    if (lineBytes_.empty())
        return;
    lines_.emplace_back(fed_, direction);
    fed_ += lineBytes_.size();
    scanner_.feed(lineBytes_);
    drain(out);
}

void LogDecoder::finish(std::string& out) {
    scanner_.finish();
    drain(out);
    tellStray(out);
}

FrameDirection LogDecoder::directionAt(std::size_t offset) {
    // With lines starting at 0, 32 and 64, offset 40 drops the first and the second answers.
    // Dropped lines are gone, so offsets must not decrease between calls.
    while (lines_.size() > 1 && lines_[1].first <= offset)
        lines_.pop_front();
    return lines_.empty() ? FrameDirection::Unknown : lines_.front().second;
}

void LogDecoder::drain(std::string& out) {
    while (auto piece = scanner_.next()) {
        if (!piece->isFrame) {
            // Only the first cStrayShown bytes are kept, while strayCount_ counts them all; the
            // min keeps the unsigned subtraction from wrapping.
            const std::size_t room = cStrayShown - std::min(cStrayShown, stray_.size());
            stray_.insert(stray_.end(), piece->bytes.begin(),
                          piece->bytes.begin() +
                              static_cast<std::ptrdiff_t>(std::min(room, piece->bytes.size())));
            strayCount_ += piece->bytes.size();
            continue;
        }
        // The gathered strays precede this frame in the stream, so they are written first.
        tellStray(out);
        if (!appendFrameDescription(out, piece->bytes, directionAt(piece->offset)))
            checksumFailed_ = true;
        out.push_back('\n');
    }
}

void LogDecoder::tellStray(std::string& out) {
    if (strayCount_ == 0)
        return;
    appendStrayDescription(out, stray_, strayCount_);
    out.push_back('\n');
    stray_.clear();
    strayCount_ = 0;
}

} // namespace vantrel::decode
