// The editor's field checks and derived values: limits with their messages, rejected values put back
// in field and model, contact widths from the joints, lamella figure, absorber and dimension-line
// layers, the acoustic-board rule, the layer count, "Anwenden" and the drawing's section height.
#include "editor_fixture.h"

using namespace editor_test;

namespace {
const std::string kShareMessage = "ACHTUNG !|Anteil der Querlage muss größer 0% und kleiner 100% sein. ";
const std::string kBoardMessage = "ACHTUNG !|Die Brettbreite muss größer 0 und kleiner 240 mm sein. ";
}

// Share 1..100 % and board width 1..240 mm of a cross layer; a rejected value goes back to 100 and
// 62 in the field and in the model, also when an earlier question was answered.
TEST_F(EditorTest, CrossLayerShareAndBoardWidthLimits) {
    Click(5012);
    ASSERT_EQ(CrossLayerFlag[2], 1);
    struct Case {
        int field;
        const char *typed;
        bool accepted;
        int32_t modelAfter;
        const char *fieldAfter;
    };
    const Case cases[] = {
        {5042, "100", true, 100, "100"}, {5042, "1", true, 1, "1"},    {5042, "0", false, 100, "100"},
        {5042, "101", false, 100, "100"}, {7042, "240", true, 240, "240"}, {7042, "241", false, 62, "62"},
        {7042, "0", false, 62, "62"},
    };
    for (int answer : {0, int(GUI_ANSWER_YES)}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.field));
            LastMessageAnswer = answer;
            GuiTestClearShown();
            Enter(c.field, c.typed);
            std::vector<std::string> shown = MessagesShown();
            if (c.accepted) {
                EXPECT_TRUE(shown.empty());
            } else {
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown[0], c.field == 5042 ? kShareMessage : kBoardMessage);
            }
            EXPECT_EQ(c.field == 5042 ? CrossShare[2] : CrossBoardWidth[2], c.modelAfter);
            EXPECT_EQ(Field(c.field), c.fieldAfter);
        }
    }
}

// 6 boards of 100 mm and joints of 5 mm in a 625 mm element leave f7 = -5: refused, and the joint
// that caused it goes back to 0 in the field and in the model.
TEST_F(EditorTest, BoardsAndJointsWiderThanTheElementAreRefused) {
    for (int k = 0; k < 6; ++k) Enter(5051 + 10 * k, "100");
    for (int k = 0; k < 5; ++k) Enter(5111 + 10 * k, "5");
    ASSERT_TRUE(MessagesShown().empty());
    EXPECT_EQ(Field(5171), "0");
    Enter(5161, "5");
    std::vector<std::string> shown = MessagesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "!!! Achtung !!!|Summe der Brett- und Fugenbreiten ist größer als die Elementbreite.");
    EXPECT_EQ(Field(5161), "0");
    EXPECT_EQ(BoardWidths[11][1], 0);
    EXPECT_EQ(NetWidth[1], 600.0f);
}

// Boards of layer 1 at 0..100 and 200..300, of layer 2 at 70..130 and 250..350: overlaps of 30 and
// 50 mm give a contact width of 80 mm below layer 2.
TEST_F(EditorTest, ContactWidthFollowsFromTheBoardOverlaps) {
    Enter(5051, "100");
    Enter(5121, "100");
    Enter(5061, "100");
    Enter(5112, "70");
    Enter(5052, "60");
    Enter(5122, "120");
    Enter(5062, "100");
    EXPECT_TRUE(MessagesShown().empty());
    EXPECT_EQ(ContactWidthAbove[1], 80);
    EXPECT_EQ(Field(5202), "80");
    EXPECT_EQ(ContactWidth[2], 80);
}

TEST_F(EditorTest, LamellaFigureCountsWholeLamellasAndKnownTopPairs) {
    Enter(5031, "26,5");
    Enter(5032, "26.5");
    Enter(5033, "53");
    EXPECT_EQ(Field(5031), "26.5");
    EXPECT_EQ(LamellaFigure, 4);  // one group: 1 + 1 + 2
    EXPECT_EQ(Field(5401), "106.0");
    Enter(5032, "40");
    Enter(5033, "40");
    EXPECT_EQ(LamellaFigure, 80);
}

