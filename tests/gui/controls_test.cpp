// Controls of the platform layer: per-window numbering, replacement, containers, entry fields,
// lists, options, tab pages, scroll areas and the toolbar, as the program sets and reads them.
#include "tests/gui/gui_fixture.h"

#include <string>

// The result window's controls 300-306 must not touch the main window's 301 (the vibration
// information icon): a control number counts only within its own window.
TEST_F(GuiTest, SameNumberInTwoWindowsKeepsBoth) {
  ASSERT_TRUE(OpenPlainWindow(0));
  ASSERT_TRUE(OpenPlainWindow(3));
  ASSERT_TRUE(GuiCreatePicture(0, 301, 5, 5, 16, 16, -1));
  ASSERT_TRUE(GuiCreateButton(3, 301, 10, 10, 80, 25, "Momentenverlauf"));
  EXPECT_EQ(GuiGetControlKind(0, 301), GUI_CONTROL_PICTURE);
  EXPECT_EQ(GuiGetControlKind(3, 301), GUI_CONTROL_BUTTON);
  EXPECT_EQ(GuiGetText(3, 301), "Momentenverlauf");
  GuiCloseWindow(3);
  EXPECT_TRUE(GuiControlExists(0, 301));
  EXPECT_FALSE(GuiControlExists(3, 301));
}

TEST_F(GuiTest, SameNumberInOneWindowReplacesTheControl) {
  ASSERT_TRUE(OpenPlainWindow(0));
  ASSERT_TRUE(GuiCreateCheckBox(0, 22, 838, 15, 92, 20, "Schüttung"));
  GuiSetState(0, 22, 1);
  ASSERT_TRUE(GuiCreateCheckBox(0, 22, 838, 15, 95, 20, "Dämmung"));
  EXPECT_EQ(GuiGetText(0, 22), "Dämmung");
  EXPECT_EQ(GuiGetState(0, 22), 0);
  EXPECT_EQ(GuiControlWidth(0, 22), 95);
  ASSERT_TRUE(GuiCreateLabel(0, 22, 1, 2, 3, 4, "x"));
  EXPECT_EQ(GuiGetControlKind(0, 22), GUI_CONTROL_LABEL);
  GuiRemoveControl(0, 22);
  EXPECT_FALSE(GuiControlExists(0, 22));
}

TEST_F(GuiTest, ControlsOfAMissingWindowAreRefused) {
  EXPECT_FALSE(GuiCreateButton(7, 1, 0, 0, 10, 10, "x"));
  EXPECT_FALSE(GuiControlExists(7, 1));
  EXPECT_EQ(GuiGetText(7, 1), "");
}

TEST_F(GuiTest, CommonPropertiesReadBackAsSet) {
  ASSERT_TRUE(OpenPlainWindow(0));
  ASSERT_TRUE(GuiCreateButton(0, 243, 625, 0, 60, 26, "Berechnung"));
  GuiEnableControl(0, 243, false);
  GuiShowControl(0, 243, false);
  GuiSetTooltip(0, 243, "Berechnung");
  GuiSetControlRect(0, 243, 1, 2, 30, 40);
  EXPECT_FALSE(GuiControlEnabled(0, 243));
  EXPECT_FALSE(GuiControlVisible(0, 243));
  EXPECT_EQ(GuiGetTooltip(0, 243), "Berechnung");
  EXPECT_EQ(GuiControlX(0, 243), 1);
  EXPECT_EQ(GuiControlY(0, 243), 2);
  EXPECT_EQ(GuiControlWidth(0, 243), 30);
  EXPECT_EQ(GuiControlHeight(0, 243), 40);
  // Disabling the whole window leaves the control's own state as it was.
  GuiEnableControl(0, 243, true);
  GuiEnableWindow(0, false);
  EXPECT_FALSE(GuiWindowEnabled(0));
  EXPECT_TRUE(GuiControlEnabled(0, 243));
}

TEST_F(GuiTest, WindowTitlePositionAndSize) {
  ASSERT_TRUE(GuiOpenWindow(0, 40, 50, 1000, 708, "   TARVOLIN QDM v8.08  -  neu",
                            GUI_WINDOW_TITLE | GUI_WINDOW_CLOSE_BOX | GUI_WINDOW_MINIMIZE_BOX));
  EXPECT_EQ(GuiGetWindowTitle(0), "   TARVOLIN QDM v8.08  -  neu");
  EXPECT_EQ(GuiWindowWidth(0), 1000);
  EXPECT_EQ(GuiWindowHeight(0), 708);
  GuiSetWindowTitle(0, "   TARVOLIN QDM v8.08  -  a.qdm");
  EXPECT_EQ(GuiGetWindowTitle(0), "   TARVOLIN QDM v8.08  -  a.qdm");
  ASSERT_TRUE(GuiOpenWindow(12, 0, 0, 300, 200, "hidden", GUI_WINDOW_INVISIBLE));
  EXPECT_FALSE(GuiWindowVisible(12));
  EXPECT_TRUE(GuiWindowExists(12));
  GuiCloseWindow(12);
  EXPECT_FALSE(GuiWindowExists(12));
}

