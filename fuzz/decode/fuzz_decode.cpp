// Input: one byte whose low four bits give the size of the feeds (1 to 16 bytes, or with the top
// bit set, 16 times that), then the stream.
//
// Every piece the scanner hands out, and the whole input, is described from a heap block of its
// own length, so a read past it stops the sanitizer build; the description must not throw. The
// pieces put together must be the stream, each at its offset: a frame starts with 27 and is no
// longer than the longest frame, stray bytes hold no 27 unless they are one lone 27.

#include "Describe.h"
#include "FrameScan.h"
#include "Frames.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using namespace vantrel;

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "fuzz_decode: %s\n", what);
        std::abort();
    }
}

void describeExactly(std::span<const std::uint8_t> bytes) {
    auto exact = std::make_unique<std::uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), exact.get());
    const std::span<const std::uint8_t> block(exact.get(), bytes.size());
    for (const FrameDirection direction :
         {FrameDirection::Unknown, FrameDirection::ToController, FrameDirection::FromController}) {
        try {
            const std::string line = describeFrame(block, direction);
            require(!line.empty() && line.find('\n') == std::string::npos,
                    "one line of words for any bytes");
        } catch (...) {
            require(false, "describeFrame threw");
        }
    }
}

void checkPiece(const ScannedPiece& piece, const Bytes& joined) {
    require(!piece.bytes.empty(), "no empty piece");
    require(piece.offset == joined.size(), "each piece starts where the one before ended");
    if (piece.isFrame) {
        require(piece.bytes.front() == cBusStart, "a frame starts with 27");
        require(piece.bytes.size() <= cMaxFrameSize, "no frame longer than the longest frame");
    } else {
        const bool loneStart = piece.bytes.size() == 1 && piece.bytes.front() == cBusStart;
        require(loneStart || std::ranges::find(piece.bytes, cBusStart) == piece.bytes.end(),
                "stray bytes hold no 27 but a lone one");
    }
    describeExactly(piece.bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::size_t feed = ((data[0] & 0x0F) + 1U) * ((data[0] & 0x80) ? 16U : 1U);
    const std::span<const std::uint8_t> stream(data + 1, size - 1);
    describeExactly(stream);

    FrameScanner scanner;
    Bytes joined;
    const auto drain = [&] {
        while (auto piece = scanner.next()) {
            checkPiece(*piece, joined);
            joined.insert(joined.end(), piece->bytes.begin(), piece->bytes.end());
        }
    };
    for (std::size_t at = 0; at < stream.size(); at += feed) {
        scanner.feed(stream.subspan(at, std::min(feed, stream.size() - at)));
        drain();
    }
    scanner.finish();
    drain();
    require(scanner.pending() == 0, "nothing left once the stream is finished");
    require(joined.size() == stream.size() &&
                std::equal(joined.begin(), joined.end(), stream.begin()),
            "the pieces put together are the stream");
    return 0;
}
