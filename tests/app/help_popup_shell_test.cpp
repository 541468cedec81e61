// Help popups, the about box and the element web page on the real main window: which lines each
// information icon shows under DIN and EC, the popup's size and place beside the main window, its
// picture, closing it, and that the main window never stays disabled; the about box texts; the
// web page chosen by series and height.
#include "shell_fixture.h"

#include "catalogue/catalogue.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using HelpPopupTest = ShellTest;
using AboutAndWebPageTest = ShellTest;

// Takes events until GuiPollEvent finds none, so an event queued by a handler along the way is
// handled in the same call. GuiSimulateClick and GuiSimulateKey show an effect in these tests only
// after this has run.
void RunQueuedEvents() {
    GuiEvent event;
    while (GuiPollEvent(&event)) HandleEvent(event);
}

// Either marks an icon whose text is the same under both codes.
enum Code { Din, Ec, Either };

// Sets the two code options directly, without sending an event for them. Either first clears both,
// like any value that is not Din or Ec, and then sets 318, so those icons are tried with EC
// chosen.
void ChooseCode(Code code) {
    GuiSetState(MainWindow, 317, code == Din ? 1 : 0);
    GuiSetState(MainWindow, 318, code == Ec ? 1 : 0);
    if (code == Either) GuiSetState(MainWindow, 318, 1);
}

// "12-14, blank, 15-18" as the TextTable lines in order, 0 for an empty line.
std::vector<int> ParseLines(const std::string &ranges) {
    // Traced for "12-14, blank, 15-18": the result is 12, 13, 14, 0, 15, 16, 17, 18, eight
    // entries, which matches the height 20 * 8 + 30 = 190 of that row.
    std::vector<int> lines;
    std::size_t pos = 0;
    while (pos < ranges.size()) {
        std::size_t end = ranges.find(',', pos);
        // The last item has no comma behind it, so it runs to the end of the string; pos then
        // becomes size + 1 and the loop ends.
        if (end == std::string::npos) end = ranges.size();
        std::string item = ranges.substr(pos, end - pos);
        while (!item.empty() && item.front() == ' ') item.erase(item.begin());
        if (item == "blank") {
            lines.push_back(0);
        } else {
            // atoi stops at the first character that is no digit, so "12-14" gives 12 as first,
            // and the text behind the dash gives 14. A single number such as "37" has no dash and
            // is a range of one line.
            const std::size_t dash = item.find('-');
            const int first = std::atoi(item.c_str());
            const int last = dash == std::string::npos ? first : std::atoi(item.c_str() + dash + 1);
            for (int line = first; line <= last; ++line) lines.push_back(line);
        }
        pos = end + 1;
    }
    return lines;
}

// The rows below are filled in by position: the height stands before the two offsets and the width
// comes last, so a new row must keep that order. The offsets count from the main window's top left
// corner.
struct IconCase {
    int icon;
    Code code;
    const char *lines;
    int height, offsetX, offsetY, width;
};

