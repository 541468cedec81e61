// The event queue: a person's actions produce events with the right window, control, type and
// sub-kind through the toolkit's signals; the program's own writes produce none.
#include "tests/gui/gui_fixture.h"

namespace {

::testing::AssertionResult IsControlEvent(const GuiEvent &e, int window, int control, GuiEventType type,
                                          GuiSubKind sub) {
  // All five fields must agree, because one control number can occur in several windows and one
  // control can raise several types.
  if (e.Kind == GUI_EVENT_CONTROL && e.Window == window && e.Control == control && e.Type == type &&
      e.SubKind == sub)
    return ::testing::AssertionSuccess();
  // The result carries every field that arrived, so a failed EXPECT_TRUE shows the actual event
  // and not merely "false".
  return ::testing::AssertionFailure() << "kind " << e.Kind << " window " << e.Window << " control "
                                       << e.Control << " type " << e.Type << " sub " << e.SubKind;
}

}  // namespace

// Gives each test the same window 0 with one control of each kind and an empty queue, so what
// Drain() returns later comes from the test's own steps. The tests address the controls by number:
// 54 is a free entry field, 47 takes digits only, 9 is the list, 24 the check box, 25 and 26 the
// options, 243 the button, 284 the picture and 1 the tab control.
class GuiEventTest : public GuiTest {
 protected:
  void SetUp() override {
    // The base set-up comes first: it starts the toolkit that the window and its controls need.
    GuiTest::SetUp();
    ASSERT_TRUE(OpenPlainWindow(0, 600, 400));
    ASSERT_TRUE(GuiCreateEdit(0, 54, 10, 10, 60, 25, ""));
    ASSERT_TRUE(GuiCreateEdit(0, 47, 10, 40, 70, 25, "", GUI_EDIT_DIGITS));
    ASSERT_TRUE(GuiCreateCombo(0, 9, 100, 10, 185, 220));
    // Two entries are needed, because later steps choose index 1, the second one.
    GuiAddItem(0, 9, -1, "Bitte auswählen");
    GuiAddItem(0, 9, -1, "SARVO Velda Q3");
    ASSERT_TRUE(GuiCreateCheckBox(0, 24, 100, 40, 90, 20, "Grafikausgabe"));
    ASSERT_TRUE(GuiCreateOption(0, 25, 100, 70, 48, 20, "keine"));
    ASSERT_TRUE(GuiCreateOption(0, 26, 150, 70, 66, 20, "0.80"));
    ASSERT_TRUE(GuiCreateButton(0, 243, 300, 10, 60, 26, "Go"));
    // The picture control below refers to image 44 by number, so the image is made first.
    ASSERT_TRUE(GuiCreateImage(44, 16, 16));
    ASSERT_TRUE(GuiCreatePicture(0, 284, 300, 50, 16, 16, 44));
    ASSERT_TRUE(GuiCreateTabControl(0, 1, 10, 150, 400, 200));
    GuiAddTabPage(0, 1, "Material");
    GuiAddTabPage(0, 1, "Geometrie");
    // Discards anything queued while the controls were built; otherwise the exact event counts in
    // the tests would be off.
    Drain();
  }
};

// The writes run in one go and the queue is looked at once at the end, so a failure tells that
// some write raised an event but not which one.
TEST_F(GuiEventTest, ProgramWritesRaiseNoEvents) {
  GuiSetText(0, 54, "12");
  GuiSetEditSelection(0, 54, 0, 2);
  GuiSelectAllText(0, 54);
  // The limit is shorter than the two characters already in the field, so setting it must stay
  // silent even in this case.
  GuiSetTextLimit(0, 54, 1);
  GuiSetState(0, 9, 1);
  // Inserting before the chosen entry and removing it again shifts the index of the selection,
  // which no person has changed.
  GuiAddItem(0, 9, 0, "x");
  GuiRemoveItem(0, 9, 0);
  GuiSetText(0, 9, "Bitte auswählen");
  // The list is emptied while it has had a selection; losing that must not count as a choice.
  GuiClearItems(0, 9);
  GuiSetState(0, 24, 1);
  GuiSetState(0, 26, 1);
  GuiSetState(0, 26, 0);
  GuiSetState(0, 1, 1);
  GuiSetText(0, 243, "Stop");
  GuiSetControlImage(0, 284, 44);
  EXPECT_TRUE(Drain().empty());
}

