/*
 * Sends texts through one process-wide function pointer, or gives them back as written while it is
 * null. Installing a function also raises a counter, by which code that keeps translated texts can
 * tell they are stale. withValues stands apart from both and fills places in text already
 * translated.
 */
#include "Translate.h"

#include <atomic>
#include <vector>

namespace vantrel {

namespace {

std::atomic<TranslateFunction> installed{nullptr};
std::atomic<std::uint64_t> version{0};

} // namespace

void setTranslateFunction(TranslateFunction function) {
    // The pointer is stored before the counter rises, so whoever sees the new version also gets
    // the new function.
    installed.store(function);
    ++version;
}

std::uint64_t translationVersion() {
    return version.load();
}

std::string translate(const char* context, const char* source) {
    if (const TranslateFunction function = installed.load())
        return function(context, source, -1);
    return source;
}

std::string translate(const char* context, const char* source, const char*, int n) {
    if (const TranslateFunction function = installed.load())
        return function(context, source, n);
    // As written, the count in its place: without a translation there is only the one form.
    std::string out(source);
    const std::string count = std::to_string(n);
    for (std::size_t at = out.find("%n"); at != std::string::npos; at = out.find("%n", at)) {
        out.replace(at, 2, count);
        at += count.size();
    }
    return out;
}

std::string withValues(std::string_view text, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> byPlace(values);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With two values "%2" takes index 1, while "%3" fails the size test and is copied as it
        // is.
        const bool place = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' &&
                           text[i + 1] <= '9' && std::size_t(text[i + 1] - '1') < byPlace.size();
        if (place) {
            out += byPlace[std::size_t(text[i + 1] - '1')];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace vantrel
