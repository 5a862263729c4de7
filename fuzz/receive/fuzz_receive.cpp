// Input: one byte whose low four bits give the number of chunk-length bytes and whose top bit
// starts the counter just below its limit, the chunk lengths (each 1 to 256, used in turn), with
// the top bit one more byte for how far below the limit, then the line's bytes.
//
// Every span is checked against a model that keeps all bytes since the last reset, so ring
// places, wrap, the counter's rebase and the end at a chunk's last CR LF are all checked.

#include "FrameSequence.h"
#include "ReceiveAccumulator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using namespace vantrel;

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "fuzz_receive: %s\n", what);
        std::abort();
    }
}

struct Model {
    Bytes seen; // every byte since the last reset
    std::optional<std::size_t> start;
    std::optional<std::size_t> end; // the LF of the latest CR LF after the start

    void feed(std::span<const std::uint8_t> chunk) {
        for (const std::uint8_t b : chunk) {
            if (!start && b == cBusStart)
                start = seen.size();
            if (start && b == cLF && !seen.empty() && seen.back() == cCR)
                end = seen.size();
            seen.push_back(b);
        }
    }
};

SpanFault expectedFault(std::size_t size, std::size_t held) {
    if (size > cRingSize)
        return SpanFault::TooLong;
    if (held > cRingSize)
        return SpanFault::Overwritten;
    return size < cHeaderSize ? SpanFault::TooShort : SpanFault::None;
}

bool isReset(const ReceiveAccumulator& acc) {
    static const tRS232 zero{};
    return std::memcmp(&acc.RS232, &zero, sizeof zero) == 0;
}

void checkSpan(const ReceiveAccumulator& acc, const Model& model, const Recognized& r) {
    const std::size_t size = *model.end - *model.start + 1;
    const SpanFault fault = expectedFault(size, model.seen.size() - *model.start);
    require(r.size == static_cast<std::int32_t>(size), "size as in the model");
    require(r.fault == fault, "fault as in the model");
    require(isReset(acc), "accumulator reset after a span");
    require(!receiveLogLines(r).empty(), "a log line for every span");
    if (fault == SpanFault::TooLong || fault == SpanFault::Overwritten) {
        require(r.span.empty() && acc.srs232.empty() && acc.myComSize == 0 && !r.checksumOk,
                "a lost span leaves nothing to read");
        return;
    }
    const auto first = model.seen.begin() + static_cast<std::ptrdiff_t>(*model.start);
    require(Bytes(first, first + static_cast<std::ptrdiff_t>(size)) == r.span,
            "span bytes as in the model");
    require(r.span == acc.srs232, "srs232 holds the span");
    require(acc.myComSize == r.size, "myComSize is the span's size");
    require(std::memcmp(acc.myCom.data(), r.span.data(), size) == 0, "myCom holds the span");
    require(r.span.front() == cBusStart && r.span[size - 2] == cCR && r.span.back() == cLF,
            "span runs from 27 to CR LF");
    require(r.command == r.span[1], "command is the span's second byte");
    require(r.checksumOk == (fault == SpanFault::None && verifyChecksum(r.span)),
            "checksum verdict");
}

// Answers read together: either the span untouched, or whole verified frames that join back into
// exactly the span.
void checkSeparated(const Recognized& r) {
    const std::vector<Recognized> answers = separateAnswers(r);
    require(!answers.empty(), "every span gives at least one answer");
    if (answers.size() == 1) {
        require(answers.front().span == r.span && answers.front().size == r.size &&
                    answers.front().checksumOk == r.checksumOk && answers.front().fault == r.fault,
                "a span that is no sequence stays as it is");
        return;
    }
    require(r.fault == SpanFault::None, "only a whole span is separated");
    Bytes joined;
    for (const Recognized& answer : answers) {
        require(answer.checksumOk && verifyChecksum(answer.span), "each answer verifies");
        require(answer.span.size() >= cCommandFrameSize && answer.span.front() == cBusStart &&
                    answer.size == static_cast<std::int32_t>(answer.span.size()) &&
                    (answer.span[2] | answer.span[3] << 8) == answer.size,
                "each answer is as long as its header says");
        require(answer.command == answer.span[1], "each answer's command");
        joined.insert(joined.end(), answer.span.begin(), answer.span.end());
    }
    require(joined == r.span, "the answers join back into the span");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::size_t lengthCount = (data[0] & 0x0F) + 1U;
    const bool nearLimit = (data[0] & 0x80) != 0;
    const std::size_t head = 1 + lengthCount + (nearLimit ? 1 : 0);
    if (size < head)
        return 0;
    const std::span<const std::uint8_t> lengths(data + 1, lengthCount);
    const std::int32_t below = nearLimit ? 1 + data[head - 1] : 0;
    std::span<const std::uint8_t> line(data + head, size - head);

    ReceiveAccumulator acc;
    Model model;
    const auto startCounter = [&] {
        if (nearLimit)
            acc.RS232.pos = ReceiveAccumulator::cPosLimit - below;
    };
    startCounter();
    for (std::size_t i = 0; !line.empty(); ++i) {
        const std::size_t length =
            std::min<std::size_t>(lengths[i % lengthCount] + 1U, line.size());
        const auto chunk = line.first(length);
        line = line.subspan(length);

        const bool complete = acc.pendingFrameComplete(chunk);
        require(model.start || !complete, "no complete frame without a start");

        const bool startTaken = acc.feed(chunk);
        require(startTaken == (!model.start && std::memchr(chunk.data(), cBusStart, length)),
                "start reported for its chunk");
        model.feed(chunk);

        const auto r = acc.RecognizeIncomming();
        require(r.has_value() == (model.start && model.end),
                "a span exactly when start and end were seen");
        if (!r) {
            require(acc.srs232.empty(), "srs232 emptied by every attempt");
            continue;
        }
        checkSpan(acc, model, *r);
        checkSeparated(*r);
        model = Model{};
        startCounter();
    }
    return 0;
}
