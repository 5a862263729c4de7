// The terminal side of Demo: device list, window states, byte counters, keys, line errors.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::demo {

// The device list as shown: names sorted as text (COM1, COM10, COM2), the first one chosen.
std::vector<std::string> sortedDeviceNames(std::vector<std::string> names);

// The path a listed name opens: the system's device folder in front ("\\.\" on Windows, /dev/
// here); a name that already is a path, and the simulator, stay as they are.
std::string devicePath(std::string_view name, std::string_view simName);

enum class PortState { NoDevice, Closed, Open };

// Which controls a state enables, and the open/close caption.
struct PortControls {
    std::string openCloseCaption;
    bool openCloseEnabled = false;
    bool deviceListEnabled = false;
    bool terminalEnabled = false;
    bool lineButtonsEnabled = false;
    bool configEnabled = false;
    friend bool operator==(const PortControls&, const PortControls&) = default;
};
PortControls portControls(PortState state);

// The line as the status bar tells it: "/dev/ttyUSB0 115200 8N1" (device, speed, data bits,
// parity N, E, O, M or S, stop bits 1, 1.5 or 2).
struct LineSettings {
    std::string device;
    std::int64_t baud = 0;
    int dataBits = 8;
    char parity = 'N';
    std::string stopBits = "1";
};
std::string lineSettingsText(const LineSettings& line);

// Bytes read and written since the program started. 64 bits: a stream runs past 2 GiB in a few
// days at 115200 bit/s and a 32-bit total would turn negative.
struct ByteCounters {
    std::int64_t read = 0;
    std::int64_t written = 0;
    std::string readText() const;
    std::string writtenText() const;
};

// The box of a port failure: the system's code and its text for it (code 0 and the port's own
// text where no system call failed).
std::string portErrorText(int code, std::string_view text);
// The box of a port whose device went away (an adapter pulled, the far end gone): the port was
// closed.
std::string portLostText(int code, std::string_view port, std::string_view text);

// The sent pane's line for a break held on the line for ms. The simulated controller takes no
// action on a break, and the line says so there.
std::string breakSentText(std::int64_t ms, bool simulated);

// A word for the user when the simulated controller cannot hear the port: it listens at its own
// speed (9600 bit/s after power-on) while the program opens at another, and bytes at the wrong
// speed are lost without a sign. Empty when the speeds agree.
std::string simulatorSpeedHint(std::int64_t portBaud, std::int64_t controllerBaud);

// The byte a typed UTF-16 unit sends: its low 8 bits, no code-page mapping.
constexpr std::uint8_t keyByte(char16_t unit) {
    return static_cast<std::uint8_t>(unit & 0xFF);
}

// Where the terminal starts a line of received bytes. Each frame tick asks for one, so that the
// answer to that frame starts a line of its own, but only when bytes came since the tick before:
// ticks with nothing received add no empty lines. The line starts before the next bytes that come
// after a pause, not at the tick: an answer still coming in at a tick is not cut in two.
class TerminalLines {
public:
    using Clock = std::chrono::steady_clock;

    void tick();
    // Bytes received at `now` on a line at `baud`: true when they start a new line.
    bool received(Clock::time_point now, std::int64_t baud);

private:
    bool lineDue_ = false;
    bool bytesSinceTick_ = false;
    std::optional<Clock::time_point> lastBytes_;
};

// The pause after which received bytes are taken as a new answer: five characters at the line's
// speed, and no less than 10 ms, since receive events come a few milliseconds late at times.
std::chrono::nanoseconds answerPause(std::int64_t baud);

// The line-error kinds as a 16-bit set, bit k for the kind reported in place k + 1.
enum LineErrorBit : std::uint16_t {
    leBreak = 1 << 0,
    leDeviceNotSelected = 1 << 1,
    leFrame = 1 << 2,
    leIO = 1 << 3,
    leMode = 1 << 4,
    leOutOfPaper = 1 << 5,
    leOverrun = 1 << 6,
    leDeviceTimeOut = 1 << 7,
    leRxOverflow = 1 << 8,
    leParity = 1 << 9,
    leTxFull = 1 << 10,
};

// The error counters a serial driver keeps (Linux's TIOCGICOUNT).
struct DriverErrorCounts {
    std::uint32_t frame = 0;
    std::uint32_t parity = 0;
    std::uint32_t overrun = 0;
    std::uint32_t brk = 0;
    std::uint32_t bufferOverrun = 0;
};

// The kinds whose counter moved since the last reading (a counter that wrapped moved too).
std::uint16_t lineErrorsBetween(const DriverErrorCounts& before, const DriverErrorCounts& after);

// One box text per kind in the set, in the reporting order.
std::vector<std::string> lineErrorTexts(std::uint16_t errors);

} // namespace vantrel::demo
