#include "SpeedSearch.h"

#include "Frames.h"

#include <utility>

namespace vantrel {

namespace {

std::string bits(std::uint32_t baud) {
    return std::to_string(baud) + " bit/s";
}

} // namespace

SpeedSearch::Step SpeedSearch::afterLostSwitch(std::uint32_t to) {
    upgrade_ = false;
    left_ = {to, to == cBaud115200 ? cBaud9600 : cBaud115200};
    asked_.clear();
    return askNext("brak potwierdzenia zmiany prędkości na " + bits(to) +
                   ": sprawdzam, z jaką prędkością pracuje sterownik");
}

SpeedSearch::Step SpeedSearch::afterLostUpgrade() {
    upgrade_ = true;
    left_ = {cBaud9600};
    asked_.clear();
    asking_.reset();
    pausing_ = true;
    Step step;
    step.said = "brak potwierdzenia programowania procesora: polecenia nie wysyłam ponownie; "
                "czekam na restart sterownika i pytam go na " +
                bits(cBaud9600);
    step.pause = cUpgradeRestart;
    return step;
}

SpeedSearch::Step SpeedSearch::askNext(std::string said) {
    Step step;
    step.said = std::move(said);
    if (left_.empty()) {
        std::string speeds = std::to_string(asked_.front());
        if (asked_.size() > 1)
            speeds = "ani na " + speeds + ", ani na " + std::to_string(asked_.back());
        else
            speeds = "na " + speeds;
        step.said = "sterownik nie odpowiada " + speeds + " bit/s";
        // Back where it most likely is, for whoever tries next.
        if (asked_.size() > 1)
            step.baud = asked_.front();
        if (upgrade_)
            step.said += " po programowaniu procesora";
        step.notFound = true;
        return end(std::move(step));
    }
    asking_ = left_.front();
    left_.erase(left_.begin());
    asked_.push_back(*asking_);
    step.baud = asking_;
    step.ask = true;
    return step;
}

SpeedSearch::Step SpeedSearch::answered() {
    if (!asking_)
        return {};
    Step step;
    step.found = asking_;
    step.said = upgrade_ ? "sterownik odpowiada na " + bits(*asking_) +
                               ": procesor zaprogramowany, choć potwierdzenie polecenia zaginęło"
                         : "sterownik odpowiada na " + bits(*asking_);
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

SpeedSearch::Step SpeedSearch::end(Step step) {
    asking_.reset();
    pausing_ = false;
    left_.clear();
    return step;
}

} // namespace vantrel