// The icons with their code variants, as the layout of the popups gives them.
const IconCase IconCases[] = {
    {284, Din, "12-14, blank, 15-18", 190, 350, 120, 485},
    {284, Ec, "19-21, blank, 22-24, blank, 25-26", 230, 250, 120, 620},
    {285, Either, "27, blank, 28-33, 970", 210, 545, 90, 400},
    {286, Either, "34-36", 90, 150, 150, 280},
    {287, Either, "37", 50, 150, 200, 260},
    {288, Din, "38-43, blank, 44-47", 250, 200, 230, 490},
    {288, Ec, "48-54, blank, 55-58", 270, 200, 230, 450},
    {289, Din, "59-60, blank, 61-65, blank, 66-67, blank, 68, blank, 69-77, blank, 78, blank, 79-81, blank", 630, 450, 100, 505},
    {289, Ec, "82-83, blank, 84-88, blank, 89-90, blank, 91-95", 370, 450, 100, 500},
    {290, Din, "96-106, blank, 107-111", 370, 400, 100, 550},
    {290, Ec, "112-124, blank, 125-126", 350, 400, 100, 550},
    {291, Din, "127-130, blank, 131-132, blank, 133-143", 410, 365, 270, 585},
    {291, Ec, "144-147, blank, 148-149, blank, 150-152, blank, 153-154", 310, 365, 270, 620},
    {292, Either, "155-156, blank, 157-163", 230, 150, 150, 370},
    {293, Either, "164-165", 70, 150, 185, 180},
    {294, Either, "166, blank, 167-173", 210, 150, 235, 370},
    {295, Either, "174-175", 70, 150, 270, 180},
    {296, Din, "176-179", 110, 720, 235, 355},
    {296, Ec, "180-183", 110, 720, 235, 355},
    {297, Din, "184-187", 110, 630, 270, 355},
    {297, Ec, "188-191", 110, 630, 270, 355},
    {298, Din, "192-195", 110, 195, 545, 470},
    {298, Ec, "196-199", 110, 195, 545, 510},
    {299, Din, "200-203", 110, 357, 545, 470},
    {299, Ec, "204-207", 110, 357, 545, 490},
    {300, Din, "208-211", 110, 499, 545, 490},
    {300, Ec, "1098-1101", 110, 499, 545, 490},
    {301, Din, "212-216", 130, 404, 580, 585},
    {301, Ec, "217-218, blank, 219-220, blank, 221-223", 210, 404, 580, 585},
    {302, Either, "232-234, 1093-1095", 150, 400, 133, 500},
    {303, Either, "235-237", 90, 400, 168, 500},
    {304, Either, "238-239", 70, 400, 203, 500},
    {305, Either, "240-243", 110, 400, 238, 605},
    {306, Either, "244, blank, 245-247", 130, 400, 273, 580},
    {308, Din, "253-254", 70, 350, 190, 460},
    {308, Ec, "255-256, blank", 90, 350, 190, 460},
};

// Hands the event straight to HandleEvent, past the queue, so the popup is there, or not, as soon
// as this returns. The type can be changed to try other mouse buttons.
void ClickIcon(int icon, GuiEventType type = GUI_TYPE_LEFT_CLICK) {
    HandleEvent(ShellTest::ControlEvent(MainWindow, icon, GUI_SUB_CLICKED, type));
}

// Sends the close command itself rather than a key press; the way from the real Escape key to this
// command is tested separately with GuiSimulateKey.
void PressEsc() { HandleEvent(ShellTest::CommandEvent(HelpPopupWindow, HelpCloseCommand)); }

TEST_F(HelpPopupTest, EveryIconShowsItsLinesAtItsPlaceForTheCodeInForce) {
    ASSERT_TRUE(StartProgram());
    for (const IconCase &c : IconCases) {
        SCOPED_TRACE("icon " + std::to_string(c.icon) + (c.code == Din ? " DIN" : c.code == Ec ? " EC" : ""));
        ChooseCode(c.code);
        // Read before the click, as the popup's anchor and its window position are both checked
        // against the place the main window had then.
        const int ax = GuiWindowX(MainWindow), ay = GuiWindowY(MainWindow);
        ClickIcon(c.icon);
        const std::vector<int> lines = ParseLines(c.lines);
        const int n = int(lines.size());
        // Checks the table against itself: 20 pixels for each line, empty ones included, plus 30.
        // A mistyped range shows up here and not as a fault of the popup.
        EXPECT_EQ(c.height, 20 * n + 30);  // the height column agrees with the line count
        const HelpPopupRecord &r = HelpPopupRequest;
        ASSERT_EQ(r.HelpLineCount, n);
        // HelpLines counts from 1 and its slot 0 holds no line, hence one entry more than
        // HelpLineCount.
        ASSERT_EQ(r.HelpLines.size(), std::size_t(n) + 1);
        // The expected list counts from 0 and the popup's from 1, hence the i - 1. A 0 in the
        // expected list stands for an empty line and must not be looked up in TextTable.
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(r.HelpLines[std::size_t(i)], lines[std::size_t(i - 1)] ? TextTable[lines[std::size_t(i - 1)]] : "")
                << "line " << i;
        EXPECT_EQ(r.HelpHeight, float(c.height));
        EXPECT_EQ(r.HelpWidth, float(c.width));
        EXPECT_EQ(r.HelpOffsetX, float(c.offsetX));
        EXPECT_EQ(r.HelpOffsetY, float(c.offsetY));
        EXPECT_EQ(r.HelpAnchorX, float(ax));
        EXPECT_EQ(r.HelpAnchorY, float(ay));
        ASSERT_TRUE(GuiWindowExists(HelpPopupWindow));
        EXPECT_EQ(GuiWindowX(HelpPopupWindow), ax + c.offsetX);
        EXPECT_EQ(GuiWindowY(HelpPopupWindow), ay + c.offsetY);
        EXPECT_EQ(GuiWindowWidth(HelpPopupWindow), c.width);
        EXPECT_EQ(GuiWindowHeight(HelpPopupWindow), c.height);
        // The main window is locked while the popup is open and must be free again after closing,
        // or the program could no longer be used.
        EXPECT_FALSE(GuiWindowEnabled(MainWindow));
        PressEsc();
        EXPECT_FALSE(GuiWindowExists(HelpPopupWindow));
        EXPECT_TRUE(GuiWindowEnabled(MainWindow));
    }
}

