// Modification factor k_mod and deformation factor k_def by service class, load-duration class and
// fire class (one table for both design codes), and the control states they read.
#include "analysis/analysis.h"
#include "program/conventions.h"
#include "program/texts.h"

AnalysisControlState AnalysisControls;
EnvelopeResultsRecord EnvelopeResults;

bool IsFireSituation() { return FireClassOfText(AnalysisControls.FireResistanceText) != 0; }

namespace {

// Rows: duration classes 1 (very short) to 5 (permanent); columns: service classes 1 to 3.
constexpr float kKmodTable[5][3] = {
    {1.1f, 1.1f, 0.9f}, {0.9f, 0.9f, 0.7f}, {0.8f, 0.8f, 0.65f}, {0.7f, 0.7f, 0.55f}, {0.6f, 0.6f, 0.5f}};
constexpr float kKdefTable[3] = {0.6f, 0.8f, 2.0f};

int32_t ServiceClass() { return TextToInt(AnalysisControls.ServiceClassText); }

}  // namespace

void LookupKmod() {
    if (IsFireSituation()) {
        PartialFactorRecord.Kmod = 1.15f;
        return;
    }
    const int32_t service = ServiceClass();
    if (service < 1 || service > 3) return;
    // The class is matched by exact equality; anything else leaves k_mod as it was.
    for (int d = 1; d <= 5; ++d)
        if (PartialFactorRecord.DurationClass == static_cast<float>(d)) {
            PartialFactorRecord.Kmod = kKmodTable[d - 1][service - 1];
            return;
        }
}

void SetCreepFactor() {
    const int32_t service = ServiceClass();
    if (service >= 1 && service <= 3) DeformationFactor = kKdefTable[service - 1];
}