TEST_F(GuiEventTest, PersonsActionsArriveWithWindowControlTypeAndSubKind) {
  // One character gives one change event. A longer text would give one for each character and move
  // the indexes checked below.
  GuiSimulateTyping(0, 54, "1");
  GuiSimulateChoose(0, 9, 1);
  GuiSimulateClick(0, 24);
  GuiSimulateClick(0, 26);
  GuiSimulateClick(0, 243);
  GuiSimulateClick(0, 284);
  // The last argument asks for a right click: the event type changes, the sub-kind stays
  // GUI_SUB_CLICKED.
  GuiSimulateClick(0, 284, true);
  GuiSimulateChoose(0, 1, 1);
  auto events = Drain();
  // The count is fatal on mismatch, since the lines below index up to events[7].
  ASSERT_EQ(events.size(), 8u);
  EXPECT_TRUE(IsControlEvent(events[0], 0, 54, GUI_TYPE_CHANGE, GUI_SUB_TEXT_CHANGED));
  EXPECT_TRUE(IsControlEvent(events[1], 0, 9, GUI_TYPE_CHANGE, GUI_SUB_SELECTION_CHANGED));
  EXPECT_TRUE(IsControlEvent(events[2], 0, 24, GUI_TYPE_LEFT_CLICK, GUI_SUB_CLICKED));
  EXPECT_TRUE(IsControlEvent(events[3], 0, 26, GUI_TYPE_LEFT_CLICK, GUI_SUB_CLICKED));
  EXPECT_TRUE(IsControlEvent(events[4], 0, 243, GUI_TYPE_LEFT_CLICK, GUI_SUB_CLICKED));
  EXPECT_TRUE(IsControlEvent(events[5], 0, 284, GUI_TYPE_LEFT_CLICK, GUI_SUB_CLICKED));
  EXPECT_TRUE(IsControlEvent(events[6], 0, 284, GUI_TYPE_RIGHT_CLICK, GUI_SUB_CLICKED));
  EXPECT_TRUE(IsControlEvent(events[7], 0, 1, GUI_TYPE_CHANGE, GUI_SUB_PAGE_CHANGED));
  // The simulated actions also have to change the controls themselves, not just queue events.
  EXPECT_EQ(GuiGetText(0, 54), "1");
  EXPECT_EQ(GuiGetState(0, 24), 1);
  EXPECT_EQ(GuiGetState(0, 26), 1);
  EXPECT_EQ(GuiGetState(0, 9), 1);
}

TEST_F(GuiEventTest, DisabledControlsAndWindowsSendNothing) {
  // First a single disabled control in an enabled window, then a disabled window whose other
  // controls are still enabled: either one is enough to silence an action.
  GuiEnableControl(0, 243, false);
  GuiSimulateClick(0, 243);
  GuiEnableWindow(0, false);
  GuiSimulateClick(0, 24);
  GuiSimulateTyping(0, 54, "5");
  GuiSimulateClick(0, 284);
  EXPECT_TRUE(Drain().empty());
  // The "5" must not have reached the field either; an unreported change would be as wrong as a
  // reported one.
  EXPECT_EQ(GuiGetText(0, 54), "");
}

TEST_F(GuiEventTest, EntryFieldsReportGainingAndLosingTheFocus) {
  GuiSimulateFocus(0, 54);
  GuiSimulateFocus(0, 47);
  auto events = Drain();
  // The first focus gives one event, as no entry field is left. Moving from 54 to 47 gives two, so
  // 1 + 2 = 3.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_TRUE(IsControlEvent(events[0], 0, 54, GUI_TYPE_FOCUS, GUI_SUB_FOCUS_GAINED));
  EXPECT_TRUE(IsControlEvent(events[1], 0, 54, GUI_TYPE_LOST_FOCUS, GUI_SUB_FOCUS_LOST));
  EXPECT_TRUE(IsControlEvent(events[2], 0, 47, GUI_TYPE_FOCUS, GUI_SUB_FOCUS_GAINED));
  EXPECT_EQ(GuiGetFocus(0), 47);
  // The editor's navigation moves the focus itself; the field left still reports it.
  GuiSetFocus(0, 54);
  events = Drain();
  ASSERT_EQ(events.size(), 2u);
  // The loss comes before the gain, so a handler for the field being left runs before that of the
  // field being entered.
  EXPECT_TRUE(IsControlEvent(events[0], 0, 47, GUI_TYPE_LOST_FOCUS, GUI_SUB_FOCUS_LOST));
  EXPECT_TRUE(IsControlEvent(events[1], 0, 54, GUI_TYPE_FOCUS, GUI_SUB_FOCUS_GAINED));
  // Check boxes and lists send no focus events.
  GuiSetFocus(0, 24);
  events = Drain();
  // Only the departure from 54 is reported; the check box that now has the focus adds nothing.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(IsControlEvent(events[0], 0, 54, GUI_TYPE_LOST_FOCUS, GUI_SUB_FOCUS_LOST));
}