TEST_F(HelpPopupTest, FirstLinesAreTheExplanationsOfTheirInputs) {
    ASSERT_TRUE(StartProgram());
    ChooseCode(Din);
    ClickIcon(284);
    // The text is written out here instead of being read from TextTable, so a shifted or changed
    // table row is noticed; the test of all icons compares with the table and would not see it.
    EXPECT_EQ(HelpPopupRequest.HelpLines[1],
              "Ausgleichsfeuchten von Holzbaustoffen nach DIN 1052:2008, Tabelle F.3");
    PressEsc();
    ChooseCode(Ec);
    ClickIcon(289);
    EXPECT_EQ(HelpPopupRequest.HelpLines[1], "Nach EN 1995-1-1:2010, Tabelle 2.1 werden insgesamt fünf Klassen der");
    PressEsc();
    // Icon 305 has one text for both codes, so the EC choice made above can stay.
    ClickIcon(305);
    EXPECT_EQ(HelpPopupRequest.HelpLines[1], "geschlossen:      vollflächige Untersicht");
    PressEsc();
}

TEST_F(HelpPopupTest, LoadDurationHelpIsThirtyLinesUnderDinAndSeventeenUnderEc) {
    ASSERT_TRUE(StartProgram());
    ChooseCode(Din);
    ClickIcon(289);
    // 23 lines of text and 7 empty ones, the last of them at the very end; 20 * 30 + 30 gives the
    // 630 pixels.
    EXPECT_EQ(HelpPopupRequest.HelpLineCount, 30);
    EXPECT_EQ(GuiWindowHeight(HelpPopupWindow), 630);
    PressEsc();
    ChooseCode(Ec);
    ClickIcon(289);
    EXPECT_EQ(HelpPopupRequest.HelpLineCount, 17);
    EXPECT_EQ(GuiWindowHeight(HelpPopupWindow), 370);
    PressEsc();
    // The vibration help under EC ends with an empty third line.
    ClickIcon(308);
    EXPECT_EQ(HelpPopupRequest.HelpLineCount, 3);
    EXPECT_EQ(HelpPopupRequest.HelpLines[3], "");
    EXPECT_EQ(GuiWindowHeight(HelpPopupWindow), 90);
    PressEsc();
}

TEST_F(HelpPopupTest, OnlyALeftClickOpensAPopup) {
    ASSERT_TRUE(StartProgram());
    for (GuiEventType type : {GUI_TYPE_RIGHT_CLICK, GUI_TYPE_LEFT_DOUBLE_CLICK, GUI_TYPE_RIGHT_DOUBLE_CLICK}) {
        // Icon 302 shows the same text under both codes, so the choice of code cannot be what
        // keeps the popup away.
        ClickIcon(302, type);
        EXPECT_FALSE(GuiWindowExists(HelpPopupWindow)) << "event type " << type;
        EXPECT_TRUE(GuiWindowEnabled(MainWindow));
    }
    // A person's right click on the icon itself.
    GuiSimulateClick(MainWindow, 302, true);
    RunQueuedEvents();
    EXPECT_FALSE(GuiWindowExists(HelpPopupWindow));
    // The left click on the same icon is the counter-check: it shows that the simulated click
    // reaches the icon and that only the button made the difference above.
    GuiSimulateClick(MainWindow, 302);
    RunQueuedEvents();
    EXPECT_TRUE(GuiWindowExists(HelpPopupWindow));
    PressEsc();
}

