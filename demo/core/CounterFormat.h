// The counter format the user types: checked before anything is printed with it, because a
// printf-style formatter handed "%s" or "%n" would read or write memory that is not there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace vantrel::demo {

// Why a format was refused, in words for the line under the format box.
struct FormatProblem {
    std::string message;
    friend bool operator==(const FormatProblem&, const FormatProblem&) = default;
};

// The counter printed with the format: at most one integer conversion (d, i, u, x, X, o) with
// flags, width and precision; "%%" is a percent sign; plain text and the empty format print
// themselves. The result never holds more than the text room of a frame.
std::variant<std::u16string, FormatProblem> formatCounter(std::u16string_view format,
                                                          std::int32_t value);

// The problem of a format, or an empty message when it prints (for the line under the box,
// which can show it while the user types, before any tick uses it).
FormatProblem checkCounterFormat(std::u16string_view format);

} // namespace vantrel::demo
