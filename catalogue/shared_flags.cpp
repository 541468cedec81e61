// The shared state of the element choice: the Material tab's change detection and picture.
#include "catalogue/catalogue.h"
#include "program/state_list.h"

// The Material tab's change detection and picture, with their start values.
#define ELEMENT_CHOICE_STATE(X)                \
    X(int32_t, ElementSelectedFlag, 0)         \
    X(ElementChoiceTexts, LastElementTexts, )  \
    X(std::string, LastFireClassText, )        \
    X(int32_t, LastElementTypeState, 0)        \
    X(uint8_t, ElementHeightIndex, 0)          \
    X(uint8_t, AdditionalLayerIndex, 0)        \
    X(int32_t, AdditionalLayerChangedFlag, 0)  \
    X(int32_t, MaterialTabPicture, 0)

QDM_DEFINE_STATE(ELEMENT_CHOICE_STATE)

void ResetElementChoiceState() { QDM_RESET_STATE(ELEMENT_CHOICE_STATE) }