TEST_F(EditorTest, AbsorberAndDimensionLineLayers) {
    Choose(6002, 3);
    ASSERT_EQ(LayerCount, 4);
    Enter(7052, "24");
    EXPECT_EQ(Field(7052), "24");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(AbsorberLayerFlags[i], (i == 2 || i == 4) ? 1 : 0) << i;
    for (const char *bad : {"44", "02", "9", "12345"}) {
        Enter(7052, bad);
        EXPECT_EQ(Field(7052), "") << bad;
        EXPECT_EQ(AbsorberLayerFlags[2], 0) << bad;
    }
    Enter(7054, "2");
    Enter(7055, "2");
    EXPECT_EQ(Field(7054), "");
    EXPECT_EQ(Field(7055), "");
    Enter(7054, "1");
    Enter(7055, "4");
    EXPECT_EQ(DimensionLineLayers[0], 1);
    EXPECT_EQ(DimensionLineLayers[1], 4);
    Enter(7055, "5");
    EXPECT_EQ(Field(7055), "");
}

// Net widths only: a net width above the element width, a contact joint wider than the narrower
// layer, and an element narrower than a layer are each refused and put back.
TEST_F(EditorTest, NetAndContactWidthChecksInSimpleMode) {
    Click(6004);
    ASSERT_EQ(State(6004), 0);
    Enter(5181, "700");
    std::vector<std::string> shown = MessagesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "ACHTUNG !|Die Nettobreite der 1. Lage ist größer als die Elementbreite.");
    EXPECT_EQ(NetWidth[1], 625.0f);
    EXPECT_EQ(Field(5181), "625");
    Enter(5181, "600");
    Enter(5182, "500");
    GuiTestClearShown();
    Enter(5202, "550");
    shown = MessagesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "ACHTUNG !|Die Breite der 1. Kontaktfuge ist größer als die Nettobreite der 2. Lage.");
    EXPECT_EQ(ContactWidth[2], 500);
    EXPECT_EQ(Field(5202), "500");
    GuiTestClearShown();
    Enter(6007, "550");
    shown = MessagesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "ACHTUNG !|Die Elementbreite ist kleiner als die Nettobreite der 1. Lage.");
    EXPECT_EQ(SectionWidth, 600.0f);  // the widest layer
    EXPECT_EQ(Field(6007), "600");
}

TEST_F(EditorTest, AcousticBoardMakesLayerTwoACrossLayer) {
    Choose(6002, 3);
    ASSERT_EQ(LayerCount, 4);
    CrossShare[2] = 0;
    Choose(5021, 3);
    EXPECT_EQ(State(5012), 1);
    EXPECT_FALSE(GuiControlEnabled(SectionEditorWindow, 5012));
    EXPECT_EQ(CrossLayerFlag[2], 1);
    EXPECT_EQ(CrossShare[2], 100);
    EXPECT_EQ(State(8043), 0);
    EXPECT_EQ(FingerJointStates[0], 0);
    EXPECT_EQ(CrossLayerList.Count, 1);
    Choose(5021, 0);
    EXPECT_TRUE(GuiControlEnabled(SectionEditorWindow, 5012));
    EXPECT_TRUE(GuiControlEnabled(SectionEditorWindow, 8043));
}

TEST_F(EditorTest, MoreLayersKeepTheLowerLayersAndShowTheStoredOnes) {
    Enter(5031, "30");
    Choose(6002, 4);
    ASSERT_EQ(LayerCount, 5);
    EXPECT_EQ(Field(5031), "30.0");
    EXPECT_EQ(Field(5034), "26.5");
    EXPECT_EQ(Field(5035), "26.5");
    EXPECT_EQ(LayerThickness[1], 30.0f);
    // The top layer can never be a cross layer, whatever the arrays held.
    Click(5014);
    ASSERT_EQ(CrossLayerFlag[4], 1);
    Choose(6002, 3);
    EXPECT_EQ(CrossLayerFlag[4], 0);
    EXPECT_EQ(State(5014), 0);
}