TEST_F(GuiTest, EditSelectionCaretAndLineRequests) {
  ASSERT_TRUE(OpenPlainWindow(0));
  ASSERT_TRUE(GuiCreateEdit(0, 54, 10, 10, 60, 25, "1.5"));
  int s = -1, e = -1;
  GuiSetEditSelection(0, 54, 1, 3);
  GuiGetEditSelection(0, 54, &s, &e);
  EXPECT_EQ(s, 1);
  EXPECT_EQ(e, 3);
  GuiSetEditSelection(0, 54, 2, 2);  // caret between the point and the 5
  GuiGetEditSelection(0, 54, &s, &e);
  EXPECT_EQ(s, 2);
  EXPECT_EQ(e, 2);
  GuiSetEditSelection(0, 54, 99, 99);  // beyond the text: its end
  GuiGetEditSelection(0, 54, &s, &e);
  EXPECT_EQ(e, 3);
  GuiSelectAllText(0, 54);
  GuiGetEditSelection(0, 54, &s, &e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 3);
  // The caret column the entry rules use: selection end minus the start of its line, plus 1.
  EXPECT_EQ(GuiEditLineFromChar(0, 54, s), 0);
  EXPECT_EQ(GuiEditLineIndex(0, 54, 0), 0);
  EXPECT_EQ(e - GuiEditLineIndex(0, 54, GuiEditLineFromChar(0, 54, s)) + 1, 4);
}

TEST_F(GuiTest, DropDownInsertRemoveSelect) {
  ASSERT_TRUE(OpenPlainWindow(0));
  ASSERT_TRUE(GuiCreateCombo(0, 10, 170, 53, 230, 340));
  EXPECT_EQ(GuiGetState(0, 10), -1);  // nothing chosen until the program chooses
  GuiAddItem(0, 10, -1, "Bitte auswählen");
  GuiAddItem(0, 10, -1, "160");
  GuiAddItem(0, 10, -1, "200");
  EXPECT_EQ(GuiGetState(0, 10), -1);
  GuiSetState(0, 10, 2);
  EXPECT_EQ(GuiGetText(0, 10), "200");
  GuiAddItem(0, 10, 1, "140 BV");  // inserting in front keeps the same item chosen
  EXPECT_EQ(GuiCountItems(0, 10), 4);
  EXPECT_EQ(GuiGetState(0, 10), 3);
  EXPECT_EQ(GuiGetItemText(0, 10, 1), "140 BV");
  GuiRemoveItem(0, 10, 1);
  EXPECT_EQ(GuiGetState(0, 10), 2);
  EXPECT_EQ(GuiGetText(0, 10), "200");
  GuiSetText(0, 10, "160");  // choosing by text
  EXPECT_EQ(GuiGetState(0, 10), 1);
  GuiRemoveItem(0, 10, 1);  // the chosen item goes: nothing chosen
  EXPECT_EQ(GuiGetState(0, 10), -1);
  EXPECT_EQ(GuiGetItemText(0, 10, 9), "");
  GuiClearItems(0, 10);
  EXPECT_EQ(GuiCountItems(0, 10), 0);
}

// Options created one after another form one group; another control in between starts a new one.
TEST_F(GuiTest, ConsecutiveOptionsFormOneGroup) {
  ASSERT_TRUE(OpenPlainWindow(3));
  for (int k = 1; k <= 5; ++k) ASSERT_TRUE(GuiCreateOption(3, 500 + k, 10, 20 * k, 80, 20, "LK"));
  for (int k = 1; k <= 5; ++k) ASSERT_TRUE(GuiCreateOption(3, 400 + k, 100, 20 * k, 80, 20, "GZG"));
  ASSERT_TRUE(GuiCreateLabel(3, 99, 0, 0, 10, 10, ""));
  ASSERT_TRUE(GuiCreateOption(3, 601, 200, 20, 80, 20, "A"));
  ASSERT_TRUE(GuiCreateOption(3, 602, 200, 40, 80, 20, "B"));
  GuiSetState(3, 501, 1);
  GuiSetState(3, 403, 1);  // one group of ten: setting 403 clears 501
  EXPECT_EQ(GuiGetState(3, 501), 0);
  EXPECT_EQ(GuiGetState(3, 403), 1);
  GuiSetState(3, 601, 1);  // another group
  EXPECT_EQ(GuiGetState(3, 403), 1);
  GuiSetState(3, 403, 0);  // clearing leaves the group with none set
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(GuiGetState(3, 400 + k), 0);
    EXPECT_EQ(GuiGetState(3, 500 + k), 0);
  }
  GuiSetState(3, 602, 1);
  EXPECT_EQ(GuiGetState(3, 601), 0);
}

