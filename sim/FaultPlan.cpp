/*
 * Decides faults purely from the plan, the fault and the answer number. No generator state is
 * carried along, so asking twice or in another order gives the same outcome.
 */
#include "FaultPlan.h"

#include <algorithm>

namespace vantrel::sim {

namespace {

// splitmix64: cheap, well mixed, and the same on every platform and standard library, which the
// distributions of <random> are not.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::uint64_t drawBits(std::uint64_t seed, std::uint64_t stream, std::uint64_t n) {
    return mix(mix(seed) ^ mix(stream * 0x100000001B3ULL + n));
}

// Noise bytes draw from a stream of their own, apart from the faults' decisions.
constexpr std::uint64_t cNoiseStream = 0x4E6F697365ULL;

} // namespace

double seededDraw(std::uint64_t seed, Fault fault, std::uint64_t answerNumber) {
    const std::uint64_t bits = drawBits(seed, static_cast<std::uint64_t>(fault) + 1, answerNumber);
    // Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1 and a
    // chance of 1.0 hits every time.
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

FaultRule& ruleOf(FaultPlan& plan, Fault fault) {
    switch (fault) {
    case Fault::Drop:
        return plan.drop;
    case Fault::Corrupt:
        return plan.corrupt;
    case Fault::Delay:
        return plan.delay;
    case Fault::Split:
        return plan.split;
    case Fault::Noise:
        break;
    }
    return plan.noise;
}

const FaultRule& ruleOf(const FaultPlan& plan, Fault fault) {
    // The cast only shares the switch above; nothing is written, and the reference goes back as
    // const.
    return ruleOf(const_cast<FaultPlan&>(plan), fault);
}

bool faultHits(const FaultPlan& plan, Fault fault, std::uint64_t answerNumber) {
    if (fault == Fault::Drop && std::ranges::find(plan.dropAt, answerNumber) != plan.dropAt.end())
        return true;
    const FaultRule& rule = ruleOf(plan, fault);
    // With every at 3, answers 3, 6 and 9 are hit; the zero test also guards the remainder.
    if (rule.every != 0 && answerNumber % rule.every == 0)
        return true;
    return rule.chance > 0.0 && seededDraw(plan.seed, fault, answerNumber) < rule.chance;
}

Bytes noiseFor(const FaultPlan& plan, std::uint64_t answerNumber) {
    // Each answer has a stream of its own, indexed by byte position, so raising noiseBytes only
    // extends the same noise.
    Bytes noise(plan.noiseBytes);
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] =
            static_cast<std::uint8_t>(drawBits(plan.seed, cNoiseStream + answerNumber, i) >> 56);
    return noise;
}

} // namespace vantrel::sim