// 17 + 20 + 26.5 mm with a top cross row of 20 mm is 83.5 mm, which rounds half to even to 84.
TEST_F(EditorTest, SectionHeightCountsTheTopCrossRow) {
    Enter(5051, "100");
    Click(5010);
    Enter(5110, "600");
    Enter(5030, "20");
    EXPECT_EQ(SectionHeight, 84.0f);
    EXPECT_EQ(Field(5401), "83.5");
}

// The drawing depends on the section alone: drawing another section in between changes nothing.
TEST_F(EditorTest, DrawingScaleNeverComesFromAnEarlierDrawing) {
    Enter(5051, "300");
    Enter(5052, "300");
    Enter(5053, "300");
    auto snapshot = [] {
        std::vector<uint32_t> px;
        int w = GuiImageWidth(SectionDrawingImage), h = GuiImageHeight(SectionDrawingImage);
        for (int y = 0; y < h; y += 2)
            for (int x = 0; x < w; x += 2) px.push_back(GuiImagePixel(SectionDrawingImage, x, y));
        return px;
    };
    std::vector<uint32_t> first = snapshot();
    Enter(5033, "200");
    EXPECT_NE(snapshot(), first);
    Enter(5033, "26.5");
    EXPECT_EQ(snapshot(), first);
}

TEST_F(EditorTest, EmptySectionDrawsWhiteAndKeepsTheHeight) {
    SectionHeight = 42.0f;
    for (int i = 1; i <= 3; ++i) Enter(5030 + i, "0");
    EXPECT_EQ(SectionHeight, 42.0f);
    int w = GuiImageWidth(SectionDrawingImage), h = GuiImageHeight(SectionDrawingImage);
    for (int y = 0; y < h; y += 7)
        for (int x = 0; x < w; x += 7) ASSERT_EQ(GuiImagePixel(SectionDrawingImage, x, y), GuiRgb(255, 255, 255));
}

// "Anwenden" checks everything again: a zero contact joint, or a value written into a field
// without its check, stops it with the editor open.
TEST_F(EditorTest, ApplyValidatesEverythingAgain) {
    Click(1234);
    std::vector<std::string> shown = MessagesShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "ACHTUNG !|Die Breite der 1. Kontaktfuge ist Null!");
    EXPECT_EQ(shown[1], "ACHTUNG !|Die Breite der 2. Kontaktfuge ist Null!");
    EXPECT_TRUE(GuiWindowExists(SectionEditorWindow));
    EXPECT_EQ(ElementSource, 1);

    Click(6004);
    Enter(5181, "600");
    Enter(5182, "600");
    Enter(5183, "600");
    Enter(5202, "500");
    Enter(5203, "500");
    GuiTestClearShown();
    GuiSetText(SectionEditorWindow, 5182, "900");  // no event: the check has not run
    Click(1234);
    shown = MessagesShown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], "ACHTUNG !|Die Nettobreite der 2. Lage ist größer als die Elementbreite.");
    EXPECT_TRUE(GuiWindowExists(SectionEditorWindow));
    EXPECT_EQ(NetWidth[2], 625.0f);
}

TEST_F(EditorTest, ApplyTakesAValidSectionOverAndCloses) {
    int applied = -1;
    static int *seen;
    seen = &applied;
    SectionEditorClosedHook = [](int a) { *seen = a; };
    Click(6004);
    Enter(5181, "600");
    Enter(5182, "600");
    Enter(5183, "600");
    Enter(5202, "500");
    Enter(5203, "500");
    Click(1234);
    EXPECT_TRUE(MessagesShown().empty());
    EXPECT_FALSE(GuiWindowExists(SectionEditorWindow));
    EXPECT_EQ(ElementSource, 2);
    EXPECT_EQ(applied, 1);
    EXPECT_GT(EffectiveBendingStiffness, 0.0f);
    EXPECT_EQ(GuiImageWidth(SectionDrawingImage), 976);
    SectionEditorClosedHook = nullptr;
}

