// Result diagrams: the result window (window 3) with its view buttons, its two rows of options and
// the diagram canvas ResultDiagramImage (picture 250) shown in its picture control 300.
#pragma once
#include <cstdint>

// Remembered options and view of the result window.
struct ResultWindowRecord {
    int32_t DeflectionOption = 0;   // 401..405
    int32_t CombinationOption = 0;  // 501..505
    int32_t View = 0;               // 1 moments, 2 shear forces, 3 reactions, 4 deflections
};
extern ResultWindowRecord ResultWindowState;
// The remembered options and view back to none.
void ResetResultWindowState();

// Draw the diagrams of the checked combination or serviceability case onto the canvas.
void DrawBendingMomentDiagram();
void DrawShearForceDiagram();
void DrawSupportReactionDiagram();
void DrawDeflectionDiagram();

// Opens the result window over the disabled main window with the bending-moment view of
// combination 1. When the window or its controls cannot be made, the main window is enabled again.
void OpenResultWindow();
// Shows the combination options 501 to 505 and hides the serviceability options 401 to 405.
void ShowCombinationOptions();
// Shows the options 401 to 405 and hides 501 to 505.
void ShowDeflectionOptions();
// Fills the whole canvas light grey and shows it in control 300.
void ClearDiagramImage();