TEST_F(HelpPopupTest, IconsWithTwoCodeTextsShowNothingWhileNoCodeIsChosen) {
    ASSERT_TRUE(StartProgram());
    // Both options are cleared by hand, as ChooseCode leaves one of them set for each of its
    // values.
    GuiSetState(MainWindow, 317, 0);
    GuiSetState(MainWindow, 318, 0);
    ClickIcon(284);
    EXPECT_FALSE(GuiWindowExists(HelpPopupWindow));
    EXPECT_TRUE(GuiWindowEnabled(MainWindow));
    ClickIcon(303);  // the same text under both codes
    EXPECT_TRUE(GuiWindowExists(HelpPopupWindow));
    PressEsc();
}

TEST_F(HelpPopupTest, PopupFollowsTheMainWindowWhenItIsMoved) {
    ASSERT_TRUE(StartProgram());
    const int w = GuiWindowWidth(MainWindow), h = GuiWindowHeight(MainWindow);
    // The size is kept and only the place changes, by 100 to the right and 50 down between the two
    // openings.
    GuiSetWindowRect(MainWindow, 40, 30, w, h);
    ClickIcon(306);
    // The distance to the main window is compared, not the place on the screen, so the test does
    // not depend on where the window really ends up.
    const int x1 = GuiWindowX(HelpPopupWindow) - GuiWindowX(MainWindow);
    const int y1 = GuiWindowY(HelpPopupWindow) - GuiWindowY(MainWindow);
    PressEsc();
    GuiSetWindowRect(MainWindow, 140, 80, w, h);
    ClickIcon(306);
    EXPECT_EQ(GuiWindowX(HelpPopupWindow) - GuiWindowX(MainWindow), x1);
    EXPECT_EQ(GuiWindowY(HelpPopupWindow) - GuiWindowY(MainWindow), y1);
    // The offsets of icon 306 in IconCases. Without this check, two equal but wrong distances
    // would pass.
    EXPECT_EQ(x1, 400);
    EXPECT_EQ(y1, 273);
    PressEsc();
}

TEST_F(HelpPopupTest, PopupIsPaleYellowWithAFrameTwoPixelsInside) {
    ASSERT_TRUE(StartProgram());
    ClickIcon(303);  // 500 x 90
    // The size follows from the three lines of icon 303: 20 * 3 + 30 = 90 high, with the width
    // from its table row.
    const int w = 500, h = 90;
    ASSERT_EQ(GuiImageWidth(HelpPopupImage), w);
    ASSERT_EQ(GuiImageHeight(HelpPopupImage), h);
    const uint32_t yellow = GuiRgb(250, 250, 140), black = GuiRgb(0, 0, 0);
    // The probes place the frame on columns 2 and w - 2 and rows 2 and h - 2, here x = 2 and 498,
    // y = 2 and 88. Points such as (w - 3, 2) lie on an edge just beside a corner, while the
    // outermost pixels stay yellow.
    const struct {
        int x, y;
        uint32_t colour;
    } pixels[] = {
        {0, 0, yellow},     {1, 1, yellow},      {w - 1, h - 1, yellow}, {w / 2, 1, yellow},
        {2, 2, black},      {w - 3, 2, black},   {w / 2, 2, black},      {2, h - 2, black},
        {w - 3, h - 2, black}, {2, h / 2, black}, {2, h - 3, black},     {w - 2, 2, black},
        {w - 2, h - 3, black}, {w - 1, h / 2, yellow}, {w / 2, h - 1, yellow},
        {w / 2, 5, yellow},  // between the frame and the first line of text
    };
    for (const auto &p : pixels)
        EXPECT_EQ(GuiImagePixel(HelpPopupImage, p.x, p.y), p.colour) << "pixel " << p.x << ", " << p.y;
    // The close icon lies in the picture and, as a control, over it.
    EXPECT_EQ(GuiGetControlKind(HelpPopupWindow, HelpPictureControl), GUI_CONTROL_PICTURE);
    EXPECT_EQ(GuiControlX(HelpPopupWindow, HelpPictureControl), 0);
    EXPECT_EQ(GuiControlWidth(HelpPopupWindow, HelpPictureControl), w);
    EXPECT_EQ(GuiControlHeight(HelpPopupWindow, HelpPictureControl), h);
    EXPECT_EQ(GuiControlX(HelpPopupWindow, HelpCloseIconControl), w - 20);
    EXPECT_EQ(GuiControlY(HelpPopupWindow, HelpCloseIconControl), h - 20);
    EXPECT_EQ(GuiControlWidth(HelpPopupWindow, HelpCloseIconControl), 16);
    // The icon's corner is at (w - 20, h - 20), so (w - 12, h - 12) is its pixel (8, 8). It must
    // equal the same pixel of image 5, which shows that the icon is drawn into the picture as
    // well.
    EXPECT_EQ(GuiImagePixel(HelpPopupImage, w - 12, h - 12), GuiImagePixel(5, 8, 8));
    EXPECT_EQ(GuiGetWindowTitle(HelpPopupWindow), "   TARVOLIN QDM v8.08  -  Hilfe");
    PressEsc();
}

