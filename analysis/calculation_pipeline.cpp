// The numeric steps of a calculation in their fixed order: the per-field resistances from the
// section, the unit load cases, and the four envelopes, each family's point lists released as soon
// as its extremes are taken. The calculate button, the benchmarks and the golden test all run this.
#include "analysis/analysis.h"
#include "section/section.h"

bool ComputeCalculationResistances() {
    // The section routines only ever raise the error flag; what this calculation raises is its own,
    // and an error the editor raised earlier stays raised for the editor.
    const int32_t earlierError = SectionInputError;
    SectionInputError = 0;
    ComputeFieldResistances();
    const bool refused = SectionInputError != 0;
    SectionInputError = earlierError != 0 || refused ? 1 : 0;
    return !refused;
}

void RunBeamAnalysis(const AnalysisStepObserver &observe) {
    auto done = [&](AnalysisStep step) {
        if (observe) observe(step);
    };
    SolveUnitLoadCases();
    done(AnalysisStep::UnitLoadCases);
    ComputeMomentEnvelopes();
    done(AnalysisStep::MomentEnvelopes);
    ClearBendingMomentLists();
    ComputeShearForceEnvelopes();
    done(AnalysisStep::ShearEnvelopes);
    ClearShearForceLists();
    ComputeSupportReactions();
    done(AnalysisStep::SupportReactions);
    ClearSupportReactionLists();
    ComputeDeflections();
    done(AnalysisStep::Deflections);
    ClearDeflectionLists();
}

bool RunAnalysisSteps() {
    if (!ComputeCalculationResistances()) return false;
    RunBeamAnalysis();
    return true;
}
