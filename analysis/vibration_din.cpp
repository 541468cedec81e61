// Vibration check: the verdict of the chosen design code, and the DIN 1052 variant (mid-span
// deflection of each span alone under its quasi-permanent load below 6 mm).
#include "analysis/analysis.h"
#include "input/input.h"
#include "program/conventions.h"

#include <cmath>

VibrationResultRecord VibrationResults;
int32_t VibrationStatus = 0;
VibrationMessageRecord VibrationMessage;

// At exactly the limit the check fails: the conservative reading, the one the panel shows.
bool DinDeflectionFails(float deflection) { return deflection >= 6.0f; }

std::string VibrationRelation(float value, int decimals, float limit, bool reached) {
    const double shown = TextToDouble(FloatToText(value, decimals));
    if (reached) return shown > limit ? ">" : ">=";
    return shown < limit ? "<" : "<=";
}

namespace {

// End moments of span k loaded alone with p_k, on the sub-beam of span k and its direct neighbours.
void DinEndMoments(const double *p, const double *l, const double *ei, float *moments) {
    double theta[6] = {}, c[6] = {};
    for (int k = 1; k <= 5; ++k) {
        theta[k] = p[k] * l[k] * l[k] * l[k] / (24.0 * ei[k]);
        c[k] = l[k] / (3.0 * ei[k]);
    }
    auto oneNeighbour = [&](int k, int j) { return static_cast<float>(-theta[k] / (c[k] + c[j])); };
    auto twoNeighbours = [&](int k, float &left, float &right) {
        const double b = l[k] / (6.0 * ei[k]);
        const double cc = c[k - 1] + c[k], d = c[k] + c[k + 1];
        const double det = b * b - cc * d;
        left = static_cast<float>(theta[k] * (b + c[k + 1]) / det);
        right = static_cast<float>(theta[k] * (b + c[k - 1]) / det);
    };
    for (int i = 0; i < 8; ++i) moments[i] = 0.0f;
    const int n = static_cast<int>(SpanCount);
    if (SpanCount != static_cast<float>(n) || n < 2 || n > 5) return;
    // moments: span 1 right, span 2 left, span 2 right, ..., span 5 left.
    moments[0] = oneNeighbour(1, 2);
    for (int k = 2; k <= n - 1; ++k) twoNeighbours(k, moments[2 * k - 3], moments[2 * k - 2]);
    moments[2 * n - 3] = oneNeighbour(n, n - 1);
}

VibrationVerdict CheckVibrationDin() {
    VibrationResultRecord &v = VibrationResults;
    double p[6] = {}, l[6] = {}, ei[6] = {};
    for (int k = 1; k <= 5; ++k) {
        const float q = UnitLoadCaseResults[(4 + k) - 1].CaseLineLoads[k];  // case 4 + k: imposed load on span k
        v.SpanLoads[k - 1] = PermanentLineLoads[k] + SnowPsi2 * SnowLineLoad + LiveLoadPsi2 * q;
        p[k] = v.SpanLoads[k - 1];
        l[k] = FieldLengths[k];
        ei[k] = SpanVibrationStiffness[k];
    }
    DinEndMoments(p, l, ei, v.EndMoments);
    const float *s = InnerSupportFlags;
    bool fails = false;
    v.LargestDeflection = 0.0f;
    for (int k = 1; k <= 5; ++k) {
        // A moment over an inner support counts only where that support exists.
        const double left = (k >= 2) ? s[k - 1] * static_cast<double>(v.EndMoments[2 * k - 3]) : 0.0;
        const double right = (k <= 4) ? s[k] * static_cast<double>(v.EndMoments[2 * k - 2]) : 0.0;
        double w = (static_cast<double>(5.0f / 384.0f) * p[k] * l[k] * l[k] * l[k] * l[k] +
                    l[k] * l[k] / static_cast<double>(16.0f) * (left + right)) / ei[k];
        if (k >= 2) w *= s[k - 1];
        v.Deflections[k - 1] = static_cast<float>(w);
        if (k == 1 || v.Deflections[k - 1] > v.LargestDeflection) v.LargestDeflection = v.Deflections[k - 1];
        if (DinDeflectionFails(v.Deflections[k - 1])) fails = true;
    }
    v.DeflectionLimit = 6.0f;
    return fails ? VibrationVerdict::DinFail : VibrationVerdict::DinPass;
}

// The not-computable verdict says why: a span without stiffness, or no mass to vibrate.
constexpr int32_t kNoStiffnessLine = 1141, kNoMassLine = 1140;

void SetMessage(VibrationVerdict verdict, int32_t notComputableLine = kNoStiffnessLine) {
    VibrationMessageRecord &m = VibrationMessage;
    m = VibrationMessageRecord{};
    m.Verdict = verdict;
    switch (verdict) {
    // The relation is true of the value shown: 5.96 mm passes as "6.0 mm <= 6,0 mm", 6.0 mm fails
    // as "6.0 mm >= 6,0 mm".
    case VibrationVerdict::DinPass:
        m.LeadTextLine = 431, m.HasValue = true, m.Value = VibrationResults.LargestDeflection, m.ValueDecimals = 1;
        m.TailText = " mm " + VibrationRelation(m.Value, 1, 6.0f, false) + " 6,0 mm)";
        break;
    case VibrationVerdict::DinFail:
        m.LeadTextLine = 430, m.HasValue = true, m.Value = VibrationResults.LargestDeflection, m.ValueDecimals = 1;
        m.TailText = " mm " + VibrationRelation(m.Value, 1, 6.0f, true) + " 6,0 mm)";
        break;
    case VibrationVerdict::EnPass:
        m.LeadTextLine = 432, m.HasValue = true, m.Value = VibrationResults.LowestFrequency, m.ValueDecimals = 2;
        m.TailTextLine = 1106;
        break;
    case VibrationVerdict::EnVelocityExceeded: m.LeadTextLine = 434; break;
    case VibrationVerdict::EnFrequencyTooLow:
        m.LeadTextLine = 436, m.HasValue = true, m.Value = VibrationResults.LowestFrequency, m.ValueDecimals = 2;
        // Line 437 " Hz < 8 Hz)" is false of 8.00 Hz, which is not above 8 Hz either.
        if (VibrationRelation(m.Value, 2, 8.0f, false) == "<") m.TailTextLine = 437;
        else m.TailText = " Hz <= 8 Hz)";
        break;
    case VibrationVerdict::None: break;
    case VibrationVerdict::NotComputable: m.LeadTextLine = notComputableLine; break;
    }
    const bool passed = verdict == VibrationVerdict::DinPass || verdict == VibrationVerdict::EnPass;
    if (verdict != VibrationVerdict::None) m.ShownIcon = passed ? 270 : 271;
    VibrationStatus = (verdict == VibrationVerdict::None || passed) ? 0 : 2;
}

// Every present span needs a positive, finite stiffness for either variant.
bool StiffnessUsable(const float *stiffness) {
    for (int k = 1; k <= 5; ++k)
        if (static_cast<float>(k) <= SpanCount && !(stiffness[k] > 0.0f && std::isfinite(stiffness[k]))) return false;
    return true;
}

// The EN frequency needs a positive mass on every present span: permanent loads that cancel the
// self weight leave none, and a frequency of 0 Hz would be shown as if it had been computed.
bool MassUsable() {
    for (int k = 1; k <= 5; ++k) {
        const float mass = 100.0f * (FillLineLoad + SelfWeightLineLoad + ExtraDeadLineLoads[k]);
        if (static_cast<float>(k) <= SpanCount && !(mass > 0.0f && std::isfinite(mass))) return false;
    }
    return true;
}

}  // namespace

void CheckVibration() {
    // Nothing of an earlier check survives: status and message are set anew every time.
    SetMessage(VibrationVerdict::None);
    VibrationVerdict verdict = VibrationVerdict::None;
    if (AnalysisControls.DinOption == 1)
        verdict = StiffnessUsable(SpanVibrationStiffness) ? CheckVibrationDin() : VibrationVerdict::NotComputable;
    else if (AnalysisControls.EcOption == 1) {
        if (!StiffnessUsable(FieldStiffness)) verdict = VibrationVerdict::NotComputable;
        else if (!MassUsable()) return SetMessage(VibrationVerdict::NotComputable, kNoMassLine);
        else verdict = CheckVibrationEurocode();
    }
    SetMessage(verdict);
}