TEST_F(HelpPopupTest, ClickOnThePictureKeepsItOpenCloseIconAndEscCloseIt) {
    ASSERT_TRUE(StartProgram());
    ClickIcon(304);
    GuiProcessPending();
    // The picture control covers the whole popup, so a click beside the close icon lands on it and
    // must do nothing.
    GuiSimulateClick(HelpPopupWindow, HelpPictureControl);
    RunQueuedEvents();
    EXPECT_TRUE(GuiWindowExists(HelpPopupWindow));
    GuiSimulateClick(HelpPopupWindow, HelpCloseIconControl);
    RunQueuedEvents();
    EXPECT_FALSE(GuiWindowExists(HelpPopupWindow));
    EXPECT_TRUE(GuiWindowEnabled(MainWindow));

    // Opening the popup again also shows that the main window takes clicks after the first
    // closing.
    ClickIcon(304);
    GuiProcessPending();
    GuiSimulateKey(HelpPopupWindow, GUI_KEY_ESCAPE);
    RunQueuedEvents();
    EXPECT_FALSE(GuiWindowExists(HelpPopupWindow));
    EXPECT_TRUE(GuiWindowEnabled(MainWindow));
}

TEST_F(HelpPopupTest, TheNextPopupAfterALanguageSwitchIsInTheNewLanguage) {
    ASSERT_TRUE(StartProgram());
    ClickIcon(302);
    // TextTableAll is indexed by line and then by language, 1 for the German the program starts in
    // and 2 for French.
    EXPECT_EQ(HelpPopupRequest.HelpLines[1], TextTableAll[232][1]);
    PressEsc();
    HandleEvent(ShellTest::CommandEvent(MainWindow, 279));
    ClickIcon(302);
    EXPECT_EQ(HelpPopupRequest.HelpLines[1], TextTableAll[232][2]);
    // Icon 302 shows 232-234 and then 1093-1095, so its fourth line is 1093, the first of the
    // second range.
    EXPECT_EQ(HelpPopupRequest.HelpLines[4], TextTableAll[1093][2]);
    EXPECT_EQ(GuiGetWindowTitle(HelpPopupWindow), "   TARVOLIN QDM v8.08" + TextTableAll[857][2]);
    PressEsc();
}

TEST_F(HelpPopupTest, PopupThatCannotOpenLeavesTheMainWindowEnabled) {
    ASSERT_TRUE(StartProgram());
    // Starts from an empty record, so that no value from an earlier popup plays a part;
    // ShowHelpPopup is then called directly, without an icon filling in the record.
    HelpPopupRequest = HelpPopupRecord{};
    HelpPopupRequest.HelpLineCount = 1;
    HelpPopupRequest.HelpLines = {"", "x"};
    HelpPopupRequest.HelpWidth = 0.0f;  // no window of no width
    HelpPopupRequest.HelpHeight = 50.0f;
    ShowHelpPopup();
    EXPECT_FALSE(GuiWindowExists(HelpPopupWindow));
    // With no popup on the screen there would be nothing to close, so a main window left disabled
    // here would stay locked.
    EXPECT_TRUE(GuiWindowEnabled(MainWindow));
}

