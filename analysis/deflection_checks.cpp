// The three deflection checks (initial, final with creep, quasi-permanent) per field against the
// limits l/divisor of DIN 1052 and EN 1995-1-1, with the governing field of each check.
#include "analysis/analysis.h"
#include "analysis/envelope_sampling.h"
#include "input/input.h"


namespace {

// TextTable lines of the field names, per check A, B, C and field 0 to 6.
constexpr int32_t kFieldNameLines[3][7] = {
    {405, 406, 407, 408, 409, 410, 411},
    {939, 941, 943, 945, 947, 949, 951},
    {940, 942, 944, 946, 948, 950, 952},
};

bool FieldWasSampled(int f) {
    if (f == 0) return CantileverChecks.Left != 0;
    if (f == 6) return CantileverChecks.Right != 0;
    return static_cast<float>(f) <= SpanCount;
}

}  // namespace

int32_t DeflectionLimitDivisor(int check, bool cantilever, bool din) {
    if (check == 0) return cantilever ? 150 : 300;
    if (check == 1) return cantilever ? 100 : 200;
    if (din) return cantilever ? 100 : 200;
    return cantilever ? 150 : 300;
}

float LengthOverDeflection(float length, float deflection) {
    // No deflection means no ratio to show, never a division by zero.
    if (!(deflection > 0.0f)) return 0.0f;
    return length / deflection;
}

void ComputeDeflectionChecks() {
    FieldDeflectionRecord &fd = FieldDeflections;
    // Field maxima over each field's own points, which follow the points of the fields before it.
    int32_t first = 0;
    for (int f = 0; f < 7; ++f) {
        for (float &value : fd.FieldMaxima[f]) value = 0.0f;
        const int32_t count = DeflectionFieldPointCounts[f];
        if (FieldWasSampled(f)) {
            for (int c = 1; c <= 5; ++c) {
                const std::vector<float> &maxList = DeflectionEnvelopeLists.Lists[2 * c - 2];
                const std::vector<float> &minList = DeflectionEnvelopeLists.Lists[2 * c - 1];
                // The largest maximum or most negative minimum, as a scan of both would keep it.
                const size_t n = static_cast<size_t>(count);
                const float largest = RunningMax(maxList.data() + first, n, 0.0f);
                fd.FieldMaxima[f][c - 1] = RunningMaxNegated(minList.data() + first, n, largest);
            }
        }
        first += count;
    }

    const bool cold = !IsFireSituation();
    for (int f = 0; f < 7; ++f) {
        fd.CheckA[f] = fd.CheckB[f] = fd.CheckC[f] = 0.0f;
        if (!cold) continue;
        const float *m = fd.FieldMaxima[f];
        fd.CheckA[f] = m[0] > m[1] ? m[0] : m[1];
        fd.CheckB[f] = m[2] > m[3] ? m[2] : m[3];
        fd.CheckC[f] = m[4];
    }
    DeflectionCheckRecord &results = DeflectionCheckResults;
    results.LargestCheckC = 0.0f;
    for (int check = 0; check < 3; ++check) {
        UtilisationRatios[3 + check] = 0.0f;
        results.Checks[check].W = 0.0f;
        results.Checks[check].L = 0.0f;
    }
    if (cold) {
        const bool din = AnalysisControls.DinOption == 1;
        const float *governing[3] = {fd.CheckA, fd.CheckB, fd.CheckC};
        for (int f = 0; f < 7; ++f) {
            // Spans are chosen by length: an absent span has the tiny replacement length.
            const bool visited = (f == 0)   ? CantileverChecks.Left != 0
                                 : (f == 6) ? CantileverChecks.Right != 0
                                            : FieldLengths[f] > 1.0f;
            if (!visited) continue;
            const float l = FieldLengths[f];
            const bool cantilever = (f == 0 || f == 6);
            for (int check = 0; check < 3; ++check) {
                const float w = governing[check][f];
                const float ratio = w * static_cast<float>(DeflectionLimitDivisor(check, cantilever, din)) / l;
                if (ratio > UtilisationRatios[3 + check]) {
                    UtilisationRatios[3 + check] = ratio;
                    results.Checks[check].W = w;
                    results.Checks[check].L = l;
                    results.Checks[check].FieldNameLine = kFieldNameLines[check][f];
                }
            }
        }
    }
    for (int f = 0; f < 7; ++f)
        if (fd.CheckC[f] > results.LargestCheckC) results.LargestCheckC = fd.CheckC[f];
}
