// Result diagrams: the result window (window 3) with its view buttons, its two rows of options and
// the diagram canvas ResultDiagramImage (picture 250) shown in its picture control 300.
#pragma once

// Opens the result window over the disabled main window with the bending-moment view of
// combination 1. When the window or its controls cannot be made, the main window is enabled again.
void OpenResultWindow();
// Shows the combination options 501 to 505 and hides the serviceability options 401 to 405.
void ShowCombinationOptions();
// Shows the options 401 to 405 and hides 501 to 505.
void ShowDeflectionOptions();
// Fills the whole canvas light grey and shows it in control 300.
void ClearDiagramImage();