// Disabling or hiding the focused field makes the toolkit move the focus: that is no person's act.
TEST_F(GuiEventTest, FocusMovedByTheProgramsChangesIsNotReported) {
  GuiSimulateFocus(0, 54);
  // Removes the gain event of this simulated focus, which is legitimate and not what is tested.
  Drain();
  // The main window is disabled while another window is open and enabled again afterwards.
  GuiEnableWindow(0, false);
  GuiEnableWindow(0, true);
  EXPECT_TRUE(Drain().empty());
  // Puts the focus on 54 again, so that the next step really disables a field that holds it.
  GuiSimulateFocus(0, 54);
  Drain();
  GuiEnableControl(0, 54, false);
  // 47 is the window's only other entry field. Hiding it as well forces the focus to move on if it
  // landed there.
  GuiShowControl(0, 47, false);
  GuiSetState(0, 1, 1);
  GuiRemoveControl(0, 54);
  EXPECT_TRUE(Drain().empty());
}

TEST_F(GuiEventTest, DigitsOnlyFieldRefusesOtherCharacters) {
  // Of seven characters only 1, 2 and 3 are kept. The comma, the minus sign and the point are
  // refused too, so such a field cannot hold a negative or decimal number.
  GuiSimulateTyping(0, 47, "1a2,-3.");
  EXPECT_EQ(GuiGetText(0, 47), "123");
  auto events = Drain();
  EXPECT_EQ(events.size(), 3u);  // one change per accepted digit, none for refused characters
  // A free field takes every character.
  GuiSimulateTyping(0, 54, "-1,5");
  EXPECT_EQ(GuiGetText(0, 54), "-1,5");
}

TEST_F(GuiEventTest, TextLimitStopsTyping) {
  // With a limit of 3, "12345" ends as "123"; the surplus characters are dropped and nothing is
  // overwritten.
  GuiSetTextLimit(0, 54, 3);
  GuiSimulateTyping(0, 54, "12345");
  EXPECT_EQ(GuiGetText(0, 54), "123");
  // A limit of 0 means no limit. The text already there stays, and "45" is added behind "123".
  GuiSetTextLimit(0, 54, 0);
  GuiSimulateTyping(0, 54, "45");
  EXPECT_EQ(GuiGetText(0, 54), "12345");
}

TEST_F(GuiEventTest, TypingGoesInAtTheCaret) {
  GuiSetText(0, 54, "15");
  // Equal start and end give a caret without a selection, here between "1" and "5".
  GuiSetEditSelection(0, 54, 1, 1);
  GuiSimulateTyping(0, 54, ",");
  EXPECT_EQ(GuiGetText(0, 54), "1,5");
  int s, e;
  GuiGetEditSelection(0, 54, &s, &e);
  // The caret has moved from 1 to 2, behind the inserted comma, which is why the backspace below
  // removes the comma and not the "5".
  EXPECT_EQ(e, 2);
  GuiSimulateTyping(0, 54, "\b");
  EXPECT_EQ(GuiGetText(0, 54), "15");
}

