/*
 * Settles which of the two languages a program starts in. The value languageArgument cuts from the
 * command line goes to chooseLanguage, which tries it against the code table and otherwise walks
 * the system's UI languages in their order. The functions share no state but the constant table,
 * which serves lookups in both directions.
 */
#include "Language.h"

#include <array>
#include <utility>

namespace vantrel {

namespace {

constexpr std::array<std::pair<Language, std::string_view>, 2> cCodes = {{
    {Language::Polish, "pl"},
    {Language::English, "en"},
}};

// The language part of a BCP 47 or POSIX name: "en" of "en-US", "en_GB.UTF-8" or "en".
std::string_view primaryTag(std::string_view name) {
    // Without a separator the search gives npos, and substr then takes the whole name.
    return name.substr(0, name.find_first_of("-_.@"));
}

} // namespace

std::string_view languageCode(Language language) {
    for (const auto& [known, code] : cCodes)
        if (known == language)
            return code;
    return "pl";
}

std::optional<Language> languageNamed(std::string_view code) {
    for (const auto& [language, known] : cCodes)
        if (known == code)
            return language;
    return std::nullopt;
}

Language systemLanguage(const std::vector<std::string>& uiLanguages) {
    for (const std::string& name : uiLanguages)
        if (const std::optional<Language> language = languageNamed(primaryTag(name)))
            return *language;
    return Language::Polish;
}

std::optional<std::string> languageArgument(int argc, const char* const* argv) {
    constexpr std::string_view option = "--lang";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument == option)
            return i + 1 < argc ? std::optional<std::string>(argv[i + 1]) : std::nullopt;
        // The '=' test keeps longer options out: "--language" has 'u' at index 6 and is passed
        // over.
        if (argument.starts_with(option) && argument.size() > option.size() &&
            argument[option.size()] == '=')
            return std::string(argument.substr(option.size() + 1));
    }
    return std::nullopt;
}

Language chooseLanguage(const std::optional<std::string>& argument,
                        const std::vector<std::string>& uiLanguages) {
    // The value is compared whole, so "en-US" after --lang matches no code and the system's
    // languages decide.
    if (argument)
        if (const std::optional<Language> named = languageNamed(*argument))
            return *named;
    return systemLanguage(uiLanguages);
}

} // namespace vantrel
