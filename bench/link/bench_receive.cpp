// Bytes per second through the receive accumulator: 16-byte answers with some line noise between
// them, read in chunks of 1 to 64 bytes, one recognition attempt after every chunk, as the window
// does. Prints the median of several runs as one line.

#include "Build.h"
#include "ReceiveAccumulator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using namespace vantrel;

constexpr int cRuns = 7;
constexpr std::size_t cTrafficBytes = 8 << 20;

// Answers of every kind, now and then a few noise bytes (never a start byte, which would join
// the next answer into one span and make the figure depend on the noise).
Bytes makeTraffic(std::mt19937& random) {
    Bytes traffic;
    traffic.reserve(cTrafficBytes + 64);
    std::uniform_int_distribution<int> command(cmd_First, cmd_Last);
    std::uniform_int_distribution<int> noiseLength(0, 15);
    std::uniform_int_distribution<int> noiseByte(0, 255);
    while (traffic.size() < cTrafficBytes) {
        if (random() % 8 == 0)
            for (int n = noiseLength(random); n > 0; --n) {
                const auto b = static_cast<std::uint8_t>(noiseByte(random));
                traffic.push_back(b == cBusStart ? 0 : b);
            }
        const Bytes answer =
            responseFrame(static_cast<std::uint8_t>(command(random)), random(), rec_ResponseOK);
        traffic.insert(traffic.end(), answer.begin(), answer.end());
    }
    return traffic;
}

std::vector<std::size_t> makeChunkLengths(std::mt19937& random, std::size_t total) {
    std::uniform_int_distribution<std::size_t> length(1, 64);
    std::vector<std::size_t> lengths;
    for (std::size_t sum = 0; sum < total;) {
        lengths.push_back(std::min(length(random), total - sum));
        sum += lengths.back();
    }
    return lengths;
}

struct Run {
    double bytesPerSecond;
    std::size_t spans;
    std::size_t goodSpans;
};

Run feedAll(const Bytes& traffic, const std::vector<std::size_t>& lengths) {
    ReceiveAccumulator acc;
    std::size_t spans = 0;
    std::size_t goodSpans = 0;
    const auto begin = std::chrono::steady_clock::now();
    std::size_t at = 0;
    for (const std::size_t length : lengths) {
        acc.feed(std::span(traffic).subspan(at, length));
        at += length;
        if (const auto r = acc.RecognizeIncomming()) {
            ++spans;
            goodSpans += r->checksumOk ? 1 : 0;
        }
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - begin;
    return {static_cast<double>(traffic.size()) / seconds.count(), spans, goodSpans};
}

} // namespace

int main() {
    std::mt19937 random(20260);
    const Bytes traffic = makeTraffic(random);
    const std::vector<std::size_t> lengths = makeChunkLengths(random, traffic.size());

    std::vector<double> rates;
    Run last{};
    for (int run = 0; run < cRuns; ++run) {
        last = feedAll(traffic, lengths);
        rates.push_back(last.bytesPerSecond);
    }
    std::nth_element(rates.begin(), rates.begin() + cRuns / 2, rates.end());
    // Far fewer spans than answers: a chunk that holds the end of one answer and the start of the
    // next loses that start with the reset, and two whole answers in a chunk form one span.
    std::printf("receive_accumulator bytes_per_s=%.0f median_of=%d traffic_bytes=%zu spans=%zu "
                "good_spans=%zu\n",
                rates[cRuns / 2], cRuns, traffic.size(), last.spans, last.goodSpans);
    return 0;
}
