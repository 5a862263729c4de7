/*
 * Turns a typed line into the bytes to send or a message saying why it cannot go, recalls earlier
 * lines, and paces a file out to the port. lineToSend picks the path: text becomes bytes plus a
 * line end, while hex is parsed and then, if asked, gets its Size and checksum. A refusal travels
 * in `problem` with `bytes` empty. FileSend does no I/O or waiting itself: the caller asks step
 * what to hand over, gives it to the port, reports the count taken through handed, and looks again
 * after the time returned.
 */
#include "Sending.h"

#include "Codec.h"
#include "Frames.h"
#include "Terminal.h"
#include "Translate.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vantrel::demo {

namespace {

bool isBlank(char16_t unit) {
    return unit == u' ' || unit == u'\t';
}

std::optional<std::uint8_t> hexDigit(char16_t unit) {
    const int value = hexDigitValue(unit);
    return value < 0 ? std::nullopt : std::optional<std::uint8_t>(std::uint8_t(value));
}

// One UTF-16 unit as the user sees it in a message: the character in UTF-8, or its number where it
// shows nothing (a control character, half of a surrogate pair).
std::string shown(char16_t unit) {
    // Half of a surrogate pair has no UTF-8 form of its own, so it is named by number like a
    // control character: 0x07 reads "U+0007", high byte first.
    if (unit < 0x20 || unit == 0x7F || (unit >= 0xD800 && unit <= 0xDFFF)) {
        std::string code = "U+";
        appendHexByte(code, static_cast<std::uint8_t>(unit >> 8));
        appendHexByte(code, static_cast<std::uint8_t>(unit & 0xFF));
        return code;
    }
    std::string text = "'";
    appendUtf8(text, unit);
    return text + "'";
}

// Columns count from 1, as the user reads them.
std::string columnNumber(std::size_t index) {
    return std::to_string(index + 1);
}

} // namespace

LineToSend parseHexLine(std::u16string_view line) {
    LineToSend out;
    std::optional<std::size_t> halfAt; // where the digit waiting for its pair stands
    std::uint8_t high = 0;
    // Runs one step past the last character so that the end of the line acts as a blank and
    // catches a digit still waiting for its pair. In "1B0 4" the 0 at index 2 is pending when the
    // blank comes, so column 3 is named.
    for (std::size_t i = 0; i <= line.size(); ++i) {
        const bool end = i == line.size();
        if (end || isBlank(line[i])) {
            if (halfAt) {
                // Bytes parsed before the fault are dropped, so a refused line never goes out in
                // part.
                out.bytes.clear();
                out.problem = withValues(translate("vantrel::demo",
                                                   "Kolumna %1: cyfra %2 bez pary (bajt to dwie "
                                                   "cyfry); nic nie wysłano."),
                                         {columnNumber(*halfAt), shown(line[*halfAt])});
                return out;
            }
            continue;
        }
        const auto digit = hexDigit(line[i]);
        if (!digit) {
            out.bytes.clear();
            out.problem = withValues(
                translate("vantrel::demo",
                          "Kolumna %1: %2 nie jest cyfrą szesnastkową; nic nie wysłano."),
                {columnNumber(i), shown(line[i])});
            return out;
        }
        if (halfAt) {
            out.bytes.push_back(std::uint8_t(high << 4 | *digit));
            halfAt.reset();
        } else {
            high = *digit;
            halfAt = i;
        }
    }
    return out;
}

Bytes textLineBytes(std::u16string_view line) {
    Bytes bytes;
    bytes.reserve(line.size());
    for (const char16_t unit : line)
        bytes.push_back(keyByte(unit));
    return bytes;
}

