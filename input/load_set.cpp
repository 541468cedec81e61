// The shared records of the static system and the load set, with their start values.
#include "input/input.h"
#include "program/state_list.h"

float FieldLengths[7] = {};
float SpanCount = 3.0f;
float InnerSupportFlags[5] = {0.0f, 1.0f, 1.0f, 0.0f, 0.0f};
float SpanCountFlags[6] = {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
float TotalLength = 0.0f;
CantileverCheckStates CantileverChecks;

float SelfWeightLineLoad = 0.0f;
float ElementWidth = 0.0f;
int32_t FillPresentFlag = 0;
int32_t FillChosenFlag = 0;
float FillDensity = 0.0f;
float FillLineLoad = 0.0f;
float SnowLineLoad = 0.0f;
float ExtraDeadLineLoads[7] = {};
float LiveLineLoads[7] = {};
float CategoryLiveLineLoad = 0.0f;
float PartitionLineLoad = 0.0f;
float EffectivePartitionLineLoad = 0.0f;
float PointLoadsG[7] = {};
float PointLoadPositionsG[7] = {};
float PointLoadsQ[7] = {};
float PointLoadPositionsQ[7] = {};

int32_t LiveLoadInputMode = 0;
int32_t LiveLoadDurationClass = 2;
int32_t SnowDurationClass = 2;
std::string SnowDurationText;
float LiveLoadPsi0 = 0.7f;
float LiveLoadPsi2 = 0.3f;
float SnowPsi0 = 0.5f;
float SnowPsi2 = 0.0f;
int32_t SnowInputMemory[3] = {};

// The element values and the category choice the shell resets at start, with their start values.
#define INPUT_SHARED_STATE(X)             \
    X(float, SelfWeightAreaLoad, 0.0f)    \
    X(float, ElementLamellaFigure, 0.0f)  \
    X(ElementCodeTexts, ElementCodes, )   \
    X(int32_t, LiveLoadCategoryIndex, 0)

QDM_DEFINE_STATE(INPUT_SHARED_STATE)

void ResetInputSharedState() { QDM_RESET_STATE(INPUT_SHARED_STATE) }