// ---- About box -----------------------------------------------------------------------------

std::string AboutText(int language) {
    // The parts taken from the table change with the language (1 German, 2 French, 3 Italian).
    // Program name, version, "EN 1995-1-1", publisher and author are the same in each.
    const auto &t = TextTableAll;
    return t[849][language] + " QDM\nVersion 8.08 (02-2017)\n\n" + t[850][language] + "\n" + t[851][language] + "\n" +
           t[852][language] + "\n" + t[853][language] + "\nEN 1995-1-1\n\n" + t[854][language] + "\n\n" +
           PublisherText + "\n\n" + t[855][language] + "\n\n" + AuthorText;
}

TEST_F(AboutAndWebPageTest, AboutBoxShowsTheCurrentLanguageAndTheFixedParts) {
    ASSERT_TRUE(StartProgram());
    for (int command : {278, 279, 280}) {
        // Commands 278, 279 and 280 give the language columns 1, 2 and 3.
        const int language = command - 277;
        HandleEvent(ShellTest::CommandEvent(MainWindow, command));
        // Cleared after the language switch and before the about command, so the single entry
        // expected below is the about box of this pass.
        GuiTestClearShown();
        HandleEvent(ShellTest::CommandEvent(MainWindow, 277));
        ASSERT_EQ(GuiTestShown().size(), 1u);
        const GuiShown &shown = GuiTestShown()[0];
        EXPECT_EQ(shown.Kind, GUI_SHOWN_MESSAGE);
        EXPECT_EQ(shown.Buttons, GUI_MB_OK);
        EXPECT_EQ(shown.Title, TextTableAll[856][language] + "8.08");
        EXPECT_EQ(shown.Text, AboutText(language));
    }
    // The list is cleared at the start of a pass and not at its end, so it still holds the box of
    // the last one, language 3.
    EXPECT_EQ(GuiTestShown()[0].Title, "Informazioni su TARVOLIN - QDM v8.08");
}

TEST_F(AboutAndWebPageTest, GermanAboutBoxBeginsWithTheProgramAndItsVersion) {
    ASSERT_TRUE(StartProgram());
    // No language command comes first, so this also checks that the program starts in German.
    HandleEvent(ShellTest::CommandEvent(MainWindow, 277));
    ASSERT_EQ(GuiTestShown().size(), 1u);
    EXPECT_EQ(GuiTestShown()[0].Title, "Über TARVOLIN - QDM v8.08");
    // rfind with position 0 can match only at the very start, so a result of 0 means that the text
    // begins with these lines.
    EXPECT_EQ(GuiTestShown()[0].Text.rfind("TARVOLIN - Bemessungsprogramm QDM\nVersion 8.08 (02-2017)\n\n"
                                           "Programm zur Berechnung von Durchlaufträgern\n",
                                           0),
              0u);
}

// ---- Element web page ------------------------------------------------------------------------

struct PageCase {
    const char *designation;
    // Index into ElementWebPageAddresses, which counts from 1; row 12 is the general page, used
    // when no series page fits.
    int row;
};

// The height limit is tested from both sides: for Tiska Q3, 302 gives row 3, 309 gives row 4 and
// exactly 305 gives the general row 12. With "Z1" at the height's place the 309 behind it is not
// read, the height is 0 and the row is 3 instead of 4.
TEST_F(AboutAndWebPageTest, PageIsChosenBySeriesAndHeightOfTheDesignation) {
    const PageCase cases[] = {
        {"Velda Q3 160 GE FI", 1},
        {"Velda Q4 200 GE WT", 2},
        {"Tiska Q3 302 GE FI", 3},
        {"Tiska Q3 309 Akustik FI", 4},
        {"Tiska Q4 240 GE FI", 5},
        {"Morna Q 116 GE FI", 6},  // not the Q3 series: the blank after "Q" tells them apart
        {"Morna Q3 249 GE FI", 7},
        {"Morna Q3 415 GE FI", 8},
        {"Sonvara Q Kl 190 FI", 9},
        {"Sonvara Q3 Kl 249 FI", 10},
        {"Sonvara Q3 Kl 415 WT", 11},
        // An additional-layer code stands where the height would: it reads as 0.
        {"Tiska Q3 Z1 309 Akustik WT", 3},
        {"Sonvara Q3 Kl Z1 415 FI", 10},
        {"Morna Q3 Z2 415 GE FI", 7},
        {"Tiska Q3 305 GE FI", 12},  // neither below nor above the limit
        {"Brett 100", 12},
        {"", 12},
        {"Tiska Q3", 3},  // no characters at the height's place: 0, below the limit
    };
    for (const PageCase &c : cases) EXPECT_EQ(ElementWebPageRow(c.designation), c.row) << c.designation;
}

