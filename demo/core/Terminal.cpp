/*
 * Holds the terminal's decisions and wording apart from any port: device names and paths, status
 * and error messages, which controls a port state allows, where received bytes start a new line,
 * and which line errors occurred. Most of it computes a result from its arguments alone.
 * TerminalLines is the part with memory, combining a periodic tick with the pauses between reads.
 * Line errors take two steps: lineErrorsBetween turns two readings of the driver's counters into a
 * bit set, and lineErrorTexts turns such a set into messages.
 */
#include "Terminal.h"

#include "Translate.h"

#include <algorithm>
#include <array>

namespace vantrel::demo {

std::vector<std::string> sortedDeviceNames(std::vector<std::string> names) {
    // Plain character order, so "COM10" comes before "COM2".
    std::sort(names.begin(), names.end());
    return names;
}

// Turns a listed name into what the system opens: "ttyUSB0" becomes "/dev/ttyUSB0". A full path
// passes unchanged, and so does the simulator's name, which stands for no device.
std::string devicePath(std::string_view name, std::string_view simName) {
#ifdef _WIN32
    // This prefix names the Windows device namespace, without which ports from COM10 up cannot be
    // opened.
    constexpr std::string_view prefix = "\\\\.\\";
    const bool isPath = name.starts_with(prefix);
#else
    constexpr std::string_view prefix = "/dev/";
    const bool isPath = name.starts_with('/');
#endif
    if (isPath || name == simName)
        return std::string(name);
    return std::string(prefix) + std::string(name);
}

std::string portErrorText(int code, std::string_view text) {
    return withValues(translate("vantrel::demo", "Error %1: %2"), {std::to_string(code), text});
}

std::string portLostText(int code, std::string_view port, std::string_view text) {
    return withValues(translate("vantrel::demo", "Error %1: urządzenie portu %2 zniknęło (%3); "
                                                 "port jest zamknięty."),
                      {std::to_string(code), port, text});
}

std::string breakSentText(std::int64_t ms, bool simulated) {
    return withValues(simulated ? translate("vantrel::demo",
                                            "Przerwa (break) %1 ms; symulowany sterownik nie "
                                            "reaguje na przerwę.")
                                : translate("vantrel::demo", "Przerwa (break) %1 ms"),
                      {std::to_string(ms)});
}

std::string simulatorSpeedHint(std::int64_t portBaud, std::int64_t controllerBaud) {
    // An empty text means the speeds match and there is nothing to hint at.
    if (portBaud == controllerBaud)
        return {};
    const std::string wanted = std::to_string(controllerBaud);
    return withValues(translate("vantrel::demo",
                                "SIM słucha z prędkością %1 bit/s, port wysyła z %2: "
                                "wybierz %1 w \"Config ...\""),
                      {wanted, std::to_string(portBaud)});
}

std::string lineSettingsText(const LineSettings& line) {
    // Reads like "ttyS0 9600 8N1": data bits, parity and stop bits stand together without blanks.
    return line.device + ' ' + std::to_string(line.baud) + ' ' + std::to_string(line.dataBits) +
           line.parity + line.stopBits;
}

PortControls portControls(PortState state) {
    switch (state) {
    case PortState::NoDevice:
        // The values fill the fields of PortControls by position, so a change to their order there
        // must be made in all three cases here.
        return {translate("vantrel::demo", "Open"), false, false, false, false, false};
    case PortState::Closed:
        return {translate("vantrel::demo", "Open"), true, true, false, false, true};
    case PortState::Open:
        return {translate("vantrel::demo", "Close"), true, false, true, true, true};
    }
    return {};
}

std::string ByteCounters::readText() const {
    return withValues(translate("vantrel::demo", "Read bytes: %1"), {std::to_string(read)});
}

std::string ByteCounters::writtenText() const {
    return withValues(translate("vantrel::demo", "Write bytes: %1"), {std::to_string(written)});
}

void TerminalLines::tick() {
    // Once due, a line stays due through later ticks until received starts it; a tick with no
    // bytes since the last one does not make it due.
    lineDue_ = lineDue_ || bytesSinceTick_;
    bytesSinceTick_ = false;
}

// Returns true when these bytes should start a new line, which takes both a tick after earlier
// bytes and a long enough pause before this read. At 9600 baud, with a line due, bytes 4 ms after
// the last read continue the line and leave the new one due; bytes 16 ms after those start it.
bool TerminalLines::received(Clock::time_point now, std::int64_t baud) {
    const bool afterPause = !lastBytes_ || now - *lastBytes_ >= answerPause(baud);
    // Updated on each read, also when no line starts, so the pause is measured from the latest
    // bytes and not from the start of the line.
    lastBytes_ = now;
    bytesSinceTick_ = true;
    if (!lineDue_ || !afterPause)
        return false;
    lineDue_ = false;
    return true;
}

std::chrono::nanoseconds answerPause(std::int64_t baud) {
    constexpr std::chrono::nanoseconds shortest = std::chrono::milliseconds(10);
    constexpr std::int64_t bitsOfFiveCharacters = 5 * 10;
    if (baud <= 0)
        return shortest;
    // Five characters of ten bits take 41.7 ms at 1200 baud but only 5.2 ms at 9600, where the 10
    // ms minimum applies; the two meet at 5000 baud.
    return std::max(shortest,
                    std::chrono::nanoseconds(bitsOfFiveCharacters * 1'000'000'000 / baud));
}

std::uint16_t lineErrorsBetween(const DriverErrorCounts& before, const DriverErrorCounts& after) {
    std::uint16_t set = 0;
    const auto mark = [&set](std::uint32_t was, std::uint32_t is, std::uint16_t bit) {
        // Tests for a difference, not for growth, so a counter that wrapped round to a smaller
        // value still marks its error. How many errors came is not kept.
        if (was != is)
            set |= bit;
    };
    mark(before.brk, after.brk, leBreak);
    mark(before.frame, after.frame, leFrame);
    mark(before.overrun, after.overrun, leOverrun);
    mark(before.bufferOverrun, after.bufferOverrun, leRxOverflow);
    mark(before.parity, after.parity, leParity);
    return set;
}

std::vector<std::string> lineErrorTexts(std::uint16_t errors) {
    // The position of a text is the number of its bit, so the order must not change: errors 0x0005
    // gives "Break detected" and "Frame error". Bits above the last text are ignored.
    static constexpr std::array<const char*, 11> texts = {
        VANTREL_TRANSLATE_NOOP("vantrel::demo", "Break detected"),
        VANTREL_TRANSLATE_NOOP("vantrel::demo", "Device not selected"),
        VANTREL_TRANSLATE_NOOP("vantrel::demo", "Frame error"),
        VANTREL_TRANSLATE_NOOP("vantrel::demo", "IO error"),
        VANTREL_TRANSLATE_NOOP("vantrel::demo", "Mode error"),
        VANTREL_TRANSLATE_NOOP("vantrel::demo", "Out of paper"),
        VANTREL_TRANSLATE_NOOP("vantrel::demo", "Overrun error"),
        VANTREL_TRANSLATE_NOOP("vantrel::demo", "Device timeout"),
        VANTREL_TRANSLATE_NOOP("vantrel::demo", "Receiver overflow"),
        VANTREL_TRANSLATE_NOOP("vantrel::demo", "Parity error"),
        VANTREL_TRANSLATE_NOOP("vantrel::demo", "Transmitter full")};
    std::vector<std::string> shown;
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (errors & (1U << k))
            shown.push_back(translate("vantrel::demo", texts[k]));
    return shown;
}

} // namespace vantrel::demo
