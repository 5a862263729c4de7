/*
 * Keeps the latest lines of received bytes and typed text and maps them to rows for drawing. Lines
 * and frames are held as offsets into the whole stream since the start, and bytes_ holds the part
 * from first_ to total_, so an offset less first_ is an index into it. Typed text and stamps are
 * found by line numbers that count dropped lines too, so they stay right as old lines leave.
 * received() and typed() add lines through startLine(), which drops the oldest beyond the limit.
 */
#include "ReceivedLines.h"

#include "Build.h"
#include "Frames.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace vantrel::demo {

namespace {

// One character for each byte, a dot for whatever is not printable ASCII, so a character's column
// tells its byte.
void appendText(std::string& out, std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t b : bytes)
        out += b >= 0x20 && b < 0x7F ? char(b) : '.';
}

// A frame the scanner found that is all there: its Size is its length.
bool isComplete(const ScannedPiece& piece) {
    // The size is tested first, since a piece shorter than a header has no Size to read.
    return piece.isFrame && piece.bytes.size() >= cHeaderSize &&
           recordFrom<tHeader>(piece.bytes).Size == piece.bytes.size();
}

} // namespace

std::string viewText(std::span<const std::uint8_t> bytes, ByteView view) {
    std::string out;
    if (view != ByteView::Text) {
        out.reserve(3 * ReceivedLines::cBytesPerLine + 1 + bytes.size());
        appendHexTrace(out, bytes);
    }
    if (view == ByteView::HexAndText) {
        // Pads a short line's hex to three columns a byte, so that the text part starts in the
        // same column on each line: with 32 bytes to a line, after 96 columns and a blank.
        out.resize(std::max(out.size(), 3 * ReceivedLines::cBytesPerLine), ' ');
        out += ' ';
    }
    if (view != ByteView::Hex)
        appendText(out, bytes);
    return out;
}

void ReceivedLines::received(std::span<const std::uint8_t> bytes, bool newLine,
                             std::int64_t stampMs, bool framesEndLines) {
    if (bytes.empty())
        return;
    lineEnded_ = lineEnded_ || newLine || typing_;
    typing_ = false;
    for (std::span<const std::uint8_t> rest = bytes; !rest.empty();) {
        if (lines_.empty() || lineEnded_ || total_ - lineStart(lines_.size() - 1) >= cBytesPerLine)
            startLine(stampMs);
        // With 30 bytes on a 32-byte line and 40 arriving, the rounds take 2, 32 and 6 bytes.
        const std::size_t room = cBytesPerLine - std::size_t(total_ - lineStart(lines_.size() - 1));
        const std::size_t n = std::min(room, rest.size());
        bytes_.insert(bytes_.end(), rest.begin(), rest.begin() + std::ptrdiff_t(n));
        total_ += n;
        rest = rest.subspan(n);
    }
    // Fed only after the bytes are stored, because a frame is noted by its offset and its length
    // is read back from bytes_.
    scanner_.feed(bytes);
    while (const auto piece = scanner_.next()) {
        // (a read longer than the scroll-back may take a frame's first bytes with it at once)
        if (!isComplete(*piece) || piece->offset < first_)
            continue;
        const std::uint64_t end = piece->offset + piece->bytes.size();
        frames_.push_back(Frame(piece->offset));
        // Only a frame ending on the very last byte received ends the line; one ending earlier
        // already has bytes after it on the line. The new line starts when more bytes come, so no
        // empty one is left meanwhile.
        if (framesEndLines && end == total_)
            lineEnded_ = true;
    }
}

void ReceivedLines::typed(std::string_view utf8, std::int64_t stampMs) {
    for (const char c : utf8) {
        if (!typing_) {
            lineEnded_ = true;
            startLine(stampMs);
            // The line is started first, so this number already allows for it and for any line
            // dropped to make room.
            typed_.push_back({droppedLines_ + lines_.size() - 1, {}});
            typing_ = true;
        }
        // Return closes the typed line, and the next key opens another. Other control characters
        // add nothing, while bytes from 0x80 up pass, which keeps UTF-8 letters whole.
        if (c == '\r')
            typing_ = false;
        else if (std::uint8_t(c) >= 0x20 && c != 0x7F)
            typed_.back().text += c;
    }
    lineEnded_ = true;
}

// Nothing for a line of received bytes. The pointer leads into typed_, so it must be used before
// that line is dropped or cleared.
const std::string* ReceivedLines::typedText(std::size_t line) const {
    const std::uint64_t number = droppedLines_ + line;
    const auto found = std::partition_point(typed_.begin(), typed_.end(),
                                            [number](const Typed& t) { return t.line < number; });
    return found != typed_.end() && found->line == number ? &found->text : nullptr;
}

void ReceivedLines::startLine(std::int64_t stampMs) {
    // Lines with the same time share one entry, which holds until the next entry's line.
    if (stamps_.empty() || stamps_.back().ms != stampMs)
        stamps_.push_back({droppedLines_ + lines_.size(), stampMs});
    lines_.push_back(Line(total_));
    lineEnded_ = false;
    while (lines_.size() > keptLines_)
        dropOldest();
}