TEST_F(GuiTest, TabPagesHoldTheirControlsAndControlsMoveBetweenContainers) {
  ASSERT_TRUE(OpenPlainWindow(0, 1000, 708));
  ASSERT_TRUE(GuiCreateScrollArea(0, 999, 0, 30, 1000, 678, 1000, 708, 30));
  ASSERT_TRUE(GuiOpenControlList(0, 999));
  ASSERT_TRUE(GuiCreateTabControl(0, 1, 10, 0, 980, 230));
  EXPECT_EQ(GuiAddTabPage(0, 1, "Material"), 0);
  EXPECT_EQ(GuiAddTabPage(0, 1, "Geometrie"), 1);
  EXPECT_EQ(GuiCountTabPages(0, 1), 2);
  ASSERT_TRUE(GuiOpenControlList(0, 1, 1));
  ASSERT_TRUE(GuiCreateCombo(0, 3, 188, 18, 40, 160));
  GuiCloseControlList(0);
  GuiCloseControlList(0);
  EXPECT_EQ(GuiControlX(0, 3), 188);  // relative to its page
  EXPECT_FALSE(GuiOpenControlList(0, 3));  // a list is no container
  EXPECT_EQ(GuiGetState(0, 1), 0);
  GuiSetState(0, 1, 1);
  EXPECT_EQ(GuiGetState(0, 1), 1);
  EXPECT_EQ(GuiGetText(0, 1), "Geometrie");
  GuiSetTabPageCaption(0, 1, 0, "Matériau");
  EXPECT_EQ(GuiGetTabPageCaption(0, 1, 0), "Matériau");
  // A control made in the scroll area moves onto the toolbar and keeps its coordinates there.
  ASSERT_TRUE(GuiCreateToolBar(0, 272));
  ASSERT_TRUE(GuiOpenControlList(0, 999));
  ASSERT_TRUE(GuiCreateOption(0, 324, 225, 3, 55, 20, "kurzer"));
  GuiCloseControlList(0);
  ASSERT_TRUE(GuiSetControlParent(0, 324, 272));
  EXPECT_EQ(GuiControlX(0, 324), 225);
  EXPECT_EQ(GuiControlY(0, 324), 3);
  // Removing the tab control removes the controls on its pages.
  GuiRemoveControl(0, 1);
  EXPECT_FALSE(GuiControlExists(0, 3));
  EXPECT_TRUE(GuiControlExists(0, 324));
}

TEST_F(GuiTest, ScrollAreaPositionsAreClampedToTheInnerArea) {
  ASSERT_TRUE(OpenPlainWindow(4, 800, 600));
  ASSERT_TRUE(GuiCreateScrollArea(4, 700, 10, 65, 600, 400, 100, 100, 30));
  GuiSetScrollAreaInner(4, 700, 620, 877);  // as the preview sizes it for its zoom
  GuiSetScrollY(4, 700, 100);
  EXPECT_EQ(GuiGetScrollY(4, 700), 100);
  GuiSetScrollY(4, 700, 100000);
  int max_y = GuiGetScrollY(4, 700);
  EXPECT_GT(max_y, 877 - 400 - 30);
  EXPECT_LE(max_y, 877 - 400 + 30);
  GuiSetScrollY(4, 700, -5);
  EXPECT_EQ(GuiGetScrollY(4, 700), 0);
}

