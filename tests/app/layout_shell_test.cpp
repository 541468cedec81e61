// The main window's layout: every control of the layout tables exists with its kind, a sample of
// places and sizes from each table, the list entries, the option groups and the toolbar row.
#include "shell_fixture.h"

namespace {

using LayoutTest = ShellTest;

// Both ends of a range are included, so {1, 1} stands for the single control 1 and {3, 5} for 3, 4
// and 5. EXPECT lets the loop go on after a mismatch, so one run reports each wrong control by its
// number.
void ExpectKind(std::initializer_list<std::pair<int, int>> ranges, GuiControlKind kind) {
    for (auto [first, last] : ranges)
        for (int c = first; c <= last; ++c)
            EXPECT_EQ(GuiGetControlKind(MainWindow, c), kind) << "control " << c;
}

TEST_F(LayoutTest, EveryControlExistsWithItsKind) {
    // ASSERT leaves the test at once when the start fails, since the queries below need the main
    // window that the start creates.
    ASSERT_TRUE(StartProgram());
    // The gaps between the ranges below are deliberate: 6 is left out of the drop-down lists, 32
    // of the group boxes, 123 and 171 of the labels, 307 of the pictures. The last loop of the
    // test expects those numbers to be unused, so a control added there has to be entered here and
    // removed from that loop.
    ExpectKind({{1, 1}}, GUI_CONTROL_TAB);
    ExpectKind({{999, 999}}, GUI_CONTROL_SCROLL_AREA);
    ExpectKind({{272, 272}}, GUI_CONTROL_TOOLBAR);
    ExpectKind({{3, 5}, {7, 17}, {320, 321}}, GUI_CONTROL_COMBO);
    ExpectKind({{18, 24}, {248, 248}}, GUI_CONTROL_CHECK_BOX);
    ExpectKind({{25, 27}, {317, 318}, {324, 325}}, GUI_CONTROL_OPTION);
    ExpectKind({{47, 113}}, GUI_CONTROL_EDIT);
    ExpectKind({{31, 31}, {33, 46}}, GUI_CONTROL_GROUP_BOX);
    ExpectKind({{252, 271}, {284, 306}, {308, 308}}, GUI_CONTROL_PICTURE);
    ExpectKind({{243, 243}, {247, 247}}, GUI_CONTROL_PICTURE_BUTTON);
    ExpectKind({{246, 246}}, GUI_CONTROL_BUTTON);
    ExpectKind({{2, 2}, {30, 30}, {114, 122}, {124, 170}, {172, 235}, {316, 316}, {319, 319}, {322, 323}},
               GUI_CONTROL_LABEL);
    // Numbers the layout leaves free.
    for (int c : {6, 28, 29, 32, 123, 171, 307})
        EXPECT_FALSE(GuiControlExists(MainWindow, c)) << "control " << c;
}

// Places count from the container that holds the control, not from the window. Lists 9 and 3, at
// 170 and 188 with the same y of 18, would overlap on one page but stand on different tabs.
struct Place {
    int control, x, y, w, h;  // h -1: not checked (a closed drop-down list takes its font's height)
};

TEST_F(LayoutTest, ControlsStandAtTheirPlaces) {
    ASSERT_TRUE(StartProgram());
    const Place places[] = {
        // Work area (scroll area coordinates).
        {InputPanel, 10, 0, 980, 230}, {SketchImageControl, 10, 240, 980, 336},
        {38, 10, 590, 980, 80}, {BannerImageControl, 12, 592, 976, 76},
        {39, 14, 588, 161, 79}, {99, 94, 600, 79, 20}, {152, 17, 630, 18, 30}, {259, 154, 641, 20, 20},
        {44, 824, 588, 162, 61}, {109, 912, 627, 50, 20}, {45, 500, 643, 486, 24}, {271, 944, 651, 20, 20},
        {301, 967, 651, 16, 16},
        // Material tab (page coordinates).
        {9, 170, 18, 185, -1}, {8, 360, 18, 40, -1}, {111, 613, 123, 335, 25}, {110, 613, 158, 175, 25},
        {247, 850, 35, 79, 68}, {248, 805, 161, 130, 20}, {246, 940, 161, 20, 20}, {308, 805, 93, 16, 16},
        // Geometry tab.
        {3, 188, 18, 40, -1}, {31, 8, 48, 960, 135}, {47, 23, 143, 70, 25}, {53, 863, 143, 70, 25},
        {114, 18, 93, 80, 40}, {120, 858, 93, 80, 40},
        // Line-load tab.
        {46, 829, 0, 139, 75}, {211, 145, 16, 100, 40}, {217, 733, 16, 90, 40}, {56, 157, 43, 70, 25},
        {62, 745, 43, 70, 25}, {69, 745, 88, 70, 25}, {4, 262, 120, 260, -1}, {27, 747, 124, 65, 20},
        {54, 215, 163, 60, 25}, {112, 460, 163, 50, 25}, {320, 340, 166, 95, -1},
        {17, 790, 163, 60, -1}, {113, 890, 163, 50, 25}, {22, 838, 15, 92, 20}, {55, 912, 43, 50, 25},
        // Point-load tab.
        {36, 8, 0, 960, 112}, {224, 753, 15, 90, 40}, {70, 157, 45, 70, 25}, {83, 763, 79, 70, 25},
        {90, 763, 128, 70, 25}, {97, 763, 162, 70, 25}, {151, 868, 133, 74, 20}, {175, 884, 167, 49, 20},
        // On the toolbar (toolbar coordinates).
        {324, 225, 3, 55, 20}, {318, 575, 3, 30, 20}, {CalculateButton, 625, 0, 60, 26},
        {24, 725, 3, 90, 20}, {256, 960, 1, 32, 32},
        // The scroll area under the toolbar.
        {MainScrollArea, 0, 30, 1000, 708},
    };
    // The exponent of "1.20 kN/m" stands right behind the option's letters, wherever the screen
    // font ends them (812 with the original fonts).
    const GuiTextInk option = GuiCaptionInk(MainWindow, 27);
    // Calling back() on an empty vector is undefined, so a caption without any drawn run has to
    // end the test here.
    ASSERT_FALSE(option.runs.empty());
    // The expected x is one pixel past the last run of letters: letters that end at 811 put the
    // exponent at 812. It is computed from the measured caption because the width of the text
    // depends on the font.
    EXPECT_EQ(GuiControlX(MainWindow, 145), option.runs.back().x + option.runs.back().w + 1);
    EXPECT_EQ(GuiControlY(MainWindow, 145), 123);
    for (const Place &p : places) {
        // The number in the trace tells which row of the table failed, as the expectations below
        // are the same for each row.
        SCOPED_TRACE("control " + std::to_string(p.control));
        EXPECT_EQ(GuiControlX(MainWindow, p.control), p.x);
        EXPECT_EQ(GuiControlY(MainWindow, p.control), p.y);
        EXPECT_EQ(GuiControlWidth(MainWindow, p.control), p.w);
        // The braces keep the if/else inside the expectation macro apart from this if.
        if (p.h >= 0) { EXPECT_EQ(GuiControlHeight(MainWindow, p.control), p.h); }
    }
}

// Reads the entries from index 0 upwards, so comparing the result with a literal list checks
// number, order and wording together. An empty list gives an empty vector.
std::vector<std::string> Items(int control) {
    std::vector<std::string> items;
    for (int i = 0; i < GuiCountItems(MainWindow, control); ++i) items.push_back(GuiGetItemText(MainWindow, control, i));
    return items;
}

TEST_F(LayoutTest, ListsTabsAndCaptionsComeFromTheGermanTables) {
    ASSERT_TRUE(StartProgram());
    EXPECT_EQ(GuiCountTabPages(MainWindow, InputPanel), 4);
    EXPECT_EQ(GuiGetTabPageCaption(MainWindow, InputPanel, 0), "Material");
    EXPECT_EQ(GuiGetTabPageCaption(MainWindow, InputPanel, 1), "Geometrie");
    EXPECT_EQ(GuiGetTabPageCaption(MainWindow, InputPanel, 2), "Streckenlasten");
    EXPECT_EQ(GuiGetTabPageCaption(MainWindow, InputPanel, 3), "Einzellasten");
    using V = std::vector<std::string>;
    // Order matters as much as wording, because a choice is read and set by its index: inserting a
    // series in the middle would shift the entries after it.
    EXPECT_EQ(Items(9), (V{"Bitte auswählen", "SARVO Velda Q3", "SARVO Velda Q4", "SARVO Sonvara Q klassik",
                           "SARVO Sonvara Q3 klassik", "SARVO Morna Q", "SARVO Morna Q3", "SARVO Tiska Q3",
                           "SARVO Tiska Q4"}));
    EXPECT_EQ(Items(8), (V{"", "A", "B", "C"}));
    EXPECT_EQ(Items(11), (V{"Bitte auswählen", "Fichte (ästig)", "Weißtanne (astrein)"}));
    EXPECT_EQ(Items(12), (V{"Bitte auswählen", "geschlossen", "reflektierend", "Akustik"}));
    EXPECT_EQ(Items(13), (V{"keine Zusatzlage", "eine Zusatzlage (Z1)", "zwei Zusatzlagen (Z2)"}));
    EXPECT_EQ(Items(14), (V{"1", "2"}));
    EXPECT_EQ(Items(15), (V{"R-0", "R-30", "R-60", "R-90"}));
    EXPECT_EQ(Items(16), (V{"nein", "ja"}));
    EXPECT_EQ(Items(3), (V{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Items(5), (V{"sehr kurz", "kurz", "mittel", "lang"}));
    EXPECT_EQ(Items(7), (V{"0,0 / 0,0", "0,5 / 0,0", "0,6 / 0,0", "0,7 / 0,2", "0,7 / 0,3", "0,7 / 0,6",
                           "1,0 / 0,8"}));
    EXPECT_EQ(Items(17), (V{"1", "1a", "2", "2a", "3"}));
    // These two short lists repeat entries of lists 5 and 7 at other indexes: "kurz" is 0 here but
    // 1 in list 5, and "0,7 / 0,2" is 1 in list 321 but 3 in list 7. An index must not be carried
    // from one list to the other.
    EXPECT_EQ(Items(320), (V{"kurz", "mittel"}));
    EXPECT_EQ(Items(321), (V{"0,5 / 0,0", "0,7 / 0,2"}));
    EXPECT_EQ(GuiGetItemText(MainWindow, 4, 0), "keine");  // the start refills it by design code
    EXPECT_EQ(GuiGetText(MainWindow, 202), "Tarvolin-Element");
    EXPECT_EQ(GuiGetText(MainWindow, 2), "Anzahl der Felder");
    EXPECT_EQ(GuiGetText(MainWindow, 114), "Kragarm links");
    EXPECT_EQ(GuiGetText(MainWindow, 115), "Länge Feld 1");
    EXPECT_EQ(GuiGetText(MainWindow, 211), "Kragarm li.");
    EXPECT_EQ(GuiGetText(MainWindow, 20), "Schneelast");
    EXPECT_EQ(GuiGetText(MainWindow, 22), "Schüttung");
    EXPECT_EQ(GuiGetText(MainWindow, 25), "keine");
    // The caption ends at "kN/m" and is written with a decimal point, whereas the list entries
    // above use a decimal comma.
    EXPECT_EQ(GuiGetText(MainWindow, 26), "0.80 kN/m");
    EXPECT_EQ(GuiGetText(MainWindow, 246), "Q");
    EXPECT_EQ(GuiGetText(MainWindow, 316), "Berechnung nach:");
    EXPECT_EQ(GuiGetText(MainWindow, 324), "kurzer");
    EXPECT_EQ(GuiGetText(MainWindow, 325), "langer Ausdruck");
    EXPECT_EQ(GuiGetText(MainWindow, 24), "Grafikausgabe");
    EXPECT_EQ(GuiGetText(MainWindow, 99), "0.00");
    EXPECT_EQ(GuiGetText(MainWindow, 105), "300");
}

// Options created one after another form one group; the two toolbar pairs and the partition row
// are three groups.
TEST_F(LayoutTest, OptionPairsAreSeparateGroups) {
    ASSERT_TRUE(StartProgram());
    // The steps build on each other: each choice must clear its partner and leave the groups set
    // earlier alone. Were two pairs merged into one group, choosing 325 would clear 318, or
    // choosing 317 would clear 325.
    GuiSetState(MainWindow, 325, 1);
    EXPECT_EQ(GuiGetState(MainWindow, 324), 0);
    EXPECT_EQ(GuiGetState(MainWindow, 318), 1);
    GuiSetState(MainWindow, 317, 1);
    EXPECT_EQ(GuiGetState(MainWindow, 318), 0);
    EXPECT_EQ(GuiGetState(MainWindow, 325), 1);
    GuiSetState(MainWindow, 27, 1);
    EXPECT_EQ(GuiGetState(MainWindow, 25), 0);
    EXPECT_EQ(GuiGetState(MainWindow, 317), 1);
}

// On a small desktop the work area scrolls under the toolbar; the toolbar row stays where it is.
TEST_F(LayoutTest, SmallDesktopScrollsTheWorkAreaUnderTheToolbar) {
    // The desktop size has to be set before the start, which fits the window to it.
    GuiTestSetDesktopSize(800, 600);
    ASSERT_TRUE(StartProgram());
    EXPECT_EQ(GuiWindowWidth(MainWindow), 780);
    EXPECT_EQ(GuiWindowHeight(MainWindow), 510);
    // The scroll area begins 30 below the top of the window, under the toolbar, so a window height
    // of 510 leaves 480 for it.
    EXPECT_EQ(GuiControlHeight(MainWindow, MainScrollArea), 480);
    // Both offsets must lie within the scroll range to be read back unchanged. The work area holds
    // controls down to y 670 and across to x 990, against 480 and 780 in view, which leaves room
    // for 150 and 100.
    GuiSetScrollY(MainWindow, MainScrollArea, 150);
    EXPECT_EQ(GuiGetScrollY(MainWindow, MainScrollArea), 150);
    GuiSetScrollX(MainWindow, MainScrollArea, 100);
    EXPECT_EQ(GuiGetScrollX(MainWindow, MainScrollArea), 100);
    // Checked after scrolling both ways: the button keeps its toolbar place, the same 625 and 0 as
    // on a large desktop.
    EXPECT_EQ(GuiControlX(MainWindow, CalculateButton), 625);
    EXPECT_EQ(GuiControlY(MainWindow, CalculateButton), 0);
}

} // namespace
