// Result diagrams: the result window (window 3) with its view buttons, its two rows of options and
// the diagram canvas ResultDiagramImage (picture 250) shown in its picture control 300, and the four
// diagrams drawn on that canvas. The drawing code is plain C++ over gui/ and reads the analysis records.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gui/gui.h"

// Remembered options and view of the result window.
struct ResultWindowRecord {
    int32_t DeflectionOption = 0;   // 401..405
    int32_t CombinationOption = 0;  // 501..505
    int32_t View = 0;               // 1 moments, 2 shear forces, 3 reactions, 4 deflections
};
extern ResultWindowRecord ResultWindowState;
// The remembered options and view back to none.
void ResetResultWindowState();

// ---- Result window (result_window_ui.cpp) ----------------------------------------------------
// Opens the result window over the disabled main window with the bending-moment view of
// combination 1. When the window or its controls cannot be made, the main window is enabled again.
void OpenResultWindow();
// Shows the combination options 501 to 505 and hides the serviceability options 401 to 405.
void ShowCombinationOptions();
// Shows the options 401 to 405 and hides 501 to 505.
void ShowDeflectionOptions();
// Fills the whole canvas light grey and shows it in control 300.
void ClearDiagramImage();

// Clear, compute, draw and discard one view (1 moments, 2 shear forces, 3 reactions, 4 deflections).
// The calculation's own results (extremes, utilisations, support and jump indices, k_mod, factors)
// are the same afterwards as before: the report reads them after the window is closed.
void RedrawResultView(int view);

// ---- The four drawers (moment_diagram.cpp, shear_diagram.cpp, reaction_diagram.cpp,
// deflection_diagram.cpp). Each shows the canvas, draws the combination or case whose option is set
// in window 3 and shows the canvas again; nothing when no option is set or drawing cannot begin.
void DrawBendingMomentDiagram();
void DrawShearForceDiagram();
void DrawSupportReactionDiagram();
void DrawDeflectionDiagram();
// The drawing of combination or case k (1 to 5) alone, onto the drawing target already begun. Every
// list read is bounded by the list's real size.
void DrawMomentCombination(int k);
void DrawShearCombination(int k);
void DrawReactionCombination(int k);
void DrawDeflectionCase(int k);
// The drawers' common frame: show the canvas, begin drawing, draw the item of the set option among
// firstOption .. firstOption + 4 of window 3, end drawing, show the canvas again.
void DrawCheckedDiagram(int firstOption, void (*drawItem)(int k));

// ---- The frame shared by the diagrams (diagram_frame.cpp) ------------------------------------
inline constexpr int kDiagramWidth = 976;
inline constexpr int kDiagramHeight = 396;
inline constexpr int kAxisRow = 200;
inline constexpr int kSmallFont = 3;  // Arial 8: titles, k_mod lines, labels, most subscripts
inline constexpr int kLargeFont = 1;  // Arial 12: extreme-value lines
inline constexpr uint32_t kDiagramBlue = GuiRgb(0, 0, 255);
inline constexpr uint32_t kDiagramRed = GuiRgb(255, 0, 0);
inline constexpr uint32_t kDiagramBlack = GuiRgb(0, 0, 0);

// A coordinate from its double-precision value: nearest integer, halves to even, once.
int32_t DiagramPixel(double value);
// Column of the distance d (mm) from the left end of the beam: SketchOriginX + d * SketchScale.
double DiagramColumnAt(double d);
// The horizontal axis along the whole beam at row 200.
void DrawDiagramAxis();
// The first n elements of one envelope list as dots: element i (1 to n) at column
// SketchOriginX + i * TotalLength * SketchScale / n and row 200 + v * scale; blue below the axis,
// red above, none on it. A list shorter than n gives only the dots it holds.
void DrawEnvelopeDots(const std::vector<float> &list, int n, float scale);
// Text at its top-left corner, black, transparent background, in the font selected last.
void DrawDiagramText(int x, int y, const std::string &text);
void SelectDiagramFont(int font);
// Title line at (20, 5) and, when kmodLine is not 0, that text line with k_mod of combination k
// (two decimals) at (20, 15).
void DrawDiagramTitle(const std::string &title, int kmodLine, int k);
// The pieces of a title joined by "·".
std::string JoinTitlePieces(const std::vector<std::string> &pieces);
// One combination's title: text lines, then for combinations 4 and 5 the psi0 factor (two decimals,
// a point) and one more text line; and the text line of its k_mod line.
struct DiagramTitleRow {
    std::vector<int> LeadLines;
    int Psi0 = 0;  // 0 none, 1 of the imposed load, 2 of snow
    int TailLine = 0;
    int KmodLine = 0;
};
std::string DiagramTitle(const DiagramTitleRow &row);
// A stored modified design value of combination k as shown: v / divisor / gamma_M * k_mod[k].
float ShownDesignValue(float v, float divisor, int k);
// A number as every diagram prints it: fixed decimals, point, leading minus when negative.
std::string DiagramNumber(double value, int decimals);
// A value label of a support: its shown value at (x - 15, row + 2) below the axis, or at
// (x - 15, row - 15) above it; both converted after all additions.
void DrawValueLabel(double x, float v, float scale, float divisor, int k, bool below);
// The two extreme-value lines at (20, 370) and (400, 370) in font 1.
void DrawExtremeLines(const std::string &minText, const std::string &maxText);
// The list of combination (or case) k's maximum or minimum in a set of ten.
const std::vector<float> &EnvelopeList(const std::vector<float> (&lists)[10], int k, bool maximum);
// Element j of a list, 0 where j lies outside the list.
float ListValueAt(const std::vector<float> &list, int64_t j);
