// Faults the simulated controller can be told to make, all decided from a seed so that a failing
// run can be repeated exactly.
#pragma once

#include "Codec.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantrel::sim {

// When a fault strikes an answer: on every Nth answer, or with a chance drawn from the seed, or
// both. Answers are numbered from 1 in the order the controller gives them.
struct FaultRule {
    std::uint32_t every = 0; // 0: never by count
    double chance = 0.0;     // 0..1
};

enum class Fault : std::uint8_t { Drop, Corrupt, Delay, Split, Noise };

struct FaultPlan {
    std::uint64_t seed = 0;

    FaultRule drop;                    // the answer never leaves the controller
    std::vector<std::uint64_t> dropAt; // and these answers, by number, are not sent either
    FaultRule corrupt;                 // its checksum no longer matches
    FaultRule delay;                   // it starts late, by delayBy
    FaultRule split;                   // it goes out in chunks cut at splitAt, splitGap apart
    FaultRule noise;                   // noiseBytes of line noise go out first

    std::chrono::microseconds delayBy{0};
    std::vector<std::size_t> splitAt; // byte positions inside the answer
    std::chrono::microseconds splitGap{0};
    std::size_t noiseBytes = 0;

    // Counted in frames received intact; 0 means never.
    std::uint32_t stopAfter = 0;  // later frames are neither carried out nor answered
    std::uint32_t closeAfter = 0; // the adapter is pulled once the answer to that frame is out
};

// The rule of the plan that governs a fault.
FaultRule& ruleOf(FaultPlan& plan, Fault fault);
const FaultRule& ruleOf(const FaultPlan& plan, Fault fault);

// Whether the fault strikes the answer with this number (from 1).
bool faultHits(const FaultPlan& plan, Fault fault, std::uint64_t answerNumber);

// The noise bytes that go before the answer with this number.
Bytes noiseFor(const FaultPlan& plan, std::uint64_t answerNumber);

// A number in [0, 1) fixed by the seed, the fault and the answer number; independent for each.
double seededDraw(std::uint64_t seed, Fault fault, std::uint64_t answerNumber);

} // namespace vantrel::sim
