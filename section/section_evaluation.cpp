// The one calling order of the section routines for a span and position, so that no caller can
// leave a section upside down behind it.
#include "section/section.h"

void EvaluateSectionAtPosition(float spanMetres, int position) {
    SectionSpanInput = spanMetres;
    SectionPositionIndex = position;
    ComputeSectionValues();
    ComputeUnitUtilisations();
    ComputeSectionResistances();
    if (SectionFlipped == 1) {
        FlipSection();
        SectionFlipped = 0;
    }
}
