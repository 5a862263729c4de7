/*
 * Decides the next move in finding a controller's speed and touches neither port nor clock: a
 * start call queues the speeds, then each answered() or timedOut() returns one Step for the caller
 * to carry out. A test is outstanding while asking_ holds a speed, a restart is being waited out
 * while pausing_ is set, and with neither the search is idle and both events return an empty Step.
 * The caller must report each test's outcome, because the queue advances only on those events.
 */
#include "SpeedSearch.h"

#include "Frames.h"
#include "Translate.h"

#include <utility>

namespace vantrel {

namespace {

std::string number(std::uint32_t value) {
    return std::to_string(value);
}

// Every speed asked, in the order asked; one or two of them.
std::string notAnsweringText(const std::vector<std::uint32_t>& asked, bool upgrade) {
    // Needs at least one entry, as front() and back() are read unchecked; askNext records a speed
    // before the queue can run dry.
    if (asked.size() > 1)
        return withValues(
            upgrade
                ? translate("vantrel::link", "sterownik nie odpowiada ani na %1, ani na %2 "
                                             "bit/s po programowaniu procesora")
                : translate("vantrel::link", "sterownik nie odpowiada ani na %1, ani na %2 bit/s"),
            {number(asked.front()), number(asked.back())});
    return withValues(upgrade ? translate("vantrel::link", "sterownik nie odpowiada na %1 bit/s "
                                                           "po programowaniu procesora")
                              : translate("vantrel::link", "sterownik nie odpowiada na %1 bit/s"),
                      {number(asked.front())});
}

} // namespace

namespace {

// Each speed as often as it is to be asked, in turn.
std::vector<std::uint32_t> asking(std::initializer_list<std::uint32_t> speeds, int resends) {
    // The first ask is not a resend, hence the + 1. A negative count would turn into a huge size
    // here; setResends clamps it to 0.
    std::vector<std::uint32_t> out;
    for (const std::uint32_t speed : speeds)
        out.insert(out.end(), static_cast<std::size_t>(resends) + 1, speed);
    return out;
}

} // namespace

SpeedSearch::Step SpeedSearch::afterLostSwitch(std::uint32_t to) {
    upgrade_ = false;
    // With to = 115200 and resends_ = 1 the queue is 115200, 115200, 9600, 9600.
    left_ = asking({to, to == cBaud115200 ? cBaud9600 : cBaud115200}, resends_);
    asked_.clear();
    return askNext(
        withValues(translate("vantrel::link", "brak potwierdzenia zmiany prędkości na %1 bit/s: "
                                              "sprawdzam, z jaką prędkością pracuje sterownik"),
                   {number(to)}));
}

SpeedSearch::Step SpeedSearch::afterLostUpgrade() {
    upgrade_ = true;
    left_ = asking({cBaud9600}, resends_);
    asked_.clear();
    // Drops a test left from an earlier search, so an answer arriving during the pause is not
    // taken as found.
    asking_.reset();
    pausing_ = true;
    Step step;
    step.said = withValues(translate("vantrel::link",
                                     "brak potwierdzenia programowania procesora: polecenia nie "
                                     "wysyłam ponownie; czekam na restart sterownika i pytam go "
                                     "na %1 bit/s"),
                           {number(cBaud9600)});
    step.pause = cUpgradeRestart;
    return step;
}

SpeedSearch::Step SpeedSearch::askNext(std::string said) {
    Step step;
    step.said = std::move(said);
    // Reached once the last queued test went unanswered. After a lost switch to 115200, asked_ is
    // {115200, 9600} and baud returns to 115200; after an upgrade only 9600 was asked, so the line
    // stays put.
    if (left_.empty()) {
        step.said = notAnsweringText(asked_, upgrade_);
        // Back where it most likely is, for whoever tries next.
        if (asked_.size() > 1)
            step.baud = asked_.front();
        step.notFound = true;
        return end(std::move(step));
    }
    asking_ = left_.front();
    left_.erase(left_.begin());
    // The line is re-clocked for each new speed; a speed asked again is asked where it is.
    if (asked_.empty() || asked_.back() != *asking_) {
        asked_.push_back(*asking_);
        step.baud = asking_;
    }
    step.ask = true;
    return step;
}

SpeedSearch::Step SpeedSearch::answered() {
    if (!asking_)
        return {};
    Step step;
    step.found = asking_;
    step.said =
        withValues(upgrade_ ? translate("vantrel::link",
                                        "sterownik odpowiada na %1 bit/s: procesor "
                                        "zaprogramowany, choć potwierdzenie polecenia zaginęło")
                            : translate("vantrel::link", "sterownik odpowiada na %1 bit/s"),
                   {number(*asking_)});
    return end(std::move(step));
}

SpeedSearch::Step SpeedSearch::timedOut() {
    if (pausing_) {
        pausing_ = false;
        return askNext({});
    }
    if (!asking_)
        return {};
    asking_.reset();
    return askNext({});
}

// Callers fill the Step first, since asking_ is wiped here. asked_ and upgrade_ stay until the
// next start resets them.
SpeedSearch::Step SpeedSearch::end(Step step) {
    asking_.reset();
    pausing_ = false;
    left_.clear();
    return step;
}

} // namespace vantrel
