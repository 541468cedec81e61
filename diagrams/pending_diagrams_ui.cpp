// Entries of the four diagrams, named as the result window calls them; they draw nothing yet, so
// the window's buttons and options work around an empty canvas.
#include "diagrams/diagrams.h"

void DrawBendingMomentDiagram() {}  // draws the moment envelopes of the checked combination
void DrawShearForceDiagram() {}  // draws the shear-force envelopes of the checked combination
void DrawSupportReactionDiagram() {}  // draws the support reactions of the checked combination
void DrawDeflectionDiagram() {}  // draws the deflections of the checked serviceability case
