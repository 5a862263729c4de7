#include "Translate.h"

#include <atomic>
#include <vector>

namespace vantrel {

namespace {

std::atomic<TranslateFunction> installed{nullptr};
std::atomic<std::uint64_t> version{0};

} // namespace

void setTranslateFunction(TranslateFunction function) {
    installed.store(function);
    ++version;
}

std::uint64_t translationVersion() {
    return version.load();
}

std::string translate(const char* context, const char* source) {
    if (const TranslateFunction function = installed.load())
        return function(context, source);
    return source;
}

std::string withValues(std::string_view text, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> byPlace(values);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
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