// The order matters: line numbers are compared after droppedLines_ has grown, and bytes_ is cut
// while first_ still tells where it began.
void ReceivedLines::dropOldest() {
    lines_.pop_front();
    ++droppedLines_;
    while (!typed_.empty() && typed_.front().line < droppedLines_)
        typed_.pop_front();
    // The front stamp goes only when the next one already covers the first line kept; otherwise
    // that line would lose its time.
    while (stamps_.size() > 1 && stamps_[1].line <= droppedLines_)
        stamps_.pop_front();
    const std::uint64_t newFirst = lines_.empty() ? total_ : lineStart(0);
    // A frame whose first bytes leave has no meaning to show any more.
    while (!frames_.empty() && frameStart(0) < newFirst)
        frames_.pop_front();
    bytes_.erase(bytes_.begin(), bytes_.begin() + std::ptrdiff_t(newFirst - first_));
    first_ = newFirst;
}

// The length is not stored but read from the frame's own header, so the header's bytes must still
// be in bytes_; dropOldest() sees to that by dropping such frames first.
std::size_t ReceivedLines::frameLength(std::size_t frame) const {
    std::array<std::uint8_t, cHeaderSize> header;
    std::copy_n(bytes_.begin() + std::ptrdiff_t(frameStart(frame) - first_), header.size(),
                header.begin());
    return recordFrom<tHeader>(header).Size;
}

std::uint64_t ReceivedLines::lineEnd(std::size_t line) const {
    return line + 1 < lines_.size() ? lineStart(line + 1) : total_;
}

Bytes ReceivedLines::lineBytes(std::size_t line) const {
    const std::uint64_t start = lineStart(line);
    const auto from = bytes_.begin() + std::ptrdiff_t(start - first_);
    return Bytes(from, from + std::ptrdiff_t(lineEnd(line) - start));
}

std::int64_t ReceivedLines::lineStampMs(std::size_t line) const {
    const std::uint64_t number = droppedLines_ + line;
    // The entry before the first later one applies. There is one for each line kept, since
    // startLine() adds it and dropOldest() spares it.
    const auto after = std::partition_point(stamps_.begin(), stamps_.end(),
                                            [number](const Stamp& s) { return s.line <= number; });
    return std::prev(after)->ms;
}

std::optional<std::int64_t> ReceivedLines::previousStampMs(std::size_t line) const {
    if (line == 0)
        return std::nullopt;
    return lineStampMs(line - 1);
}

// Counts the frames that end at or before the line's start, by halving, as frames lie in stream
// order. A frame over bytes 0 to 31 ends at 32, so it is before a line starting at 32 and its
// meaning belongs under the line above.
std::size_t ReceivedLines::framesBefore(std::size_t line) const {
    const std::uint64_t start = lineStart(line);
    std::size_t low = 0;
    std::size_t high = frames_.size();
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (frameEnd(mid) <= start)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

// A frame cut by a line's end is listed under the line holding its last byte. A typed line has no
// bytes, so it gets none.
std::vector<Bytes> ReceivedLines::framesEndingOn(std::size_t line) const {
    std::vector<Bytes> found;
    const std::uint64_t end = lineEnd(line);
    for (std::size_t f = framesBefore(line); f < frames_.size() && frameEnd(f) <= end; ++f) {
        const auto from = bytes_.begin() + std::ptrdiff_t(frameStart(f) - first_);
        found.emplace_back(from, from + std::ptrdiff_t(frameLength(f)));
    }
    return found;
}

std::size_t ReceivedLines::rowCount(bool meanings) const {
    return lines_.size() + (meanings ? frames_.size() : 0);
}

ReceivedLines::Row ReceivedLines::row(std::size_t index, bool meanings) const {
    if (!meanings || frames_.empty())
        return {index, 0};
    // The last line whose first row is at or before index: its first row is its number plus the
    // meaning rows of the frames before it.
    std::size_t low = 0;
    std::size_t high = lines_.size();
    while (high - low > 1) {
        const std::size_t mid = (low + high) / 2;
        if (mid + framesBefore(mid) <= index)
            low = mid;
        else
            high = mid;
    }
    return {low, index - (low + framesBefore(low))};
}

// Offsets, line numbers and a half-scanned frame are forgotten too; only the line limit carries
// over.
void ReceivedLines::clear() {
    *this = ReceivedLines(keptLines_);
}

// Nothing means draw now. Within a period of the last drawing the answer is that period's end, and
// later arrivals get the same time while it is pending, so a steady stream cannot put the drawing
// off.
std::optional<DrawPacing::Clock::time_point> DrawPacing::cameAt(Clock::time_point now) {
    if (due_)
        return due_;
    if (!lastDrawn_ || now - *lastDrawn_ >= cPeriod)
        return std::nullopt;
    due_ = *lastDrawn_ + cPeriod;
    return due_;
}

} // namespace vantrel::demo