// The editor's keys arrive as commands of its window and do nothing else: Tab does not move the
// focus and the arrows do not move the caret.
TEST_F(GuiEventTest, ShortcutsArriveAsCommandsOfTheirWindow) {
  // A shortcut belongs to one window, and the number given here comes back in the event's Control
  // field.
  GuiAddShortcut(0, GUI_KEY_TAB, 2222);
  GuiAddShortcut(0, GUI_KEY_LEFT, 4444);
  GuiAddShortcut(0, GUI_KEY_RETURN, 11111);
  GuiSetText(0, 54, "12");
  GuiSetFocus(0, 54);
  // The caret stands at 1 so that a Left key reaching the field would be noticed: it would move to
  // 0.
  GuiSetEditSelection(0, 54, 1, 1);
  // Setting the focus has queued a gain event, which would otherwise come before the commands.
  Drain();
  GuiSimulateKey(0, GUI_KEY_TAB);
  GuiSimulateKey(0, GUI_KEY_LEFT);
  GuiSimulateKey(0, GUI_KEY_RETURN);
  GuiSimulateKey(0, GUI_KEY_UP);  // no shortcut for it
  auto events = Drain();
  ASSERT_EQ(events.size(), 3u);
  const int commands[] = {2222, 4444, 11111};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(events[size_t(i)].Kind, GUI_EVENT_COMMAND);
    EXPECT_EQ(events[size_t(i)].Window, 0);
    EXPECT_EQ(events[size_t(i)].Control, commands[i]);
  }
  EXPECT_EQ(GuiGetFocus(0), 54);
  int s, e;
  GuiGetEditSelection(0, 54, &s, &e);
  EXPECT_EQ(e, 1);
  // Esc of another window is that window's command.
  ASSERT_TRUE(GuiOpenWindow(5, 0, 0, 200, 100, "", GUI_WINDOW_BORDERLESS));
  GuiAddShortcut(5, GUI_KEY_ESCAPE, 2);
  events = Drain();  // the field of window 0 lost the focus to the new window
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(IsControlEvent(events[0], 0, 54, GUI_TYPE_LOST_FOCUS, GUI_SUB_FOCUS_LOST));
  // The same key goes to both windows, but only window 5 has a shortcut for it, so a single
  // command arrives.
  GuiSimulateKey(5, GUI_KEY_ESCAPE);
  GuiSimulateKey(0, GUI_KEY_ESCAPE);
  events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Window, 5);
  EXPECT_EQ(events[0].Control, 2);
  // Once removed, the shortcut yields no command even in its own window.
  GuiRemoveShortcut(5, GUI_KEY_ESCAPE);
  GuiSimulateKey(5, GUI_KEY_ESCAPE);
  EXPECT_TRUE(Drain().empty());
}

// The toolkit only passes the wish on. The window goes away when the program itself calls
// GuiCloseWindow, which leaves room for a question about unsaved work.
TEST_F(GuiEventTest, CloseBoxIsARequestAndTheWindowStays) {
  GuiSimulateCloseBox(0);
  auto events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Kind, GUI_EVENT_CLOSE_REQUEST);
  EXPECT_EQ(events[0].Window, 0);
  EXPECT_TRUE(GuiWindowExists(0));
  EXPECT_TRUE(GuiWindowVisible(0));
}

TEST_F(GuiEventTest, ToolBarButtonsArriveAsCommands) {
  ASSERT_TRUE(GuiCreateToolBar(0, 272));
  GuiAddToolBarStandardButton(0, 272, 276, GUI_STD_PREVIEW, "Druckvorschau");
  GuiSimulateToolBarClick(0, 272, 276);
  // The second click meets a disabled button, so two clicks leave one event.
  GuiEnableToolBarButton(0, 272, 276, false);
  GuiSimulateToolBarClick(0, 272, 276);
  auto events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Kind, GUI_EVENT_COMMAND);
  // Control holds the number of the button, 276, not that of the tool bar, 272.
  EXPECT_EQ(events[0].Control, 276);
}

TEST_F(GuiEventTest, WheelArrivesWithItsDistanceOnlyWhereAskedFor) {
  // A window number used in a test must be in the list that the fixture's TearDown closes (0 to 5,
  // 11 and 12), or the window stays open into the next test.
  ASSERT_TRUE(OpenPlainWindow(4, 500, 400));
  ASSERT_TRUE(GuiCreateScrollArea(4, 700, 10, 65, 400, 300, 620, 877, 30));
  // Wheel events are off for a window until GuiSetWheelEvents turns them on.
  GuiSimulateWheel(4, 120);
  EXPECT_TRUE(Drain().empty());
  GuiSetWheelEvents(4, true);
  GuiSimulateWheel(4, -240);
  auto events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Kind, GUI_EVENT_WHEEL);
  EXPECT_EQ(events[0].Window, 4);
  // The distance keeps its size and sign; -240 is not split into steps.
  EXPECT_EQ(events[0].WheelDelta, -240);
  EXPECT_EQ(GuiGetScrollY(4, 700), 0);  // the program scrolls, not the toolkit
}