TEST_F(AboutAndWebPageTest, TwelveDifferentAddressesOnTheWeb) {
    for (int row = 1; row <= ElementWebPageRowCount; ++row) {
        EXPECT_EQ(std::string(ElementWebPageAddresses[row]).rfind("https://", 0), 0u) << row;
        // Comparing with the lower rows only covers each pair once. The std::string on the left
        // makes this a comparison of the characters and not of pointers.
        for (int other = 1; other < row; ++other)
            EXPECT_NE(std::string(ElementWebPageAddresses[row]), ElementWebPageAddresses[other]) << row << " " << other;
    }
}

std::string OpenedUrl() {
    for (const GuiShown &shown : GuiTestShown())
        if (shown.Kind == GUI_SHOWN_URL) return shown.Text;
    return "<none>";
}

TEST_F(AboutAndWebPageTest, ButtonOpensTheGeneralPageWithoutACompleteElement) {
    ASSERT_TRUE(StartProgram());
    // Taken by itself this name would lead to row 4; the general page shows that it is not used
    // while the choice in the window is incomplete.
    ElementDesignation = "Tiska Q3 309 Akustik FI";  // left from an earlier element
    GuiSimulateClick(MainWindow, 247);
    RunQueuedEvents();
    EXPECT_EQ(OpenedUrl(), ElementWebPageAddresses[12]);
    EXPECT_EQ(ElementSelectedFlag, 0);
    EXPECT_EQ(GuiTestShown().size(), 1u);  // no message of any kind
}

TEST_F(AboutAndWebPageTest, ButtonOpensTheSeriesPageOfTheChosenElement) {
    ASSERT_TRUE(StartProgram());
    // Series, wood and profile chosen; the catalogue named the element.
    GuiSetState(MainWindow, 9, 7);
    GuiSetState(MainWindow, 11, 1);
    // With series, wood and profile all set, the button press sets ElementSelectedFlag and the
    // name decides the page: Tiska Q3 with 309, above the limit, is row 4.
    GuiSetState(MainWindow, 12, 3);
    ElementDesignation = "Tiska Q3 309 Akustik FI";
    GuiSimulateClick(MainWindow, 247);
    RunQueuedEvents();
    EXPECT_EQ(ElementSelectedFlag, 1);
    EXPECT_EQ(OpenedUrl(), ElementWebPageAddresses[4]);
    // Without a wood the choice is incomplete.
    GuiTestClearShown();
    // Only the wood is taken back and the name stays, so the change from row 4 to row 12 comes
    // from the incomplete choice alone.
    GuiSetState(MainWindow, 11, 0);
    HandleEvent(ShellTest::ControlEvent(MainWindow, 247));
    EXPECT_EQ(OpenedUrl(), ElementWebPageAddresses[12]);
}

TEST_F(AboutAndWebPageTest, OwnCrossSectionModeOpensTheGeneralPageUntilASectionIsApplied) {
    ASSERT_TRUE(StartProgram());
    ElementDesignation = "Velda Q3 160 GE FI";
    // ElementSource is a global, so the test puts it back to 0 at its end. The name set above
    // would by itself lead to row 1.
    ElementSource = 1;
    HandleEvent(ShellTest::ControlEvent(MainWindow, 247));
    EXPECT_EQ(OpenedUrl(), ElementWebPageAddresses[12]);
    ElementSource = 0;
}

} // namespace
