// The language a program speaks. The Polish texts are the programs' own, the default, and what
// every language without a translation gets; English is a translation of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

enum class Language { Polish, English };

// "pl" or "en", as --lang takes it and as the translation files are named.
std::string_view languageCode(Language language);

// The language a --lang value names, or nothing for a code without a translation.
std::optional<Language> languageNamed(std::string_view code);

// The language for the system's UI languages, most wanted first ("en-US", "pl-PL", "C", ...): the
// first one with a translation; Polish when none has one (C and POSIX included).
Language systemLanguage(const std::vector<std::string>& uiLanguages);

// What --lang says on a command line ("--lang en" or "--lang=en", before any "--"): the value as
// given, checked by the caller; empty when the option is not there, or has no value.
std::optional<std::string> languageArgument(int argc, const char* const* argv);

// The language a program starts in: the one --lang names, else the system's. A --lang value
// without a translation falls back to the system's language here; the option parser refuses it.
Language chooseLanguage(const std::optional<std::string>& argument,
                        const std::vector<std::string>& uiLanguages);

} // namespace vantrel
