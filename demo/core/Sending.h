// What the terminal sends besides typed keys: a line typed as hex or text, the history of sent
// lines, and a file handed to the port at the line's pace.
#pragma once

#include "Codec.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::demo {

enum class LineMode { Hex, Text };

// What goes after a line of text sent from the send line. Nothing, as the terminal always did,
// unless the user chooses otherwise.
enum class LineEnd { None, Cr, Lf, CrLf };
inline constexpr LineEnd cDefaultLineEnd = LineEnd::None;

// The choices in the order offered, each with its caption (English letters, as on every
// terminal: "CR LF"; "nic" for nothing is translated where it is shown).
struct LineEndChoice {
    LineEnd end;
    const char* caption;
};
extern const LineEndChoice cLineEndChoices[4];

// The bytes a line end stands for.
Bytes lineEndBytes(LineEnd end);

// Whether keys typed into the received pane show there besides going to the line: they do, as
// the terminal always did, unless the user switches it off. A terminal on a line whose far end
// echoes would show each key twice.
inline constexpr bool cDefaultEchoTyped = true;

// The bytes a send line stands for, or why it cannot go (then nothing is sent).
struct LineToSend {
    Bytes bytes;
    std::string problem; // empty when the bytes may go
};

// Hex: bytes of two digits each, either case, with blanks (spaces, tabs) between them or none
// ("1B 01 0a", "1B010A"). A character that is no hex digit, or a digit left without its pair, is
// refused naming its column (from 1). A line of blanks stands for no bytes.
LineToSend parseHexLine(std::u16string_view line);

// Text: each UTF-16 unit goes as the byte a typed key sends (its low 8 bits), nothing added.
Bytes textLineBytes(std::u16string_view line);

// The frame with its header's Size set to the frame's length and its checksum filled in, so any
// frame can be typed by hand. Refused when the bytes cannot hold a header or are more than Size
// can count.
LineToSend withSizeAndChecksum(Bytes frame);

// The whole decision for a line: read as hex or text; Size and checksum filled in when asked
// (hex only: a text line goes as typed), and the line end chosen after a text line (a hex line
// is the bytes typed, nothing added). An empty text line with a line end sends the line end
// alone, as Enter on an empty line does in a terminal.
LineToSend lineToSend(std::u16string_view line, LineMode mode, bool fillSizeAndChecksum,
                      LineEnd end = cDefaultLineEnd);

// The lines sent, newest last, recalled with Up and Down as in a shell: Up goes to older lines,
// Down back to newer ones and, past the newest, to the line that was being typed when Up was first
// pressed. A line sent twice in a row is kept once, and only the latest `bound` lines are kept.
class SendHistory {
public:
    static constexpr std::size_t cDefaultBound = 100;

    explicit SendHistory(std::size_t bound = cDefaultBound) : bound_(bound) {}

    // A line was sent: it becomes the newest, and browsing starts again from the newest.
    void add(std::u16string line);
    // Up, with the line as it stands in the box: the line to show, nothing at the oldest.
    std::optional<std::u16string> older(std::u16string_view editing);
    // Down: the line to show, nothing when not browsing.
    std::optional<std::u16string> newer();
    const std::deque<std::u16string>& lines() const { return lines_; }

private:
    std::size_t bound_;
    std::deque<std::u16string> lines_;
    std::optional<std::size_t> at_; // the line shown while browsing
    std::u16string draft_;
};

// A file handed to the port a piece at a time at the pace the line carries it: the port never
// holds more than about 75 ms of the line's bytes, so the window never waits for the line, other
// senders find it free soon, and a cancel leaves little behind.
class FileSend {
public:
    using Clock = std::chrono::steady_clock;

    // What to do at a look: hand over `hand` bytes (the next ones of the file), then look again
    // after `lookAgain`; `done` once every byte has left the port.
    struct Step {
        std::int64_t hand = 0;
        std::chrono::milliseconds lookAgain{0};
        bool done = false;
    };

    FileSend(std::int64_t total, std::int64_t baud);

    // A look at `now`, with the bytes still on their way out of the port.
    Step step(Clock::time_point now, std::int64_t onTheirWay) const;
    // The port took `count` more bytes of the file at `now`.
    void handed(Clock::time_point now, std::int64_t count);

    std::int64_t total() const { return total_; }
    // Bytes given to the port so far: every one of them goes out, also after a cancel.
    std::int64_t handedOver() const { return handed_; }
    // Bytes that have left the port, and that share of the file in thousandths for the bar (all
    // of an empty file).
    std::int64_t leftThePort(std::int64_t onTheirWay) const;
    int permilleLeft(std::int64_t onTheirWay) const;
    // The bytes the port is given at once: about 50 ms of the line (16 to 4096 bytes).
    std::int64_t chunk() const { return chunk_; }

private:
    std::chrono::nanoseconds lineTime(std::int64_t bytes) const;
    // What the line still has to carry of the bytes handed over, by its speed alone.
    std::chrono::nanoseconds lineLeft(Clock::time_point now) const;

    std::int64_t total_;
    std::int64_t baud_;
    std::int64_t chunk_;
    std::int64_t handed_ = 0;
    // When the line will have carried everything handed over, by the line's speed alone: a port
    // that says its queue is empty early (a pseudo-terminal) is still not fed faster than that.
    std::optional<Clock::time_point> lineFree_;
};

// The sent log's line at the end of a file send: all of it, or where it stopped.
std::string fileSentText(std::int64_t total);
std::string fileStoppedText(std::int64_t handed, std::int64_t total);

} // namespace vantrel::demo