// Entries far beyond any element (the fields take any number of digits) are refused or shown, but
// never overflow a conversion: the sanitizer build aborts on any such overflow.
TEST_F(EditorTest, HugeEntriesNeverOverflow) {
    for (int k = 0; k < 6; ++k) Enter(5051 + 10 * k, "2000000000");
    Enter(5031, "3e38");
    Enter(5032, "3e38");
    Enter(5033, "3e38");
    Click(5010);
    Enter(5030, "3e38");
    Click(6004);
    Enter(5181, "2000000000");
    EXPECT_FALSE(MessagesShown().empty());
    EXPECT_EQ(NetWidth[1], 625.0f);
}

// The canvas follows the scale of each opening: a small screen gives the same size every time.
TEST_F(EditorTest, SmallScreenCanvasIsTheSameAtEveryOpening) {
    Click(1111);
    ASSERT_FALSE(GuiWindowExists(SectionEditorWindow));
    EditorGuiScale = 0.576f;
    for (int opening = 0; opening < 2; ++opening) {
        OpenCrossSectionEditor();
        Pump();
        EXPECT_EQ(GuiImageWidth(SectionDrawingImage), 562);   // 976 x 0.576 = 562.18
        EXPECT_EQ(GuiImageHeight(SectionDrawingImage), 194);  // 336 x 0.576 = 193.54
        EXPECT_EQ(GuiWindowWidth(SectionEditorWindow), 576);
        Click(1111);
    }
    EXPECT_EQ(ElementSource, 1);
}

// A BSSH layer shows the BSSH grades in its material list; choosing "kein BSSH" gives the timber
// grades and the earlier choice back. A cross layer can never be the BSSH layer.
TEST_F(EditorTest, BsshLayerRenamesItsMaterialChoice) {
    ASSERT_TRUE(GuiControlEnabled(SectionEditorWindow, 5292));
    Choose(5022, 1);  // C30
    Click(5292);
    EXPECT_EQ(BsshFlag[2], 1);
    EXPECT_EQ(GuiGetItemText(SectionEditorWindow, 5022, 0), "BSSH 640");
    EXPECT_EQ(GuiGetItemText(SectionEditorWindow, 5022, 2), "BSSH 1320");
    EXPECT_EQ(Field(5022), "BSSH 1320");
    Click(5291);
    EXPECT_EQ(BsshFlag[2], 0);
    EXPECT_EQ(GuiGetItemText(SectionEditorWindow, 5022, 0), "C24");
    EXPECT_EQ(Field(5022), "C30");
    Click(5292);
    Click(5012);  // a cross layer takes the BSSH option away
    EXPECT_EQ(State(5292), 0);
    EXPECT_FALSE(GuiControlEnabled(SectionEditorWindow, 5292));
    EXPECT_EQ(State(5291), 1);
    EXPECT_EQ(BsshFlag[2], 0);
}

// Cross layers are never neighbours and never more than two: the boxes beside a cross layer are
// disabled, and with two only their own boxes stay usable.
TEST_F(EditorTest, CrossLayerBoxesKeepCrossLayersApart) {
    Choose(6002, 6);
    ASSERT_EQ(LayerCount, 7);
    Click(5013);
    EXPECT_FALSE(GuiControlEnabled(SectionEditorWindow, 5012));
    EXPECT_FALSE(GuiControlEnabled(SectionEditorWindow, 5014));
    EXPECT_TRUE(GuiControlEnabled(SectionEditorWindow, 5015));
    Click(5015);
    EXPECT_EQ(CrossLayerList.Count, 2);
    EXPECT_EQ(CrossLayerList.Layers[0], 3);
    EXPECT_EQ(CrossLayerList.Layers[1], 5);
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(GuiControlEnabled(SectionEditorWindow, 5010 + i), i == 3 || i == 5) << i;
    EXPECT_EQ(Field(5043), "100");
    EXPECT_EQ(Field(7043), "62");
    Click(5013);
    EXPECT_EQ(CrossLayerList.Count, 1);
    EXPECT_EQ(CrossLayerList.Layers[0], 5);
    EXPECT_TRUE(GuiControlEnabled(SectionEditorWindow, 5012));
    EXPECT_FALSE(GuiControlEnabled(SectionEditorWindow, 5014));
    EXPECT_EQ(Field(5043), "");
}

