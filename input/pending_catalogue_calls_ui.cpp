// Stand-ins for the entries of the catalogue and the shared section values that the input handlers
// use, until those parts of the program define them.
#include "app/app.h"
#include "input/input.h"

float SectionHeight = 0.0f;  // height of the section last computed, mm
int32_t SectionPictureHandle = -1;  // image of the own section's drawing
