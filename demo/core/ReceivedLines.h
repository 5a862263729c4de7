// What Demo's received pane holds and how a line of it reads. The pane keeps the bytes, not their
// text: each line is drawn from its bytes when it comes into view, in the view chosen then, so
// the memory of the scroll-back is about the bytes themselves, and a change of view applies to
// everything kept.
#pragma once

#include "Codec.h"
#include "FrameScan.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::demo {

// How a line of received bytes reads: hex (at start), text, or both side by side, hex first.
enum class ByteView { Hex, Text, HexAndText };

// A line's bytes as the view shows them. Hex is "1B 04 " (three characters a byte); text shows a
// printable ASCII byte as itself and any other as '.'; both pads the hex to a full line's width
// and puts the text after a space, so the text column lines up.
std::string viewText(std::span<const std::uint8_t> bytes, ByteView view);

// The received bytes in lines of at most cBytesPerLine, however the reads cut the stream: a line
// is full at 32 bytes and the next byte starts the next line, and a line also starts where the
// caller says (after a pause at a tick). The latest `keptLines` lines are kept (512 KiB of bytes
// with the default), older ones leave from the top with their bytes. The complete frames in the
// stream are found as the bytes come, for the meanings shown under them.
class ReceivedLines {
public:
    static constexpr std::size_t cBytesPerLine = 32;
    static constexpr std::size_t cKeptLines = 16000;

    explicit ReceivedLines(std::size_t keptLines = cKeptLines) : keptLines_(keptLines) {}

    // Bytes received at `stampMs` (milliseconds since the epoch); with `newLine` they start a new
    // line. With `framesEndLines` a complete frame whose last byte is the last one received ends
    // its line, so its meaning comes right under it.
    void received(std::span<const std::uint8_t> bytes, bool newLine, std::int64_t stampMs,
                  bool framesEndLines = false);

    // Text the user typed into the pane, shown as typed on a line of its own (UTF-8; a carriage
    // return ends the line, other control characters are left out). Received bytes after it start
    // a new line.
    void typed(std::string_view utf8, std::int64_t stampMs);

    std::size_t lineCount() const { return lines_.size(); }
    // The typed text of the line, if it is a typed line.
    const std::string* typedText(std::size_t line) const;
    Bytes lineBytes(std::size_t line) const;
    std::int64_t lineStampMs(std::size_t line) const;
    // The stamp of the line before, if one is kept (for the gap a stamp shows).
    std::optional<std::int64_t> previousStampMs(std::size_t line) const;

    // The complete frames whose last byte lies on the line, each with all its bytes.
    std::vector<Bytes> framesEndingOn(std::size_t line) const;
    std::size_t frameCount() const { return frames_.size(); }

    // Rows as the pane shows them: each line, and with `meanings` under it one row for each
    // frame ending on it.
    struct Row {
        std::size_t line = 0;
        std::size_t meaning = 0; // 0: the line's bytes; k: the meaning of its k-th frame
    };
    std::size_t rowCount(bool meanings) const;
    Row row(std::size_t index, bool meanings) const;
    // The row of a line's bytes.
    std::size_t firstRow(std::size_t line, bool meanings) const {
        return line + (meanings ? framesBefore(line) : 0);
    }
    // Lines that left from the top: a line's number counted from the first line ever is this
    // plus its index.
    std::uint64_t droppedLines() const { return droppedLines_; }

    void clear();

private:
    // A line is where it starts: the stream offset of its first byte, kept in 32 bits (the kept
    // bytes span far less than 4 GiB, so the offset follows from first_). Its stamp is that of the
    // latest entry in stamps_ at or before it: the lines one read brings share one entry.
    using Line = std::uint32_t;
    struct Stamp {
        std::uint64_t line; // the line's number counted from the first line ever
        std::int64_t ms;
    };
    // A stream offset at or after first_ from its low 32 bits.
    std::uint64_t kept(std::uint32_t low) const {
        return first_ + std::uint32_t(low - std::uint32_t(first_));
    }
    std::uint64_t lineStart(std::size_t line) const { return kept(lines_[line]); }
    // A complete frame is where it starts, kept as a line's start is; its length is the Size in
    // its header, which is there as long as the frame is.
    using Frame = std::uint32_t;
    std::uint64_t frameStart(std::size_t frame) const { return kept(frames_[frame]); }
    std::size_t frameLength(std::size_t frame) const;
    std::uint64_t frameEnd(std::size_t frame) const {
        return frameStart(frame) + frameLength(frame);
    }
    std::uint64_t lineEnd(std::size_t line) const;
    std::size_t framesBefore(std::size_t line) const; // frames ending before the line's start
    void startLine(std::int64_t stampMs);
    struct Typed {
        std::uint64_t line; // the line's number counted from the first line ever
        std::string text;
    };
    void dropOldest();

    std::size_t keptLines_;
    std::deque<std::uint8_t> bytes_; // from stream offset first_ on
    std::uint64_t first_ = 0;
    std::uint64_t total_ = 0;
    std::deque<Line> lines_;
    std::deque<Stamp> stamps_;
    std::deque<Frame> frames_;
    std::deque<Typed> typed_;
    std::uint64_t droppedLines_ = 0;
    bool typing_ = false; // the last line is a typed one still open
    FrameScanner scanner_;
    bool lineEnded_ = false;
};

// When the pane draws what came: at once when it drew nothing for a period, otherwise once at the
// end of the period, so that a stream read a hundred times a second is drawn twenty times.
class DrawPacing {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds cPeriod{50};

    // Something new came at `now`: nothing when it is drawn at once, else when to draw.
    std::optional<Clock::time_point> cameAt(Clock::time_point now);
    // Drawn at `now`.
    void drew(Clock::time_point now) { lastDrawn_ = now, due_.reset(); }

private:
    std::optional<Clock::time_point> lastDrawn_;
    std::optional<Clock::time_point> due_;
};

} // namespace vantrel::demo