LineToSend withSizeAndChecksum(Bytes frame) {
    using SizeField = decltype(tHeader::Size);
    // Size is written at its offset in the header byte by byte, so the result does not depend on
    // the byte order of the machine. With a two-byte Size, a length of 300 (0x012C) is stored as
    // 2C 01.
    constexpr std::size_t sizeAt = offsetof(tHeader, Size);
    constexpr std::size_t mostCounted = std::numeric_limits<SizeField>::max();
    if (frame.size() < sizeof(tHeader))
        return {
            {},
            withValues(translate("vantrel::demo", "Size i CRC: ramka potrzebuje %1 bajtów "
                                                  "nagłówka, w linii jest %2; nic nie wysłano."),
                       {std::to_string(sizeof(tHeader)), std::to_string(frame.size())})};
    if (frame.size() > mostCounted)
        return {{},
                withValues(translate("vantrel::demo", "Size i CRC: ramka ma %1 bajtów, a Size "
                                                      "liczy najwyżej %2; nic nie wysłano."),
                           {std::to_string(frame.size()), std::to_string(mostCounted)})};
    const auto size = static_cast<SizeField>(frame.size());
    for (std::size_t k = 0; k < sizeof(SizeField); ++k) // low byte first
        frame[sizeAt + k] = static_cast<std::uint8_t>(size >> (8 * k));
    // Comes after Size is stored, so the checksum is filled into a frame whose header is otherwise
    // final.
    fillChecksum(frame);
    return {std::move(frame), {}};
}

const LineEndChoice cLineEndChoices[4] = {
    {LineEnd::None, VANTREL_TRANSLATE_NOOP("vantrel::demo", "nic")},
    {LineEnd::Cr, "CR"},
    {LineEnd::Lf, "LF"},
    {LineEnd::CrLf, "CR LF"}};

Bytes lineEndBytes(LineEnd end) {
    switch (end) {
    case LineEnd::None:
        return {};
    case LineEnd::Cr:
        return {'\r'};
    case LineEnd::Lf:
        return {'\n'};
    case LineEnd::CrLf:
        return {'\r', '\n'};
    }
    return {};
}

LineToSend lineToSend(std::u16string_view line, LineMode mode, bool fillSizeAndChecksum,
                      LineEnd end) {
    if (mode == LineMode::Text) {
        Bytes bytes = textLineBytes(line);
        const Bytes after = lineEndBytes(end);
        bytes.insert(bytes.end(), after.begin(), after.end());
        return {std::move(bytes), {}};
    }
    LineToSend parsed = parseHexLine(line);
    // A line of blanks parses to no bytes and no problem; it is returned as it is, since
    // withSizeAndChecksum would refuse it for lacking a header.
    if (!parsed.problem.empty() || !fillSizeAndChecksum || parsed.bytes.empty())
        return parsed;
    return withSizeAndChecksum(std::move(parsed.bytes));
}

void SendHistory::add(std::u16string line) {
    // Browsing ends even when the line is not stored below, because it repeats the newest or the
    // bound is 0.
    at_.reset();
    draft_.clear();
    if (bound_ == 0 || (!lines_.empty() && lines_.back() == line))
        return;
    lines_.push_back(std::move(line));
    while (lines_.size() > bound_)
        lines_.pop_front();
}

std::optional<std::u16string> SendHistory::older(std::u16string_view editing) {
    // An unset `at_` does not equal 0, so this stops only an empty history or one already showing
    // its oldest line.
    if (lines_.empty() || at_ == 0)
        return std::nullopt;
    if (!at_) {
        draft_ = std::u16string(editing);
        // One past the newest line, so the decrement below lands on the newest. With lines a, b
        // the first Up goes from 2 to 1 and shows b, the next shows a, and a third returns nothing
        // and leaves a in place.
        at_ = lines_.size();
    }
    return lines_[--*at_];
}

std::optional<std::u16string> SendHistory::newer() {
    if (!at_)
        return std::nullopt;
    // Stepping past the newest line ends browsing and gives back the draft saved by the first Up.
    if (++*at_ < lines_.size())
        return lines_[*at_];
    at_.reset();
    return std::exchange(draft_, {});
}

namespace {

// Start, eight data bits and stop: the common framing; parity or a second stop bit make the line
// slower, which the port's own count of bytes on their way makes up for.
constexpr std::int64_t cBitsPerByte = 10;
constexpr std::chrono::milliseconds cChunkTime{50};
// At 1200 baud 50 ms carries only 6 bytes; the floor makes that 16.
constexpr std::int64_t cSmallestChunk = 16;
// Reached at 819200 baud, where 50 ms carries exactly 4096 bytes.
constexpr std::int64_t cLargestChunk = 4096;
// Keeps a wait of zero or less from making the caller look again without pause.
constexpr std::chrono::milliseconds cShortestLook{5};

} // namespace