TEST_F(GuiTest, ToolBarButtonsTooltipsAndEnabling) {
  ASSERT_TRUE(OpenPlainWindow(0, 1000, 708));
  ASSERT_TRUE(GuiCreateToolBar(0, 272));
  ASSERT_TRUE(GuiCreateImage(42, 16, 16));
  GuiAddToolBarStandardButton(0, 272, 273, GUI_STD_OPEN, "Öffnen");
  GuiAddToolBarButton(0, 272, 274, 42, "Speichern");
  GuiAddToolBarSeparator(0, 272);
  GuiAddToolBarStandardButton(0, 272, 275, GUI_STD_PRINT, "Drucken");
  EXPECT_EQ(GuiGetToolBarTooltip(0, 272, 274), "Speichern");
  GuiSetToolBarTooltip(0, 272, 274, "Enregistrer");
  EXPECT_EQ(GuiGetToolBarTooltip(0, 272, 274), "Enregistrer");
  GuiEnableToolBarButton(0, 272, 275, false);
  EXPECT_FALSE(GuiToolBarButtonEnabled(0, 272, 275));
  EXPECT_TRUE(GuiToolBarButtonEnabled(0, 272, 273));
  EXPECT_EQ(GuiControlWidth(0, 272), 1000);
  EXPECT_EQ(GuiControlHeight(0, 272), GuiToolBarHeight());
}

TEST_F(GuiTest, ControlsShowTheTextOfSymbolFontsAsGreekLetters) {
  ASSERT_TRUE(OpenPlainWindow(0));
  ASSERT_TRUE(GuiLoadFont(8, "Symbol", 18));
  ASSERT_TRUE(GuiCreateLabel(0, 152, 17, 40, 18, 30, "h"));
  GuiSetControlFont(0, 152, 8);
  EXPECT_EQ(GuiGetText(0, 152), "h");  // the program keeps reading its own text
  EXPECT_EQ(GuiSymbolText("hyrm"), "\u03B7\u03C8\u03C1\u03BC");
  EXPECT_EQ(GuiSymbolText("y      :"), "\u03C8      :");
  EXPECT_EQ(GuiSymbolText("0 / 2"), "0 / 2");
}

TEST_F(GuiTest, ControlsMoveIntoTabPagesAndBackToTheWindow) {
  ASSERT_TRUE(OpenPlainWindow(0, 800, 600));
  ASSERT_TRUE(GuiCreateTabControl(0, 1, 10, 0, 700, 230));
  GuiAddTabPage(0, 1, "Streckenlasten");
  GuiAddTabPage(0, 1, "Einzellasten");
  ASSERT_TRUE(GuiCreateCheckBox(0, 22, 838, 15, 92, 20, "Schüttung"));
  ASSERT_TRUE(GuiSetControlParent(0, 22, 1, 0));
  EXPECT_EQ(GuiControlX(0, 22), 838);
  EXPECT_FALSE(GuiSetControlParent(0, 22, 1, 5));  // no such page
  EXPECT_FALSE(GuiSetControlParent(0, 22, 22));    // not into itself
  ASSERT_TRUE(GuiSetControlParent(0, 22, -1));
  GuiRemoveControl(0, 1);
  EXPECT_TRUE(GuiControlExists(0, 22));  // it had left the page before the tab control went
}

TEST_F(GuiTest, WindowsCentreOverEachOther) {
  ASSERT_TRUE(GuiOpenWindow(0, 100, 100, 1000, 708, "main", GUI_WINDOW_TITLE));
  ASSERT_TRUE(GuiOpenWindow(11, 0, 5, 400, 300, "Querschnittsprogramm", GUI_WINDOW_TITLE | GUI_WINDOW_SIZABLE));
  GuiCentreWindowOn(11, 0);
  int centre_main = GuiWindowX(0) + GuiWindowWidth(0) / 2;
  int centre_editor = GuiWindowX(11) + GuiWindowWidth(11) / 2;
  EXPECT_NEAR(centre_editor, centre_main, 10);
  GuiSetWindowRect(11, 3, 4, 500, 350);
  EXPECT_EQ(GuiWindowX(11), 3);
  EXPECT_EQ(GuiWindowY(11), 4);
  EXPECT_EQ(GuiWindowWidth(11), 500);
  EXPECT_EQ(GuiWindowHeight(11), 350);
}

// A window built hidden and shown later keeps the scroll position the program set meanwhile.
TEST_F(GuiTest, ScrollPositionSetWhileTheWindowIsHidden) {
  ASSERT_TRUE(GuiOpenWindow(4, 0, 0, 800, 600, "Druckvorschau", GUI_WINDOW_TITLE | GUI_WINDOW_INVISIBLE));
  ASSERT_TRUE(GuiCreateScrollArea(4, 700, 10, 65, 600, 400, 620, 877, 30));
  GuiSetScrollY(4, 700, 120);
  EXPECT_EQ(GuiGetScrollY(4, 700), 120);
  GuiShowWindow(4, true);
  GuiProcessPending();
  EXPECT_EQ(GuiGetScrollY(4, 700), 120);
}
