// The height check of the calculate button: the height chosen on the Material tab must belong to
// the section that was loaded, else the calculation would run on another element.
#include "program/conventions.h"
#include "input/input.h"

bool ElementHeightFitsSection(int32_t heightMm, float sectionHeight) {
    const int32_t lo = RoundToInt(sectionHeight * 0.98f);
    const int32_t hi = RoundToInt(sectionHeight * 1.02f);
    return lo < heightMm && heightMm < hi;
}
