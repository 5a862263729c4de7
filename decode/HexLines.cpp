#include "HexLines.h"

#include <array>

namespace vantrel::decode {

namespace {

// The value of a hex digit, or -1.
constexpr std::array<std::int8_t, 256> cDigitValue = [] {
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (int c = '0'; c <= '9'; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) {
        table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
        table[static_cast<std::size_t>(c - 'a' + 'A')] = static_cast<std::int8_t>(c - 'a' + 10);
    }
    return table;
}();

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

int digit(char c) {
    return cDigitValue[static_cast<unsigned char>(c)];
}

bool isHexToken(std::string_view token) {
    if (token.size() % 2 != 0)
        return false;
    for (const char c : token)
        if (digit(c) < 0)
            return false;
    return true;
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
    std::size_t at = 0;
    const std::size_t end = line.size();
    bool inRun = false;
    while (at < end) {
        while (at < end && isBlank(line[at]))
            ++at;
        if (at == end)
            break;
        std::size_t tokenEnd = at;
        while (tokenEnd < end && !isBlank(line[tokenEnd]))
            ++tokenEnd;
        const std::string_view token = line.substr(at, tokenEnd - at);
        if (isHexToken(token)) {
            for (std::size_t i = 0; i < token.size(); i += 2)
                out.push_back(
                    static_cast<std::uint8_t>(digit(token[i]) << 4 | digit(token[i + 1])));
            inRun = true;
        } else if (inRun) {
            // The rest of the line says what it is, not what was on the wire.
            const std::string_view rest = line.substr(at);
            if (rest.starts_with(cSentSize))
                direction = FrameDirection::ToController;
            else if (rest.starts_with(cReceivedSize))
                direction = FrameDirection::FromController;
            break;
        } else if (isPrefix(token)) {
            if (token == "<<")
                direction = FrameDirection::ToController;
            else if (token == ">>")
                direction = FrameDirection::FromController;
        } else {
            break;
        }
        at = tokenEnd;
    }
    return inRun ? direction : FrameDirection::Unknown;
}

} // namespace vantrel::decode
