#include "ReceiveAccumulator.h"

#include "Translate.h"

#include <algorithm>
#include <array>
#include <optional>

namespace vantrel {

namespace {

// Counters may be negative after a rebase; the ring place still follows from the low bits.
constexpr std::size_t ringIndex(std::int64_t n) {
    return static_cast<std::size_t>(n & static_cast<std::int64_t>(cRingSize - 1));
}

constexpr std::int64_t cRing = static_cast<std::int64_t>(cRingSize);

// The Size that the header of the frame being assembled declares, read through at(i), its i-th
// byte, from the first count bytes there are; nothing while they are too few.
template <typename At>
std::optional<std::size_t> declaredSizeThrough(const At& at, std::size_t count) {
    std::array<std::uint8_t, cHeaderSize> head{};
    const std::size_t known = std::min(count, head.size());
    for (std::size_t i = 0; i < known; ++i)
        head[i] = at(i);
    return declaredFrameSize(std::span<const std::uint8_t>(head).first(known));
}

} // namespace

void ReceiveAccumulator::reset() {
    RS232 = tRS232{};
}

bool ReceiveAccumulator::feed(std::span<const std::uint8_t> chunk) {
    bool startTaken = false;
    for (const std::uint8_t b : chunk)
        startTaken = store(b) || startTaken;
    return startTaken;
}

bool ReceiveAccumulator::store(std::uint8_t b) {
    // The byte before b may come from the previous chunk; right after a reset there is none.
    const bool afterCR = RS232.pos != 0 && RS232.buf[ringIndex(std::int64_t{RS232.pos} - 1)] == cCR;
    RS232.buf[ringIndex(RS232.pos)] = b;

    bool startTaken = false;
    if (!RS232.pos_start_bool && b == cBusStart) {
        RS232.pos_start = RS232.pos;
        RS232.pos_start_bool = true;
        startTaken = true;
    }
    // Every CR LF after the start moves the end, so a chunk's span ends at its last CR LF.
    if (RS232.pos_start_bool && b == cLF && afterCR) {
        RS232.pos_CRLF = RS232.pos;
        RS232.pos_CRLF_bool = true;
    }
    if (++RS232.pos == cPosLimit)
        rebase();
    return startTaken;
}

// A line that never carries a start byte, or a start that never sees its CR LF, would otherwise
// run pos past the int32 range. Moving the counters by a multiple of the ring keeps every ring
// place and every distance; a start or an end further back than cPosLimit is held at that
// distance, and its span is reported as lost all the same.
void ReceiveAccumulator::rebase() {
    constexpr std::int32_t by = cPosLimit - static_cast<std::int32_t>(cRingSize);
    RS232.pos -= by;
    const std::int32_t oldest = RS232.pos - cPosLimit;
    if (RS232.pos_start_bool)
        RS232.pos_start = std::max<std::int32_t>(RS232.pos_start - by, oldest);
    if (RS232.pos_CRLF_bool)
        RS232.pos_CRLF = std::max<std::int32_t>(RS232.pos_CRLF - by,
                                                oldest + static_cast<std::int32_t>(cRingSize));
}

void ReceiveAccumulator::takeSpan(std::int32_t size) {
    for (std::int32_t i = 0; i < size; ++i) {
        const std::uint8_t b = RS232.buf[ringIndex(std::int64_t{RS232.pos_start} + i)];
        srs232.push_back(b);
        myCom[static_cast<std::size_t>(i)] = b;
    }
    myComSize = size;
}

std::optional<Recognized> ReceiveAccumulator::RecognizeIncomming() {
    srs232.clear();
    if (!RS232.pos_start_bool || !RS232.pos_CRLF_bool)
        return std::nullopt;

    const std::int64_t size = std::int64_t{RS232.pos_CRLF} - RS232.pos_start + 1;
    const std::int64_t held = std::int64_t{RS232.pos} - RS232.pos_start;
    Recognized recognized;
    recognized.size = static_cast<std::int32_t>(size);
    if (size > cRing) {
        recognized.fault = SpanFault::TooLong;
    } else if (held > cRing) {
        recognized.fault = SpanFault::Overwritten;
    } else {
        takeSpan(recognized.size);
        recognized.span = srs232;
        recognized.command = srs232.size() > 1 ? srs232[1] : 0;
        recognized.fault = srs232.size() < cHeaderSize ? SpanFault::TooShort : SpanFault::None;
        recognized.checksumOk =
            recognized.fault == SpanFault::None && verifyChecksum(recognized.span);
    }
    // myCom keeps describing srs232, so a lost span leaves nothing to read there.
    if (recognized.span.empty())
        myComSize = 0;
    reset();
    return recognized;
}

bool ReceiveAccumulator::pendingFrameComplete(std::span<const std::uint8_t> peeked) const {
    if (!RS232.pos_start_bool)
        return false;
    // The chunk already holds an end, or the start has left the ring: nothing to wait for.
    const std::int64_t held = std::int64_t{RS232.pos} - RS232.pos_start;
    if ((RS232.pos_CRLF_bool && !frameStillArriving()) || held > cRing)
        return true;

    const std::size_t heldBytes = static_cast<std::size_t>(held);
    const std::size_t total = heldBytes + peeked.size();
    const auto at = [&](std::size_t i) {
        return i < heldBytes ? RS232.buf[ringIndex(RS232.pos_start + static_cast<std::int64_t>(i))]
                             : peeked[i - heldBytes];
    };
    const auto endsInCRLF = [&](std::size_t end) {
        return at(end - 2) == cCR && at(end - 1) == cLF;
    };

    const std::optional<std::size_t> size = declaredSizeThrough(at, total);
    if (!size)
        return false;
    if (*size >= cCommandFrameSize && *size <= cRingSize) {
        if (total < *size)
            return false;
        if (endsInCRLF(*size))
            return true;
    }
    // Size is no frame length, or its bytes do not end a frame: fall back to any CR LF after the
    // start byte. A pair among the held bytes has been judged already (it lies inside the frame),
    // so only a pair that ends among the peeked bytes can be one.
    for (std::size_t end = std::max<std::size_t>(heldBytes + 1, 3); end <= total; ++end)
        if (endsInCRLF(end))
            return true;
    return false;
}

bool ReceiveAccumulator::frameStillArriving() const {
    if (!RS232.pos_start_bool || !RS232.pos_CRLF_bool)
        return false;
    const std::int64_t held = std::int64_t{RS232.pos} - RS232.pos_start;
    if (held > cRing || held < 0)
        return false;
    const auto at = [&](std::size_t i) {
        return RS232.buf[ringIndex(RS232.pos_start + static_cast<std::int64_t>(i))];
    };
    const std::optional<std::size_t> size = declaredSizeThrough(at, static_cast<std::size_t>(held));
    return size && *size >= cCommandFrameSize && *size <= cRingSize &&
           static_cast<std::size_t>(held) < *size;
}

std::vector<std::string> receiveLogLines(const Recognized& recognized) {
    const std::string size = " Wielkość: " + std::to_string(recognized.size);
    switch (recognized.fault) {
    case SpanFault::None:
        return {StrToHex(recognized.span) + size};
    case SpanFault::TooShort:
        return {StrToHex(recognized.span) + size, translate("vantrel::link", "Ramka za krótka")};
    case SpanFault::TooLong:
        return {translate("vantrel::link", "Ramka za długa") + size};
    case SpanFault::Overwritten:
        return {translate("vantrel::link", "Ramka nadpisana w buforze") + size};
    }
    return {};
}

} // namespace vantrel
