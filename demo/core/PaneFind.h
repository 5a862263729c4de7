// Finding in Demo's received pane. A query that reads as hex bytes ("1B 04", "1b04") is looked for
// in the received bytes themselves, so that a frame cut by a line's end (a line holds 32 bytes, a
// tick starts a new one) is still found; any other query is looked for in the rows' text.
#pragma once

#include "Codec.h"
#include "ReceivedLines.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace vantrel::demo {

// The bytes of a query made of hex digit pairs, blanks between bytes allowed; nothing for any
// other query (an odd digit, a letter beyond F, an empty query).
std::optional<Bytes> hexQuery(std::string_view query);

// A byte of the pane: its line and its place on the line.
struct BytePlace {
    std::size_t line = 0;
    std::size_t byte = 0;
    auto operator<=>(const BytePlace&) const = default;
};

struct ByteMatch {
    BytePlace first;
    BytePlace last; // the match's last byte, on the same line as the first or a later one
};

// The next match of `needle` in the received bytes in order, typed lines left out, after the
// match starting at `from` (forward) or before it (backward); without `from` the first or the
// last. The search goes round: past the end it goes on from the start, and the other way.
std::optional<ByteMatch> findBytes(const ReceivedLines& lines, std::span<const std::uint8_t> needle,
                                   std::optional<BytePlace> from, bool forward);

} // namespace vantrel::demo
