// Texts of plain code (the cores, vantrel-sim) pass through translate(), so that a program that
// installed a translation shows them in its language. Without one a text stays as written: the
// Polish original. lupdate finds these calls as it finds Qt's own translate().
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text of a table as translatable where it is written; whoever shows it passes it through
// translate(context, text). lupdate knows it (scripts/update-translations.sh names it).
#define VANTREL_TRANSLATE_NOOP(context, text) text

namespace vantrel {

// What turns a source text of a context into the program's language; n is the count a text with
// plural forms is said of, or -1 for a text without them.
using TranslateFunction = std::string (*)(const char* context, const char* source, int n);

// Installs the function every translate() goes through; nullptr gives the texts as written.
void setTranslateFunction(TranslateFunction function);

// Changes whenever a translate function is installed or removed: code that keeps texts it
// translated makes them again when this has changed.
std::uint64_t translationVersion();

// The text in the program's language. context and source are string literals, as lupdate reads
// them from the code.
std::string translate(const char* context, const char* source);

// A text said of a count: the form the program's language takes for n ("1 raz", "2 razy",
// "5 razy"), with %n replaced by n. The arguments are those of Qt's own translate(), so lupdate
// reads the call the same way; disambiguation is nullptr throughout.
std::string translate(const char* context, const char* source, const char* disambiguation, int n);

// text with %1, %2, ... (up to %9) replaced by the values in order; a place without a value, or
// any other %, stays as it is. A value is never read for places: "%1" inside a value is text.
std::string withValues(std::string_view text, std::initializer_list<std::string_view> values);

} // namespace vantrel
