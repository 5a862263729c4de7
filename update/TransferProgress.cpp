#include "TransferProgress.h"

#include "Frames.h"

#include <cstdio>
#include <string>

namespace vantrel {

std::string progressText(std::uint32_t done, std::uint32_t total,
                         std::chrono::steady_clock::duration elapsed) {
    const double seconds = std::chrono::duration<double>(elapsed).count();
    const double rate = seconds > 0 ? double(done) * double(cFlashPageData) / seconds : 0.0;
    const std::uint32_t left = total > done ? total - done : 0;
    const long secondsLeft =
        rate > 0 ? long(double(left) * double(cFlashPageData) / rate + 0.5) : 0;
    char text[96];
    std::snprintf(text, sizeof text, "potwierdzono %u z %u stron, %.0f B/s, zostało %ld:%02ld",
                  unsigned(done), unsigned(total), rate, secondsLeft / 60, secondsLeft % 60);
    return text;
}

std::string flashingStatusText(std::uint32_t page, std::uint32_t lastPage) {
    return "Programowanie pamięci flash " + std::to_string(page) + "/" + std::to_string(lastPage) +
           " (numer strony w pamięci)";
}

std::string stoppedTransferText(UpdateKind kind, PageRange range, std::uint32_t done) {
    const bool firmware = kind == UpdateKind::Firmware;
    const std::string what = firmware ? "niepełny firmware" : "niepełny obraz";
    const std::string all = std::to_string(range.first) + ".." + std::to_string(range.last);
    std::string text =
        done == 0
            ? "Przerwano: sterownik nie potwierdził żadnej strony z " + all + ", może mieć " + what
            : "Przerwano: sterownik ma " + what + " (strony " + std::to_string(range.first) + ".." +
                  std::to_string(range.first + done - 1) + " z " + all + ")";
    if (firmware)
        text += "; procesor nie został zaprogramowany";
    return text;
}

void TransferProgress::start(Clock::time_point now, std::uint32_t total, Clock::duration period) {
    started_ = now;
    period_ = period;
    shown_.reset();
    total_ = total;
}

std::optional<std::string> TransferProgress::update(Clock::time_point now, std::uint32_t done) {
    if (done < total_ && shown_ && now - *shown_ < period_)
        return std::nullopt;
    shown_ = now;
    return progressText(done, total_, now - started_);
}

} // namespace vantrel