// The extra rows and the absorber and dimension-line fields belong to the grid: a new layer count
// builds them again below the new grid (y = n * 50 + 156), off and empty, and the height drops
// back to the layers alone: 17 + 20 + 3 x 26.5 = 116.5, half to even 116.
TEST_F(EditorTest, LayerCountChangeStartsTheExtraRowsAfresh) {
    Enter(5051, "100");
    Click(5010);
    Enter(5030, "20");
    Enter(5110, "600");
    Enter(7052, "2");
    ASSERT_EQ(SectionHeight, 84.0f);
    Choose(6002, 4);
    ASSERT_EQ(LayerCount, 5);
    EXPECT_EQ(State(5010), 0);
    EXPECT_EQ(Field(5030), "0");
    EXPECT_FALSE(GuiControlVisible(SectionEditorWindow, 5030));
    EXPECT_EQ(GuiControlY(SectionEditorWindow, 5010), 5 * 50 + 156);
    EXPECT_EQ(GuiControlY(SectionEditorWindow, 6010), 5 * 50 + 178);
    EXPECT_EQ(Field(7052), "");
    EXPECT_EQ(AbsorberLayerFlags[2], 0);
    EXPECT_EQ(Field(5401), "116.5");
    EXPECT_EQ(SectionHeight, 116.0f);
    // With net widths only the rebuilt rows stay out of use.
    Click(6004);
    Choose(6002, 2);
    EXPECT_FALSE(GuiControlEnabled(SectionEditorWindow, 5010));
    EXPECT_FALSE(GuiControlEnabled(SectionEditorWindow, 7052));
    Click(222);
    EXPECT_EQ(State(5010), 0);
    EXPECT_TRUE(GuiControlEnabled(SectionEditorWindow, 5010));
    EXPECT_FALSE(GuiControlVisible(SectionEditorWindow, 5030));
    EXPECT_EQ(Field(7052), "");
}

// Each check of the BSSH options falls back to "kein BSSH" as soon as one inner layer cannot carry
// BSSH: in five layers a 50 mm layer 3 (not below 40.1 mm) takes back a BSSH on layer 2 at the next
// thickness check, and layer 2 gets its timber grades again.
TEST_F(EditorTest, AnInnerLayerThatCannotCarryBsshResetsTheChoice) {
    Choose(6002, 4);
    ASSERT_EQ(LayerCount, 5);
    Enter(5033, "50");
    EXPECT_FALSE(GuiControlEnabled(SectionEditorWindow, 5293));
    EXPECT_TRUE(GuiControlEnabled(SectionEditorWindow, 5292));
    EXPECT_TRUE(GuiControlEnabled(SectionEditorWindow, 5294));
    Click(5292);
    ASSERT_EQ(BsshFlag[2], 1);
    Enter(5031, "18");
    EXPECT_EQ(State(5291), 1);
    EXPECT_EQ(State(5292), 0);
    EXPECT_EQ(BsshFlag[2], 0);
    EXPECT_EQ(GuiGetItemText(SectionEditorWindow, 5022, 0), "C24");
}

// The fill area is an entry of its own: 150 cm² of fill is 0.015 m², and editing the top cross
// row or the bottom acoustic row reads it again without resetting it.
TEST_F(EditorTest, EditingTheExtraRowsKeepsTheFillArea) {
    Choose(7004, 1);
    ASSERT_EQ(FillKind, 1);
    ASSERT_TRUE(GuiControlEnabled(SectionEditorWindow, 7007));
    Enter(7007, "150");
    EXPECT_EQ(Field(7007), "150.00");
    EXPECT_FLOAT_EQ(FillArea, 0.015f);
    Enter(5051, "100");
    Click(5010);
    Enter(5030, "20");
    Enter(5110, "600");
    Click(6010);
    Enter(6030, "5");
    EXPECT_EQ(Field(7007), "150.00");
    EXPECT_FLOAT_EQ(FillArea, 0.015f);
    EXPECT_EQ(FillKind, 1);
}
