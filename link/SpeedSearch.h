// Where is the controller after the answer to a speed switch, or to the CPU upgrade, was lost?
// Nobody can tell whether the command was carried out, so the controller is asked instead of
// guessed at: test-connection at the speed it should be at first, then at the other one. Events
// in (the answer to the test came, the time given ran out), steps out; the window and
// vantrel-flash carry the steps out on their ports.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// A controller that programs its processor restarts before it answers again.
inline constexpr std::chrono::milliseconds cUpgradeRestart{2000};

class SpeedSearch {
public:
    // In this order: say `said`, re-clock the PC's end, then wait `pause` or send test-connection
    // and await its answer. A step with `found` or `notFound` ends the search.
    struct Step {
        std::string said;
        std::optional<std::uint32_t> baud;
        std::optional<std::chrono::milliseconds> pause; // nothing is sent until it has passed
        bool ask = false;
        std::optional<std::uint32_t> found; // the controller answers at this speed
        bool notFound = false; // at none of the speeds asked; `baud` goes back to the first
    };

    // The answer to a switch to `to` bit/s (9600 or 115200) was lost: most likely only the
    // answer, so `to` is asked first, then the other of the two.
    Step afterLostSwitch(std::uint32_t to);
    // The answer to the CPU upgrade was lost: a controller that ran it comes back at 9600 bit/s
    // after its restart. The command itself is never sent again.
    Step afterLostUpgrade();

    Step answered();
    // The pause is over, or the test was not answered in time.
    Step timedOut();

    bool running() const { return asking_.has_value() || pausing_; }

    // How often a speed is asked again, when its test was not answered, before the next speed is
    // tried: the program's resend budget. A lost answer to the test is as likely as a lost answer
    // to the switch.
    void setResends(int resends) { resends_ = resends < 0 ? 0 : resends; }

private:
    Step askNext(std::string said);
    Step end(Step step);

    bool upgrade_ = false;
    std::vector<std::uint32_t> left_;  // speeds still to ask at, next first
    std::vector<std::uint32_t> asked_; // each speed asked at, once, for the words
    int resends_ = 0;
    std::optional<std::uint32_t> asking_; // the test at this speed is on its way
    bool pausing_ = false;
};

} // namespace vantrel
