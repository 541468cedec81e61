// The five ultimate-limit-state combinations of the moment and shear envelopes: duration class,
// k_mod and the load factors of the cold and the fire situation.
#include "analysis/analysis.h"
#include "input/input.h"

float CombinationDurationClass(int c) {
    // Combinations 4 and 5 take the shorter of the two variable actions' classes.
    const int32_t shorter = SnowDurationClass < LiveLoadDurationClass ? SnowDurationClass : LiveLoadDurationClass;
    switch (c) {
    case 1: return 5.0f;
    case 2: return static_cast<float>(SnowDurationClass);
    case 3: return static_cast<float>(LiveLoadDurationClass);
    default: return static_cast<float>(shorter);
    }
}

void PrepareEnvelopeCombination(int c) {
    PartialFactorState &p = PartialFactorRecord;
    p.CombinationNumber = c;
    p.DurationClass = CombinationDurationClass(c);
    LookupKmod();
    if (!IsFireSituation()) {
        static constexpr float kImposed[5] = {0.0f, 0.0f, 1.5f, 0.0f, 1.5f};
        static constexpr float kSnow[5] = {0.0f, 1.5f, 0.0f, 1.5f, 0.0f};
        p.PermanentFactor = 1.35f;
        p.ImposedFactor = (c == 4) ? LiveLoadPsi0 * 1.5f : kImposed[c - 1];
        p.SnowFactor = (c == 5) ? SnowPsi0 * 1.5f : kSnow[c - 1];
        p.GammaM = 1.3f;
    } else {
        // Accidental situation: quasi-permanent variable actions; combination 5 carries nothing.
        p.PermanentFactor = (c == 5) ? 0.0f : 1.0f;
        p.ImposedFactor = (c == 3 || c == 4) ? LiveLoadPsi2 * 1.0f : 0.0f;
        p.SnowFactor = (c == 2 || c == 4) ? SnowPsi2 * 1.0f : 0.0f;
        p.GammaM = 1.0f;
    }
    p.PointCounter = 0;
    CombinationKmod[c - 1] = p.Kmod;
    if (p.Kmod == 0.0f) KmodMissingFlag = 1;
}
