// The depth of a stored section, as the catalogue tests measure it against designations and removals.
#pragma once
#include "section/section.h"

// Layers plus the cross rows above and below, mm.
inline float RecordDepth(const CrossSectionFile &f) {
    float h = 0.0f;
    for (int i = 0; i < f.LayerCount; ++i) h += f.Layers[i].Thickness;
    if (f.TopRowOn) h += f.TopRowD;
    if (f.BottomRowOn) h += f.BottomRowDu + f.BottomRowDo;
    return h;
}
