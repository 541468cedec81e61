// The section values that the section editor and the catalogue loader write and the input handlers
// read: kept here because input/input.h declares them.
#include "input/input.h"

float SectionHeight = 0.0f;  // height of the section last computed, mm
int32_t SectionPictureHandle = -1;  // image of the own section's drawing
