/*
 * Decides what one beat of the frame clock does and words the captions that go with it. tick()
 * changes the caller's AnimationState and hands back a frame, a new counter text or a format
 * problem; it sends nothing itself. While counting, the state also remembers the user's own text,
 * which countingStopped() gives back and forgets.
 */
#include "Animation.h"

#include "Build.h"
#include "Translate.h"

#include <limits>
#include <utility>

namespace vantrel::demo {

Bytes animationFrame(std::u16string_view text, std::int32_t x, int y, int fontIndex) {
    StaticTextFields fields;
    // The record's fields are 16 bits: the low bits of each value go out, two's complement.
    fields.x = static_cast<std::int16_t>(x);
    fields.y = static_cast<std::int16_t>(y);
    fields.font = static_cast<std::uint16_t>(fontIndex);
    return staticTextFrame(fields, text);
}

TickResult tick(AnimationState& state, const TickInput& input) {
    TickResult result;
    ++state.ticks;
    if (input.move && ++state.posX > cLastPosX)
        state.posX = 0;
    std::u16string text = input.text;
    if (input.count) {
        auto printed = formatCounter(input.format, state.counter);
        if (auto* problem = std::get_if<FormatProblem>(&printed)) {
            // A refused format leaves here with the counter and the saved user's text untouched,
            // though the tick is counted and X may have moved.
            result.problem = *problem;
            return result;
        }
        text = std::get<std::u16string>(printed);
        // Saved on the first count only: by the next tick the box may hold the counter's own text.
        if (!state.userText)
            state.userText = input.text;
        state.counterText = text;
        result.newText = text;
        // Starts again from 0 rather than running into negative numbers.
        state.counter =
            state.counter == std::numeric_limits<std::int32_t>::max() ? 0 : state.counter + 1;
    }
    // The edit field holds at most this many characters; a longer text cannot be a frame.
    if (input.portBusy || text.size() > cMaxTextLength)
        return result;
    result.frame = animationFrame(text, state.posX, input.y, input.fontIndex);
    return result;
}

std::optional<std::u16string> countingStopped(AnimationState& state, std::u16string_view shown) {
    std::optional<std::u16string> userText = std::exchange(state.userText, std::nullopt);
    const std::u16string counterText = std::exchange(state.counterText, std::u16string());
    if (!userText || shown != counterText)
        return std::nullopt;
    return userText;
}

int frameIntervalMs(int rateIndex) {
    // Whole milliseconds, rounded down: entry 2 gives 1000 / 6 = 166, which requestedRate() turns
    // into about 6.02 a second. No entry chosen (-1) gives 333.
    return 1000 / (rateIndex + 4);
}

double requestedRate(int intervalMs) {
    return 1000.0 / intervalMs;
}

std::string traceLine(std::span<const std::uint8_t> frame) {
    return sentLogLine(frame);
}

std::string rateCaption(std::int32_t ticks, std::int32_t sent) {
    if (sent >= ticks)
        return withValues(translate("vantrel::demo", "FPS jest: %1"), {std::to_string(ticks)});
    return withValues(translate("vantrel::demo", "FPS jest: %1 (wysłano %2)"),
                      {std::to_string(ticks), std::to_string(sent)});
}

std::string posXCaption(std::int32_t posX) {
    return translate("vantrel::demo", "Pos X:") + std::to_string(posX);
}

} // namespace vantrel::demo
