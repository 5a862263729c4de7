#include "CounterFormat.h"

#include "Frames.h"
#include "Translate.h"

#include <cstdio>
#include <limits>

namespace vantrel::demo {

namespace {

constexpr std::u16string_view cFlags = u"-+ #0";
constexpr std::u16string_view cConversions = u"diuxXo";
// Width and precision are read up to this many digits; anything longer cannot fit the frame.
constexpr std::size_t cMaxNumberDigits = 4;

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// One conversion as read from the format, rebuilt in plain ASCII for snprintf.
struct Conversion {
    std::string spec;
    std::size_t end = 0; // index past the conversion letter
};

// Reads digits from i on into spec; false when there are too many to be a sane size.
bool readNumber(std::u16string_view format, std::size_t& i, std::string& spec) {
    std::size_t digits = 0;
    while (i < format.size() && isDigit(format[i])) {
        if (++digits > cMaxNumberDigits)
            return false;
        spec += static_cast<char>(format[i++]);
    }
    return true;
}

std::variant<Conversion, FormatProblem> readConversion(std::u16string_view format,
                                                       std::size_t start) {
    const FormatProblem tooLong{
        translate("vantrel::demo", "liczba jest szersza, niż tekst może być (199 znaków)")};
    Conversion c;
    c.spec = "%";
    std::size_t i = start + 1;
    while (i < format.size() && cFlags.find(format[i]) != std::u16string_view::npos)
        c.spec += static_cast<char>(format[i++]);
    if (!readNumber(format, i, c.spec))
        return tooLong;
    if (i < format.size() && format[i] == u'.') {
        c.spec += '.';
        ++i;
        if (!readNumber(format, i, c.spec))
            return tooLong;
    }
    if (i >= format.size())
        return FormatProblem{translate("vantrel::demo", "samotny % na końcu; znak procentu to %%")};
    if (cConversions.find(format[i]) == std::u16string_view::npos)
        return FormatProblem{translate(
            "vantrel::demo", "dozwolona jest tu tylko liczba całkowita, np. %d albo %.3d")};
    c.spec += static_cast<char>(format[i]);
    c.end = i + 1;
    return c;
}

// The spec holds exactly one conversion, read above, so the one argument matches it.
template <class Value> std::u16string printed(const std::string& spec, Value value) {
    const int length = std::snprintf(nullptr, 0, spec.c_str(), value);
    std::string out(static_cast<std::size_t>(length), '\0');
    std::snprintf(out.data(), out.size() + 1, spec.c_str(), value);
    return {out.begin(), out.end()};
}

std::u16string printed(const Conversion& c, std::int32_t value) {
    const bool isSigned = c.spec.back() == 'd' || c.spec.back() == 'i';
    return isSigned ? printed(c.spec, value) : printed(c.spec, static_cast<std::uint32_t>(value));
}

std::variant<std::u16string, FormatProblem> expand(std::u16string_view format, std::int32_t value) {
    std::u16string out;
    bool converted = false;
    for (std::size_t i = 0; i < format.size();) {
        if (format[i] != u'%') {
            out += format[i++];
        } else if (i + 1 < format.size() && format[i + 1] == u'%') {
            out += u'%';
            i += 2;
        } else {
            if (converted)
                return FormatProblem{translate(
                    "vantrel::demo", "w tekście mieści się tylko jedna liczba; usuń drugi %")};
            auto conversion = readConversion(format, i);
            if (auto* problem = std::get_if<FormatProblem>(&conversion))
                return *problem;
            const auto& c = std::get<Conversion>(conversion);
            out += printed(c, value);
            converted = true;
            i = c.end;
        }
        if (out.size() > cMaxTextLength)
            return FormatProblem{translate("vantrel::demo", "tekst byłby dłuższy niż 199 znaków")};
    }
    return out;
}

} // namespace

FormatProblem checkCounterFormat(std::u16string_view format) {
    // The counter never goes below 0, so its largest value prints widest: a format that fits
    // now fits for every count, and the refusal does not come and go as the counter runs.
    auto result = expand(format, std::numeric_limits<std::int32_t>::max());
    if (auto* problem = std::get_if<FormatProblem>(&result))
        return *problem;
    return {};
}

std::variant<std::u16string, FormatProblem> formatCounter(std::u16string_view format,
                                                          std::int32_t value) {
    if (auto problem = checkCounterFormat(format); !problem.message.empty())
        return problem;
    return expand(format, value);
}

} // namespace vantrel::demo
