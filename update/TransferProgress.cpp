/*
 * Builds the texts shown during and after a transfer, and limits how often the progress text
 * changes. TransferProgress remembers when the transfer started and when it last gave a text;
 * update either returns nothing or hands the page counts and elapsed time to progressText. The
 * status line functions keep no state.
 */
#include "TransferProgress.h"

#include "Frames.h"
#include "Translate.h"

#include <cstdio>
#include <string>

namespace vantrel {

std::string progressText(std::uint32_t done, std::uint32_t total,
                         std::chrono::steady_clock::duration elapsed) {
    const double seconds = std::chrono::duration<double>(elapsed).count();
    // The average since the start, not the current speed; zero elapsed time gives 0 instead of a
    // division by zero.
    const double rate = seconds > 0 ? double(done) * double(cFlashPageData) / seconds : 0.0;
    const std::uint32_t left = total > done ? total - done : 0;
    // Adding 0.5 rounds to the nearest second. With 10 of 30 pages done in 2 s the rate is 1280
    // B/s, and the 5120 B left take 4 s, shown as 0:04.
    const long secondsLeft =
        rate > 0 ? long(double(left) * double(cFlashPageData) / rate + 0.5) : 0;
    char speed[32];
    std::snprintf(speed, sizeof speed, "%.0f", rate);
    char time[32];
    std::snprintf(time, sizeof time, "%ld:%02ld", secondsLeft / 60, secondsLeft % 60);
    return withValues(
        translate("vantrel::update", "potwierdzono %1 z %2 stron, %3 B/s, zostało %4"),
        {std::to_string(done), std::to_string(total), speed, time});
}

std::string flashingStatusText(std::uint32_t page, std::uint32_t lastPage) {
    return withValues(
        translate("vantrel::update", "Programowanie pamięci flash %1/%2 (numer strony w pamięci)"),
        {std::to_string(page), std::to_string(lastPage)});
}

std::string stoppedTransferText(UpdateKind kind, PageRange range, std::uint32_t done) {
    const bool firmware = kind == UpdateKind::Firmware;
    const std::string first = std::to_string(range.first);
    const std::string last = std::to_string(range.last);
    // Handled apart because there is no last confirmed page to name: first + 0 - 1 would fall
    // before the range.
    if (done == 0)
        return withValues(
            firmware
                ? translate("vantrel::update",
                            "Przerwano: sterownik nie potwierdził żadnej strony z %1..%2, może "
                            "mieć niepełny firmware; procesor nie został zaprogramowany")
                : translate("vantrel::update",
                            "Przerwano: sterownik nie potwierdził żadnej strony z %1..%2, może "
                            "mieć niepełny obraz"),
            {first, last});
    // With first page 16 and 3 pages confirmed, the last one held is 16 + 3 - 1 = 18.
    return withValues(firmware ? translate("vantrel::update",
                                           "Przerwano: sterownik ma niepełny firmware (strony "
                                           "%1..%3 z %1..%2); procesor nie został zaprogramowany")
                               : translate("vantrel::update", "Przerwano: sterownik ma niepełny "
                                                              "obraz (strony %1..%3 z %1..%2)"),
                      {first, last, std::to_string(range.first + done - 1)});
}

void TransferProgress::start(Clock::time_point now, std::uint32_t total, Clock::duration period) {
    started_ = now;
    period_ = period;
    // With no earlier text on record, the first update of a new transfer is shown at once.
    shown_.reset();
    total_ = total;
}

std::optional<std::string> TransferProgress::update(Clock::time_point now, std::uint32_t done) {
    if (done < total_ && shown_ && now - *shown_ < period_)
        return std::nullopt;
    // Only a shown text restarts the period: with 100 ms, a call at 60 ms is dropped and one at
    // 110 ms is shown.
    shown_ = now;
    return progressText(done, total_, now - started_);
}

} // namespace vantrel
