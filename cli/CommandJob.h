// One controller command on one port, free of any port or clock: sent through a Session, resent
// within the budget when it goes unanswered or is refused, its answer's fields kept by name. A
// lost answer to a speed switch sets the session looking for the controller on both speeds; the
// job ends where it answers. Events in, steps out, as the update's job.
#pragma once

#include "CliOptions.h"
#include "Job.h"
#include "Session.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace vantrel::cli {

using runner::JobStep;
using runner::mergeSteps;

// A field of the answer, by the name the JSON line gives it.
struct AnswerField {
    std::string name;
    std::variant<std::int64_t, bool, std::string> value;
    bool operator==(const AnswerField&) const = default;
};

class CommandJob : public runner::Job {
public:
    explicit CommandJob(const CliOptions& options);

    JobStep start() override;
    JobStep bytesArrived(std::span<const std::uint8_t> bytes,
                         Session::Clock::time_point now) override;
    JobStep timePassed(Session::Clock::time_point now) override;
    std::optional<Session::Clock::time_point> nextWake() const override;
    JobStep interrupt() override;
    JobStep portFailed(const std::string& reason) override;

    // What the answer said, once it came; empty when none did.
    const std::vector<AnswerField>& fields() const { return fields_; }
    // The line's speed at the PC's end now.
    std::uint32_t lineSpeed() const { return lineBaud_; }

private:
    enum class Phase { Idle, Ask, Search, Done };

    JobStep take(SessionSteps steps);
    JobStep onAnswer(std::span<const std::uint8_t> frame);
    JobStep accepted(std::span<const std::uint8_t> frame);
    JobStep unanswered();
    JobStep onSearchEnded(std::optional<std::uint32_t> found);
    JobStep finish(ExitCode code);

    CliOptions options_;
    Bytes frame_;
    std::uint8_t awaited_;
    Phase phase_ = Phase::Idle;
    int resends_ = 0;
    SessionRecords records_;
    Session session_;
    std::uint32_t lineBaud_;
    std::vector<AnswerField> fields_;
};

} // namespace vantrel::cli
