/*
 * Turns a typed query into bytes and finds them in the received lines, whatever line ends lie
 * between. findBytes() joins the lines into one stream, lists where the needle occurs, picks one
 * occurrence relative to `from` and maps its two ends back to lines. Nothing is kept between
 * calls, so a search copies the bytes anew.
 */
#include "PaneFind.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace vantrel::demo {

std::optional<Bytes> hexQuery(std::string_view query) {
    Bytes bytes;
    // The first digit of a pair waits here, -1 when none does: for "1B" it holds 1, then 1 << 4 |
    // 11 makes 0x1B.
    int high = -1;
    for (const char c : query) {
        if (c == ' ') {
            if (high >= 0)
                return std::nullopt; // a blank inside a byte
            continue;
        }
        const int value = hexDigitValue(char32_t(std::uint8_t(c)));
        if (value < 0)
            return std::nullopt;
        if (high < 0) {
            high = value;
        } else {
            bytes.push_back(std::uint8_t(high << 4 | value));
            high = -1;
        }
    }
    if (high >= 0 || bytes.empty())
        return std::nullopt;
    return bytes;
}

std::optional<ByteMatch> findBytes(const ReceivedLines& lines, std::span<const std::uint8_t> needle,
                                   std::optional<BytePlace> from, bool forward) {
    if (needle.empty())
        return std::nullopt;
    // The received lines' bytes end to end, and where each line starts in them.
    std::vector<std::uint8_t> stream;
    std::vector<std::size_t> starts; // one per line, typed lines with no bytes
    starts.reserve(lines.lineCount());
    for (std::size_t line = 0; line < lines.lineCount(); ++line) {
        starts.push_back(stream.size());
        if (lines.typedText(line))
            continue;
        const Bytes bytes = lines.lineBytes(line);
        stream.insert(stream.end(), bytes.begin(), bytes.end());
    }
    const auto placeOf = [&](std::size_t at) {
        // the last line starting at or before `at` that holds bytes
        auto it = std::upper_bound(starts.begin(), starts.end(), at);
        std::size_t line = std::size_t(it - starts.begin()) - 1;
        return BytePlace{line, at - starts[line]};
    };
    // A line past the last one counts as the stream's end, so forward goes round to the first
    // match and backward takes the last.
    const auto offsetOf = [&](BytePlace p) {
        return p.line < starts.size() ? starts[p.line] + p.byte : stream.size();
    };

    std::vector<std::size_t> matches;
    const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end());
    for (auto it = stream.begin();;) {
        const auto found = std::search(it, stream.end(), searcher);
        if (found == stream.end())
            break;
        matches.push_back(std::size_t(found - stream.begin()));
        // One byte on, not a whole needle, so overlapping matches count: AA AA is found twice in
        // AA AA AA.
        it = found + 1;
    }
    if (matches.empty())
        return std::nullopt;
    std::size_t chosen = forward ? matches.front() : matches.back();
    if (from) {
        const std::size_t at = offsetOf(*from);
        if (forward) {
            const auto next = std::upper_bound(matches.begin(), matches.end(), at);
            if (next != matches.end())
                chosen = *next;
        } else {
            const auto next = std::lower_bound(matches.begin(), matches.end(), at);
            if (next != matches.begin())
                chosen = *std::prev(next);
        }
    }
    return ByteMatch{placeOf(chosen), placeOf(chosen + needle.size() - 1)};
}

} // namespace vantrel::demo