// A speed of zero or less is replaced, as lineTime divides by it. `chunk_` is computed from
// `baud_`, so `baud_` must stay declared before it. At 9600 baud a chunk is 9600 * 50 / 1000 / 10
// = 48 bytes.
FileSend::FileSend(std::int64_t total, std::int64_t baud)
    : total_(std::max<std::int64_t>(total, 0)), baud_(baud > 0 ? baud : cBaud9600),
      chunk_(std::clamp<std::int64_t>(baud_ * cChunkTime.count() / 1000 / cBitsPerByte,
                                      cSmallestChunk, cLargestChunk)) {}

std::chrono::nanoseconds FileSend::lineTime(std::int64_t bytes) const {
    // Multiplying before dividing keeps the fraction of a byte's time; the product fits 64 bits up
    // to about 922 million bytes.
    return std::chrono::nanoseconds(bytes * cBitsPerByte * 1'000'000'000 / baud_);
}

std::chrono::nanoseconds FileSend::lineLeft(Clock::time_point now) const {
    return lineFree_ && *lineFree_ > now ? *lineFree_ - now : std::chrono::nanoseconds(0);
}

// Changes nothing: until handed reports what the port took, the same bytes are offered again. At
// 9600 baud the first look hands over 48 bytes (50 ms) and asks for the next in 25 ms. By then 24
// are left, another 48 make 72, or 75 ms of line time, and the next look is due in 50 ms.
FileSend::Step FileSend::step(Clock::time_point now, std::int64_t onTheirWay) const {
    const auto look = [](std::chrono::nanoseconds wait) {
        // Rounded up so that the look does not come before the refill is due.
        return std::max(cShortestLook, std::chrono::ceil<std::chrono::milliseconds>(wait));
    };
    Step step;
    if (handed_ == total_) {
        // Everything handed over: wait for the port to let the last bytes go.
        step.done = onTheirWay <= 0;
        step.lookAgain = look(lineTime(onTheirWay));
        return step;
    }
    const auto halfChunk = lineTime(chunk_ / 2);
    auto estimatedLeft = lineLeft(now);
    // Refill once half a chunk is left, by the port's count and by the line's own time.
    if (onTheirWay <= chunk_ / 2 && estimatedLeft <= halfChunk) {
        step.hand = std::min(chunk_, total_ - handed_);
        estimatedLeft += lineTime(step.hand);
    }
    // The next refill is due when both counts are down to half a chunk again.
    step.lookAgain =
        look(std::max(estimatedLeft - halfChunk, lineTime(onTheirWay + step.hand - chunk_ / 2)));
    return step;
}

void FileSend::handed(Clock::time_point now, std::int64_t count) {
    // A count beyond the rest of the file is cut, so `handed_` cannot pass `total_` and step can
    // reach its end.
    count = std::clamp<std::int64_t>(count, 0, total_ - handed_);
    handed_ += count;
    // New bytes queue behind those the line is still carrying; on an idle line their time starts
    // at `now`. With 25 ms left, 48 bytes at 9600 baud move the end to 75 ms from now.
    lineFree_ = now + lineLeft(now) + lineTime(count);
}

std::int64_t FileSend::leftThePort(std::int64_t onTheirWay) const {
    // A port count larger than what was handed over gives 0 instead of a negative progress.
    return std::clamp<std::int64_t>(handed_ - onTheirWay, 0, handed_);
}

int FileSend::permilleLeft(std::int64_t onTheirWay) const {
    if (total_ == 0)
        return 1000;
    // Rounds down, so 1000 appears only when the whole file has left: 2047 of 2048 bytes gives
    // 999.
    return static_cast<int>(leftThePort(onTheirWay) * 1000 / total_);
}

std::string fileSentText(std::int64_t total) {
    return withValues(translate("vantrel::demo", "Plik wysłany: %1 B."), {std::to_string(total)});
}

std::string fileStoppedText(std::int64_t handed, std::int64_t total) {
    return withValues(translate("vantrel::demo", "Wysyłanie pliku przerwane: wysłano %1 z %2 B."),
                      {std::to_string(handed), std::to_string(total)});
}

} // namespace vantrel::demo