TEST_F(GuiEventTest, PostedEventsComeBackInOrder) {
  GuiEvent a;
  a.Kind = GUI_EVENT_CONTROL;
  // Window 11 is not open here: a posted event is handed back as it was given, without a check of
  // its numbers.
  a.Window = 11;
  a.Control = 5031;
  a.Type = GUI_TYPE_LOST_FOCUS;
  a.SubKind = GUI_SUB_FOCUS_LOST;
  GuiEvent b;
  b.Kind = GUI_EVENT_COMMAND;
  b.Window = 11;
  b.Control = 3333;
  GuiPostEvent(a);
  GuiPostEvent(b);
  GuiEvent got = GuiWaitEvent();
  EXPECT_TRUE(IsControlEvent(got, 11, 5031, GUI_TYPE_LOST_FOCUS, GUI_SUB_FOCUS_LOST));
  got = GuiWaitEvent();
  EXPECT_EQ(got.Kind, GUI_EVENT_COMMAND);
  EXPECT_EQ(got.Control, 3333);
  // Polling an empty queue returns false and also resets the event. "got" still held the command,
  // so the kind read next shows that reset.
  EXPECT_FALSE(GuiPollEvent(&got));
  EXPECT_EQ(got.Kind, GUI_EVENT_NONE);
}

// Holding F1 and F12 together is seen by the key state, and each press wakes the loop.
TEST_F(GuiEventTest, HeldF1AndF12AreSeenTogether) {
  GuiSimulateKeyHold(0, GUI_KEY_F1, true);
  GuiSimulateKeyHold(0, GUI_KEY_F12, true);
  EXPECT_TRUE(GuiKeyDown(GUI_KEY_F1) && GuiKeyDown(GUI_KEY_F12));
  // Drained before the keys are released, so that the final check sees the releases alone.
  auto events = Drain();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].Kind, GUI_EVENT_KEY);
  EXPECT_EQ(events[0].Control, GUI_KEY_F1);
  EXPECT_EQ(events[1].Control, GUI_KEY_F12);
  GuiSimulateKeyHold(0, GUI_KEY_F12, false);
  // Each key is tracked on its own; letting go of F12 leaves F1 down.
  EXPECT_TRUE(GuiKeyDown(GUI_KEY_F1));
  EXPECT_FALSE(GuiKeyDown(GUI_KEY_F12));
  GuiSimulateKeyHold(0, GUI_KEY_F1, false);
  EXPECT_FALSE(GuiKeyDown(GUI_KEY_F1));
  EXPECT_TRUE(Drain().empty());  // releases wake nothing
}

TEST_F(GuiEventTest, KeyStateOfF1AndF12) {
  GuiTestSetKeyDown(GUI_KEY_F1, true);
  GuiTestSetKeyDown(GUI_KEY_F12, true);
  EXPECT_TRUE(GuiKeyDown(GUI_KEY_F1) && GuiKeyDown(GUI_KEY_F12));
  GuiTestSetKeyDown(GUI_KEY_F12, false);
  EXPECT_FALSE(GuiKeyDown(GUI_KEY_F1) && GuiKeyDown(GUI_KEY_F12));
  // The key state belongs to no window and the fixture's TearDown does not reset it, so the test
  // lets go of F1 itself.
  GuiTestSetKeyDown(GUI_KEY_F1, false);
}

// A replaced control's old signals no longer reach the queue under its number.
TEST_F(GuiEventTest, ReplacedControlReportsUnderItsNumberOnce) {
  // Number 24 is in use since SetUp. Creating it again succeeds and replaces the old check box.
  ASSERT_TRUE(GuiCreateCheckBox(0, 24, 100, 40, 90, 20, "neu"));
  GuiSimulateClick(0, 24);
  auto events = Drain();
  // A second event here would mean that the old check box is still connected.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(IsControlEvent(events[0], 0, 24, GUI_TYPE_LEFT_CLICK, GUI_SUB_CLICKED));
}
