#include "HexLines.h"

#include <array>

namespace vantrel::decode {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

int digit(char c) {
    return cHexDigitValue[static_cast<unsigned char>(c)];
}

// A token before the bytes that may be passed over: vantrel-sim's "<<" and ">>", a label
// ending in ':', or numbers and signs without letters (a time stamp, an offset).
bool isPrefix(std::string_view token) {
    if (token == "<<" || token == ">>" || token.back() == ':')
        return true;
    bool digits = false;
    for (const char c : token) {
        const auto u = static_cast<unsigned char>(c);
        if (((u | 0x20) >= 'a' && (u | 0x20) <= 'z') || u >= 0x80)
            return false;
        digits = digits || (c >= '0' && c <= '9');
    }
    return digits;
}

constexpr std::string_view cSentSize = "wielkość:";
constexpr std::string_view cReceivedSize = "Wielkość:";

} // namespace

FrameDirection readHexLine(std::string_view line, Bytes& out) {
    FrameDirection direction = FrameDirection::Unknown;
    const char* p = line.data();
    const char* const end = p + line.size();
    bool inRun = false;
    for (;;) {
        while (p < end && isBlank(*p))
            ++p;
        if (p == end)
            break;
        // Read the token as pairs of digits, in one pass; a token that turns out to be no hex
        // gives its bytes back.
        const char* const token = p;
        const std::size_t before = out.size();
        int high = 0;
        int low = 0;
        while (end - p >= 2 && (high = digit(p[0])) >= 0 && (low = digit(p[1])) >= 0) {
            out.push_back(static_cast<std::uint8_t>(high << 4 | low));
            p += 2;
        }
        if (p > token && (p == end || isBlank(*p))) {
            inRun = true;
            continue;
        }
        out.resize(before);
        while (p < end && !isBlank(*p))
            ++p;
        const std::string_view word(token, static_cast<std::size_t>(p - token));
        if (inRun) {
            // The rest of the line says what it is, not what was on the wire.
            const std::string_view rest(token, static_cast<std::size_t>(end - token));
            if (rest.starts_with(cSentSize))
                direction = FrameDirection::ToController;
            else if (rest.starts_with(cReceivedSize))
                direction = FrameDirection::FromController;
            break;
        }
        if (!isPrefix(word))
            break;
        if (word == "<<")
            direction = FrameDirection::ToController;
        else if (word == ">>")
            direction = FrameDirection::FromController;
    }
    return inRun ? direction : FrameDirection::Unknown;
}

} // namespace vantrel::decode
