// The branch-free scans of the envelope routines against the point-by-point scan they stand for:
// a value is kept only where it goes strictly beyond the one held, and the governing point is the
// first that reaches the largest ratio, also where several different actions give that very ratio.
#include "analysis/analysis.h"
#include "analysis/envelope_sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct ScanResult {
    float Largest = 0.0f, Smallest = 0.0f, LargestNegated = 0.0f;
    float Ratio = 0.0f;
    size_t Index = 0;
};

// The scan the envelope routines ran point by point.
ScanResult PointByPoint(const std::vector<float> &actions, bool negate, float resistance) {
    ScanResult r;
    r.Index = actions.size();
    for (size_t i = 0; i < actions.size(); ++i) {
        const float v = actions[i];
        if (v > r.Largest) r.Largest = v;
        if (v < r.Smallest) r.Smallest = v;
        if (-v > r.LargestNegated) r.LargestNegated = -v;
        const float ratio = UtilisationRatio(negate ? -v : v, resistance);
        if (ratio > r.Ratio) {
            r.Ratio = ratio;
            r.Index = i;
        }
    }
    return r;
}

void ExpectSameScan(const std::vector<float> &actions, bool negate, float resistance, const char *what) {
    const ScanResult want = PointByPoint(actions, negate, resistance);
    const size_t n = actions.size();
    const float largest = RunningMax(actions.data(), n, 0.0f);
    const float smallest = RunningMin(actions.data(), n, 0.0f);
    EXPECT_TRUE(SameBits(largest, want.Largest)) << what;
    EXPECT_TRUE(SameBits(smallest, want.Smallest)) << what;
    EXPECT_TRUE(SameBits(RunningMaxNegated(actions.data(), n, 0.0f), want.LargestNegated)) << what;
    std::vector<float> scratch;
    const RatioPeak peak =
        PeakUtilisation(actions.data(), n, negate, resistance, negate ? -smallest : largest, scratch);
    EXPECT_TRUE(SameBits(peak.Ratio, want.Ratio)) << what << ": " << peak.Ratio << " instead of " << want.Ratio;
    if (want.Ratio > 0.0f) {
        EXPECT_EQ(peak.Index, want.Index) << what;
    }
}

// Two neighbouring floats whose quotients by the resistance round to one float.
std::pair<float, float> ActionsOfOneRatio(float start, float resistance) {
    for (float a = start;; a = std::nextafter(a, kInf)) {
        const float b = std::nextafter(a, kInf);
        if (a / resistance == b / resistance) return {a, b};
    }
}

TEST(EnvelopeScans, FirstPointOfTheLargestRatioGovernsEvenBelowTheLargestAction) {
    const float resistance = 3.0f;
    const auto [lower, upper] = ActionsOfOneRatio(3.0e7f, resistance);
    ASSERT_LT(lower, upper);
    for (bool negate : {false, true}) {
        const float sign = negate ? -1.0f : 1.0f;
        // The lower action comes first: its point governs although a larger action follows.
        std::vector<float> actions(37, sign * 1.0e7f);
        actions[11] = sign * lower;
        actions[30] = sign * upper;
        ExpectSameScan(actions, negate, resistance, "lower action first");
        std::vector<float> scratch;
        const RatioPeak peak = PeakUtilisation(actions.data(), actions.size(), negate, resistance, upper, scratch);
        EXPECT_EQ(peak.Index, 11u);
        // The larger action first: it governs, the later equal ratio does not replace it.
        std::swap(actions[11], actions[30]);
        ExpectSameScan(actions, negate, resistance, "upper action first");
    }
}

TEST(EnvelopeScans, NaNZerosInfinitiesAndUnusualResistancesScanAsPointByPoint) {
    const std::vector<std::vector<float>> lists = {
        {},
        {0.0f, -0.0f, 0.0f},
        {-0.0f, -5.0f, kNaN, -5.0f, 2.0f},
        {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, 4.0f},
        {1.0f, kInf, 3.0f, -kInf, kNaN, 7.0f, 7.0f, -7.0f, 1.0e-40f, -1.0e-40f, 2.0f},
        {1.0e-38f, 2.0e-38f, 1.5e-38f, -3.0e-38f},
    };
    const float resistances[] = {2.5e7f, 0.0f, -4.0e6f, kInf, kNaN, 1.0e-30f, 1.0e30f};
    for (const std::vector<float> &actions : lists)
        for (float resistance : resistances)
            for (bool negate : {false, true}) ExpectSameScan(actions, negate, resistance, "special values");
}

TEST(EnvelopeScans, RandomEnvelopesScanAsPointByPoint) {
    std::mt19937 random(42);
    std::uniform_real_distribution<float> value(-2.0e7f, 2.0e7f);
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<float> actions(1 + random() % 300);
        for (float &a : actions) a = value(random);
        // Repeated values and a few on a coarse grid, so that ratios tie.
        for (size_t i = 0; i + 3 < actions.size(); i += 7) actions[i + 3] = actions[i];
        if (trial % 3 == 0)
            for (float &a : actions) a = std::round(a / 1.0e6f) * 1.0e6f;
        const float resistance = trial % 5 == 0 ? 3.0f : 1.0e6f + static_cast<float>(random() % 1000) * 3.7e4f;
        ExpectSameScan(actions, trial % 2 == 0, resistance, "random");
    }
}

}  // namespace
