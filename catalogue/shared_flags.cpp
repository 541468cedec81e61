// The shared state of the element choice: the Material tab's change detection and picture.
#include "catalogue/catalogue.h"

int32_t ElementSelectedFlag = 0;
ElementChoiceTexts LastElementTexts;
std::string LastFireClassText;
int32_t LastElementTypeState = 0;
uint8_t ElementHeightIndex = 0;
uint8_t AdditionalLayerIndex = 0;
int32_t AdditionalLayerChangedFlag = 0;
int32_t MaterialTabPicture = 0;
