// The cross-section model and the section routines' interface values: the program-wide records,
// the defaults of a new section and the values of program start.
#include "section/section.h"
#include "program/state_list.h"

SectionModelRecord SectionModel;


int32_t SectionInputError = 0;
std::string SectionInputErrorText;
std::string SectionInputErrorTitle;
int32_t CurrentEditorWindow = 11;


uint8_t SectionComputationRefused = 0;


void ResetGammaPassState() { GammaPassState = GammaPassStateRecord{}; }

// Empties layer i and gives it the standard thickness; only the top layer's thickness differs
// between a new section and program start.
static void ClearLayer(int i, float topThickness, const char *topThicknessText) {
    for (int j = 0; j < 13; ++j) BoardWidths[j][i] = 0;
    NetWidth[i] = 0.0f;
    LayerReserved[i] = 0;
    ContactWidth[i] = 0;
    ContactWidthAbove[i] = 0;
    CrossLayerFlag[i] = 0;
    BsshFlag[i] = 0;
    MaterialIndex[i] = 0;
    LayerThickness[i] = (i == 1) ? topThickness : (i == 2) ? 20.0f : 26.5f;
    ThicknessText[i] = (i == 1) ? topThicknessText : (i == 2) ? "20.0" : "26.5";
}

void ResetSectionDefaults() {
    for (int i = 1; i <= kMaxLayers; ++i) {
        ClearLayer(i, 17.0f, "17.0");
        CrossShare[i] = 100;
    }
    // A changed layer count keeps the width and reference values the user has entered.
    if (NewSectionMark == 1) {
        SectionWidth = 625.0f;
        ReferenceForces[0] = 100.0f;
        ReferenceForces[1] = 100.0f;
        SectionSpanInput = 0.0f;
    }
    RememberedBsshLayer = 0;
    RememberedBsshMaterial = 0;
}

void SetSectionStartValues() {
    for (int i = 1; i <= kMaxLayers; ++i) ClearLayer(i, 19.0f, "19.0");
    for (int s = 0; s < 11; ++s) {
        CrossShare[s] = 0;
        CrossBoardWidth[s] = (s <= 9) ? 62 : 0;
    }
    CrossLayerList = CrossLayerListRecord{};
    LayerCount = 3;
    SectionWidth = 625.0f;
    AdditionalSelfWeight = 0.0f;
    FillKind = 0;
    FillArea = 0.0f;
    FingerJointStates[0] = FingerJointStates[1] = 1;
    TopCrossRowOn = BottomAcousticRowOn = 0;
    ReferenceForces[0] = ReferenceForces[1] = 100.0f;
    SectionSpanInput = 0.0f;
    MaterialDivisor = 1.0f;
    StrengthFactors[0] = StrengthFactors[1] = 1.0f;
    AcousticReductionApplied = 0;
    SectionFileName = "C:\\neu.qxs";
    SectionInputError = 0;
    SectionInputErrorText.clear();
    SectionInputErrorTitle.clear();
    ResetGammaPassState();
    SectionFlipped = 0;
}

void AfterSectionHook() {}

// The values of the section model the shell shares, with their start values.
#define SECTION_SHARED_STATE(X)        \
    X(int32_t, ElementSource, 0)       \
    X(float, EditorGuiScale, 0.0f)     \
    X(int32_t, LastFocusedControl, 0)

QDM_DEFINE_STATE(SECTION_SHARED_STATE)

void ResetSectionSharedState() { QDM_RESET_STATE(SECTION_SHARED_STATE) }
