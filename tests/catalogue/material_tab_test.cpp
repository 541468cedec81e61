// The element choice of the Material tab on the real main window, driven through the handlers:
// the dependent lists per series and additional layer, the completeness checks, the banner, and
// catalogue records read through the loader's entries into the cross-section model.
#include "material_tab_fixture.h"

#include "program/conventions.h"
#include "catalogue/catalogue.h"
#include "input/input.h"
#include "section/section.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The accessors read the controls of the main window anew on each call, so a test compares what
// the user would see with the globals the handlers filled.
class MaterialTabTest : public MaterialTabShellTest {
protected:
    static int State(int control) { return GuiGetState(MainWindow, control); }
    static std::string Text(int control) { return GuiGetText(MainWindow, control); }
    // Copies the items in list order. Comparing the result with an expected vector therefore
    // checks order and number as well as the texts; a list without items gives an empty vector.
    static std::vector<std::string> Items(int control) {
        std::vector<std::string> items;
        for (int k = 0; k < GuiCountItems(MainWindow, control); ++k) items.push_back(GuiGetItemText(MainWindow, control, k));
        return items;
    }
    // Returns copies of the message boxes recorded so far, without those titled with text 1116.
    // The record goes on growing until GuiTestClearShown, so a test clears it just before the step
    // whose messages it wants to count.
    static std::vector<GuiShown> Messages() {
        std::vector<GuiShown> out;
        for (const GuiShown &s : GuiTestShown())
            if (s.Kind == GUI_SHOWN_MESSAGE && s.Title != TextTable[1116]) out.push_back(s);  // not the fire-class notice
        return out;
    }
};

// One step at the window: the control and the position chosen in its list. Steps must run in the
// given order, because a choice can rebuild other lists and the same position then means another
// item.
struct Choice {
    int control;
    int item;
};

// ---------------------------------------------------------------------------------------------
// Lists
// ---------------------------------------------------------------------------------------------

TEST_F(MaterialTabTest, HeightListKeepsPositionAcrossSeriesAndHeightAcrossAdditionalLayers) {
    // The selected text, its position, the top item and the item count are checked together, since
    // a list rebuilt wrongly can still agree in one or two of them.
    struct Case {
        const char *what;
        std::vector<Choice> choices;
        std::string selected;
        int index;
        std::string first;
        int count;
    };
    // Two rules are traced here. A new series keeps the position: 222 is item 3 of Velda Q4, and
    // Tiska Q3 shows its item 3, 196. A new additional layer keeps the height: 435 BV is item 14
    // of 15, and when Z2 takes 116 off the top it is item 13 of 14. With "Akustik" chosen the
    // layer list has one more item, so there {13, 2} is Z1p and {13, 3} is Z2.
    const Case cases[] = {
        {"Velda Q3 with Z2 starts at 169", {{9, 1}, {13, 2}}, "169", 0, "169", 6},
        {"Velda Q3 302 then Sonvara Q klassik: index beyond the list takes the last", {{9, 1}, {10, 6}, {9, 3}}, "143", 2, "90", 3},
        {"Velda Q4 222 then Tiska Q3: the position carries over", {{9, 2}, {10, 3}, {9, 7}}, "196", 3, "116", 15},
        {"Tiska Q3 435 BV then Z2: 116 removed, same height", {{9, 7}, {10, 14}, {13, 2}}, "435 BV", 13, "143", 14},
        {"and back to none: 116 inserted, same height", {{9, 7}, {10, 14}, {13, 2}, {13, 0}}, "435 BV", 14, "116", 15},
        {"Tiska Q4 90 then Z1: 90 removed, 116 selected", {{9, 8}, {10, 0}, {13, 1}}, "116", 0, "116", 8},
        {"Morna Q3 Akustik Z2 then Z1p: 143 back on top", {{9, 6}, {12, 3}, {13, 3}, {10, 3}, {13, 2}}, "249", 4, "143", 14},
        {"Velda Q3 Akustik Z2 then Z1p", {{9, 1}, {12, 3}, {13, 3}, {10, 3}, {13, 2}}, "249", 4, "143", 7},
        {"Velda Q4 Akustik Z2 then Z1p", {{9, 2}, {12, 3}, {13, 3}, {10, 3}, {13, 2}}, "249", 4, "143", 7},
        {"Morna Q: the four low heights", {{9, 5}, {10, 3}}, "143", 3, "70", 4},
    };
    for (const Case &c : cases) {
        // Going back to no series first keeps the list positions of one case from carrying over
        // into the next, which is the very effect being measured.
        Choose(9, 0);
        for (const Choice &step : c.choices) Choose(step.control, step.item);
        EXPECT_EQ(Text(10), c.selected) << c.what;
        EXPECT_EQ(State(10), c.index) << c.what;
        EXPECT_EQ(GuiGetItemText(MainWindow, 10, 0), c.first) << c.what;
        EXPECT_EQ(GuiCountItems(MainWindow, 10), c.count) << c.what;
        // The program holds the position in a global of its own. It has to follow when another
        // control rebuilds the list, not only when the height itself is chosen.
        EXPECT_EQ(ElementHeightIndex, State(10)) << c.what;
    }
}

// Control 12 offers soffit kinds for series 1 and 7 and profile codes for series 3 and 4. The
// position survives a change within one kind and falls to 0 between the kinds: item 2 stays from
// series 4 to 3, then is dropped at series 1.
TEST_F(MaterialTabTest, ProfileListFollowsTheKindOfSeries) {
    Choose(9, 1);
    Choose(12, 3);  // "Akustik"
    Choose(9, 4);   // acoustic codes: the old position means nothing there
    EXPECT_EQ(Items(12), (std::vector<std::string>{TextTable[496], "625-95-30", "625-105-20", "625-126-30", "625-136-20"}));
    EXPECT_EQ(State(12), 0);
    Choose(12, 2);
    Choose(9, 3);  // same kind: the code stays
    EXPECT_EQ(State(12), 2);
    Choose(9, 1);
    EXPECT_EQ(Items(12), (std::vector<std::string>{"Bitte auswählen", "geschlossen", "reflektierend", "Akustik"}));
    EXPECT_EQ(State(12), 0);
    Choose(12, 2);
    Choose(9, 7);  // standard to standard keeps the soffit
    EXPECT_EQ(State(12), 2);
}

TEST_F(MaterialTabTest, ElementTypeIsForcedToBWhileASeriesIsChosen) {
    Choose(9, 1);
    EXPECT_EQ(Text(8), "B");
    // Item 0, the empty type, is tried as well: even clearing the field must bring "B" back as
    // long as a series is chosen.
    for (int type : {1, 3, 0}) {
        Choose(8, type);
        EXPECT_EQ(Text(8), "B") << type;
    }
    // Dropping the series releases the type again, and the height list shrinks to a single
    // placeholder item.
    Choose(9, 0);
    EXPECT_EQ(State(8), 0);
    EXPECT_EQ(Text(8), "");
    EXPECT_EQ(Items(10), std::vector<std::string>{TextTable[466]});
}

TEST_F(MaterialTabTest, SeriesChangeStartsWithoutAdditionalLayer) {
    Choose(9, 1);
    Choose(13, 2);  // "zwei Zusatzlagen (Z2)"
    EXPECT_EQ(ElementCodes.AdditionalLayerCode, "Z2");
    // 169 on top proves that Z2 really changed the height list, so 143 on top with seven items
    // further down shows that the list was rebuilt without the layer.
    EXPECT_EQ(GuiGetItemText(MainWindow, 10, 0), "169");
    Choose(9, 2);
    EXPECT_EQ(State(13), 0);
    EXPECT_EQ(AdditionalLayerIndex, 0);
    EXPECT_EQ(ElementCodes.AdditionalLayerText, TextTable[277]);
    EXPECT_EQ(ElementCodes.AdditionalLayerCode, "") << "the sketch label must not keep the layer of the series before";
    EXPECT_EQ(GuiGetItemText(MainWindow, 10, 0), "143");
    EXPECT_EQ(GuiCountItems(MainWindow, 10), 7);
}

TEST_F(MaterialTabTest, SeriesWithoutAdditionalLayersDisableTheirList) {
    for (int series : {3, 5}) {
        // A layer is chosen under series 1 first, so that there is something to clear when a
        // series without additional layers follows.
        Choose(9, 1);
        Choose(13, 1);
        Choose(9, series);
        EXPECT_FALSE(GuiControlEnabled(MainWindow, 13)) << series;
        EXPECT_EQ(State(13), 0) << series;
        EXPECT_EQ(ElementCodes.AdditionalLayerCode, "") << series;
        // Series 6 has additional layers, so its choice must enable the list again; the disabling
        // may not outlast the series that caused it.
        Choose(9, 6);
        EXPECT_TRUE(GuiControlEnabled(MainWindow, 13)) << series;
    }
}

// ---------------------------------------------------------------------------------------------
// Completeness checks
// ---------------------------------------------------------------------------------------------

TEST_F(MaterialTabTest, EachIncompleteChoiceHasItsMessageAndSendsTheUserBack) {
    struct Case {
        const char *what;
        std::vector<Choice> choices;
        int titleLine;  // 0: complete
    };
    const Case cases[] = {
        {"nothing chosen", {}, 896},
        {"series only", {{9, 1}}, 898},
        {"series and wood", {{9, 1}, {11, 1}}, 900},
        {"Sonvara Q klassik without profile code: no record, so not complete", {{9, 3}, {11, 1}}, 900},
        {"Sonvara Q3 klassik without profile code", {{9, 4}, {11, 2}}, 900},
        {"Sonvara Q klassik with a code", {{9, 3}, {11, 1}, {12, 2}}, 0},
        {"Velda Q3 closed soffit", {{9, 1}, {11, 1}, {12, 1}}, 0},
    };
    for (const Case &c : cases) {
        Choose(9, 0);
        for (const Choice &step : c.choices) Choose(step.control, step.item);
        // Cleared after the choices, so that only what the two completeness checks show is
        // counted.
        GuiTestClearShown();
        // The panel is moved away from 0 beforehand. Only so can the test tell being sent back to
        // 0 from being left alone at 2.
        GuiSetState(MainWindow, InputPanel, 2);
        // The flag for the tab and the flag for the element are both read after the two calls. An
        // incomplete choice must still give exactly one message, so the calls may not both report
        // it.
        CheckMaterialTabComplete();
        IsMaterialTabComplete();
        const int expected = c.titleLine == 0 ? 1 : 0;
        EXPECT_EQ(MaterialTabCompleteFlag, expected) << c.what;
        EXPECT_EQ(ElementSelectedFlag, expected) << c.what;
        if (c.titleLine == 0) {
            EXPECT_TRUE(Messages().empty()) << c.what;
            EXPECT_EQ(State(InputPanel), 2) << c.what;
        } else {
            // A fatal check, because the lines below read the first message and would reach past
            // the end of an empty vector.
            ASSERT_EQ(Messages().size(), 1u) << c.what;
            EXPECT_EQ(Messages()[0].Title, TextTable[c.titleLine]) << c.what;
            EXPECT_EQ(Messages()[0].Title, "Eingabe nicht vollständig!");
            EXPECT_EQ(Messages()[0].Text, TextTable[c.titleLine + 1]) << c.what;
            EXPECT_EQ(State(InputPanel), 0) << c.what;
        }
        // A complete case leaves the panel at 2, so it is set back before the next case makes its
        // choices.
        GuiSetState(MainWindow, InputPanel, 0);
    }
}

// With ElementSource 1 the check asks for the user's own section and refuses; with 2 it passes,
// although this test makes no choice of series, wood or profile.
TEST_F(MaterialTabTest, OwnSectionModeNeedsAnAppliedSection) {
    ElementSource = 1;
    CheckMaterialTabComplete();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Title, "Eingabe ist nicht vollständig");
    EXPECT_EQ(Messages()[0].Text, "Bitte erstellen Sie zuerst Ihren eigenen Querschnitt");
    EXPECT_EQ(MaterialTabCompleteFlag, 0);
    IsMaterialTabComplete();
    EXPECT_EQ(ElementSelectedFlag, 0);
    ElementSource = 2;
    // The message of the refused check is still recorded here and would otherwise spoil the
    // expectation of no messages at the end.
    GuiTestClearShown();
    CheckMaterialTabComplete();
    IsMaterialTabComplete();
    EXPECT_EQ(MaterialTabCompleteFlag, 1);
    EXPECT_EQ(ElementSelectedFlag, 1);
    EXPECT_TRUE(Messages().empty());
}

// ---------------------------------------------------------------------------------------------
// Loading records
// ---------------------------------------------------------------------------------------------

// Every model array against the record as stored in copy B.
void ExpectModelHoldsRecord(int recordNumber) {
    // The expected values are read straight from the store, past the loader and its entries, so a
    // value lost or rounded on the way through the entries shows as a difference.
    CatalogueRecordPosition position = CatalogueR0CopyStart('B');
    position.Offset = CatalogueR0RecordOffset(recordNumber);
    CrossSectionFile f{};
    // A fatal check in a helper leaves only the helper. The calling test goes on with its next
    // line, so the caller can't rely on the model having been compared after a failure here.
    ASSERT_TRUE(ReadCatalogueRecord(position, f));
    const int n = f.LayerCount;
    ASSERT_EQ(LayerCount, n);
    EXPECT_EQ(SectionWidth, f.ElementWidth);
    // The model counts layers from 1 and the record from 0, so layer i is compared with Layers[i -
    // 1]. The layer count was checked fatally above, which keeps the loop within both.
    for (int i = 1; i <= n; ++i) {
        const CrossSectionFileLayer &l = f.Layers[i - 1];
        EXPECT_EQ(CrossLayerFlag[i], l.CrossFlag) << "layer " << i;
        EXPECT_EQ(MaterialIndex[i], l.MaterialIndex) << "layer " << i;
        EXPECT_EQ(LayerThickness[i], l.Thickness) << "layer " << i;
        EXPECT_EQ(CrossShare[i], l.CrossShare) << "layer " << i;
        // The board widths of the model are indexed by width first and layer second, the other way
        // round from the record.
        for (int j = 0; j < 13; ++j) EXPECT_EQ(BoardWidths[j][i], l.Widths[j]) << "layer " << i << " width " << j;
        EXPECT_EQ(NetWidth[i], float(l.NetWidth)) << "layer " << i;
        EXPECT_EQ(LayerReserved[i], l.Reserved) << "layer " << i;
        EXPECT_EQ(ContactWidth[i], l.ContactWidth) << "layer " << i;
        EXPECT_EQ(ContactWidthAbove[i], l.ContactWidthAbove) << "layer " << i;
        // Only inner layers are compared: for five layers these are 2 to 4, for a single layer
        // none. Slots 0 and 9 of the model's array serve the bottom and the top extra row and are
        // checked with those rows.
        if (i >= 2 && i <= n - 1) {
            EXPECT_EQ(CrossBoardWidth[i], f.CrossBoardWidth[i - 1]) << "layer " << i;
        }
    }
    EXPECT_EQ(AdditionalSelfWeight, f.AdditionalSelfWeight);
    // A bottom layer of material 3 has no finger joint in the model, whatever the record says;
    // otherwise the stored state is taken.
    EXPECT_EQ(FingerJointStates[0], f.Layers[0].MaterialIndex == 3 ? 0 : f.FingerJointBottom);
    EXPECT_EQ(FingerJointStates[1], f.FingerJointTop);
    EXPECT_EQ(FillKind, f.FillKind);
    // The fill area is shown, and taken, with two decimals.
    EXPECT_EQ(FillArea, TextToFloat(FloatToText(f.FillArea, 2)) / 10000.0f);
    EXPECT_EQ(ExtraRowValues.TopOn, f.TopRowOn);
    EXPECT_EQ(ExtraRowValues.BottomOn, f.BottomRowOn);
    // The values of an extra row are compared only when the record has the row on. For a row that
    // is off, the check says nothing about what the model holds.
    if (f.TopRowOn) {
        EXPECT_EQ(ExtraRowValues.TopThickness, f.TopRowD);
        EXPECT_EQ(ExtraRowValues.TopJoint, f.TopRowF);
        EXPECT_EQ(ExtraRowValues.TopBoardWidth, f.TopRowB);
        EXPECT_EQ(ExtraRowValues.TopShare, f.TopRowShare);
        EXPECT_EQ(CrossBoardWidth[9], f.TopRowBoardWidth);
    }
    if (f.BottomRowOn) {
        EXPECT_EQ(ExtraRowValues.BottomLowerThickness, f.BottomRowDu);
        EXPECT_EQ(ExtraRowValues.BottomUpperThickness, f.BottomRowDo);
        EXPECT_EQ(ExtraRowValues.BottomJoint, f.BottomRowF);
        EXPECT_EQ(ExtraRowValues.BottomBoardWidth, f.BottomRowB);
        EXPECT_EQ(ExtraRowValues.BottomShare, f.BottomRowShare);
        EXPECT_EQ(ExtraRowValues.BottomSlots, f.BottomRowSlots);
        EXPECT_EQ(CrossBoardWidth[0], f.BottomRowBoardWidth);
    }
    // These values don't come from the record. They are the fixed starting values expected after a
    // load, so input left by an earlier section would show here.
    EXPECT_EQ(ReferenceForces[0], 100.0f);
    EXPECT_EQ(ReferenceForces[1], 100.0f);
    EXPECT_EQ(SectionSpanInput, 0.0f);
    EXPECT_EQ(StrengthFactors[0], 1.0f);
    EXPECT_EQ(StrengthFactors[1], 1.0f);
    EXPECT_EQ(MaterialDivisor, 1.0f);
}

// Mass per metre worked out from the stored layers: timber of 5 kN/m³ (kg/m per mm² = 0.5/981),
// cross layers by their share, the slotted bottom board of the acoustic row by 0.747.
float HandMass(const CrossSectionFile &f) {
    // 5 kN/m³ divided by 9.81 is 509.68 kg/m³, or 0.00050968 kg/m for each mm² of cross-section. A
    // layer of 24.5 x 502 mm has 12299 mm² and so weighs 6.27 kg/m.
    const double perMm2 = 0.5 / 981.0;
    double m = f.AdditionalSelfWeight;
    for (int i = 0; i < f.LayerCount; ++i) {
        const CrossSectionFileLayer &l = f.Layers[i];
        // The record keeps the full width of a material 3 board, so the slots are taken off here:
        // 625 mm counts as 466.875 mm.
        double net = l.MaterialIndex == 3 ? l.NetWidth * 0.747 : l.NetWidth;
        double layer = l.Thickness * net * perMm2;
        // The share is a percentage: 100 leaves the layer whole, 50 halves it. Dividing by 100.0
        // keeps the fraction even for a whole-number share.
        if (l.CrossFlag) layer *= l.CrossShare / 100.0;
        m += layer;
    }
    if (f.TopRowOn) m += f.TopRowD * f.TopRowB * f.TopRowShare / 100.0 * perMm2;
    // The row has two parts: a lower board, reduced only when slotted, and an upper part counted
    // by its share. For Morna Q 70 Akustik FI that is 0.747 x 19 x 625 + 26.5 x 625 x 0.5 = 17152
    // mm², or 8.74 kg/m.
    if (f.BottomRowOn) {
        m += (f.BottomRowSlots ? 0.747 : 1.0) * f.BottomRowDu * f.BottomRowB * perMm2;
        m += f.BottomRowDo * f.BottomRowB * f.BottomRowShare / 100.0 * perMm2;
    }
    // The sum is built in double and rounded to float once at the end, so callers compare it with
    // a small tolerance and not for equality.
    return float(m);
}

// Reads one record of copy B by its number, counted from 1. The check inside can't be a fatal one,
// because those need a function without a return value; after a failed read the test is marked
// failed and goes on with whatever the file structure then holds.
CrossSectionFile RecordB(int recordNumber) {
    CatalogueRecordPosition position = CatalogueR0CopyStart('B');
    position.Offset = CatalogueR0RecordOffset(recordNumber);
    CrossSectionFile f{};
    EXPECT_TRUE(ReadCatalogueRecord(position, f));
    return f;
}

TEST_F(MaterialTabTest, ThreeCatalogueRecordsReachTheModelAsStored) {
    struct Case {
        int record;
        std::vector<Choice> choices;
        const char *designation;
        float height;
    };
    // The first two cases leave the height list alone and so get the top height of their lists,
    // 143 and 70. The third picks item 2, which is 196.
    const Case cases[] = {
        {479, {{9, 1}, {11, 1}, {12, 1}, {13, 1}}, "Velda Q3 Z1 143 GE FI", 143.0f},
        {129, {{9, 5}, {11, 1}, {12, 3}}, "Morna Q 70 Akustik FI", 70.0f},
        {6, {{9, 4}, {11, 1}, {12, 1}, {10, 2}}, "Sonvara Q3 Kl 196 FI", 196.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.designation);
        Choose(9, 0);
        // Cleared before the choices, so that a message at any step on the way, while the choice
        // is still incomplete, fails the case too.
        GuiTestClearShown();
        for (const Choice &step : c.choices) Choose(step.control, step.item);
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(ElementDesignation, c.designation);
        ExpectModelHoldsRecord(c.record);
        // The designated height is the section's, extra rows with their half millimetres included.
        EXPECT_EQ(SectionHeight, c.height);
        // The element width is held in centimetres, a tenth of the 625 mm of the section.
        EXPECT_EQ(ElementWidth, 62.5f);
        const CrossSectionFile f = RecordB(c.record);
        // The hand sum adds its terms in another order and precision, hence the tolerance. The
        // line load below repeats one float formula and is expected to match exactly.
        EXPECT_NEAR(SectionMassPerMetre, HandMass(f), 1e-3f);
        EXPECT_EQ(SelfWeightLineLoad, SectionMassPerMetre * 9.81f / 1000.0f);
        // Dividing by 62.5 cm and multiplying by 100 turns the load per metre of element into a
        // load per square metre. With 17.16 kg/m the line load is 0.1683 kN/m and the area load
        // 0.2694 kN/m².
        EXPECT_NEAR(SelfWeightAreaLoad, SelfWeightLineLoad / 62.5f * 100.0f, 1e-6f);
        // Only the sign is checked here: the load has to run the section calculation as well, not
        // just fill the layers.
        EXPECT_GT(EffectiveBendingStiffness, 0.0f);
        EXPECT_GT(SectionMomentResistances[0], 0.0f);
        EXPECT_EQ(SectionInputError, 0);
        // After the load no loader window may remain, the main window must accept input and the
        // section editor must be the current editor again; the next load and the editor start from
        // this state.
        EXPECT_FALSE(GuiWindowExists(SectionLoaderWindow));
        EXPECT_TRUE(GuiWindowEnabled(MainWindow));
        EXPECT_EQ(CurrentEditorWindow, SectionEditorWindow);
        EXPECT_EQ(MaterialTabPicture, SectionPictureHandle);
        EXPECT_EQ(FireDesignAvailableFlag, 1);
    }
}

TEST_F(MaterialTabTest, RecordValuesAsTheCatalogueDescribesThem) {
    // Here the expected values are written out instead of read from the store. A fault in reading
    // the record would hit both sides of ExpectModelHoldsRecord alike and shows only against such
    // literals.
    for (const Choice &step : std::vector<Choice>{{9, 1}, {11, 1}, {12, 1}, {13, 1}}) Choose(step.control, step.item);
    ASSERT_EQ(ElementDesignation, "Velda Q3 Z1 143 GE FI");
    EXPECT_EQ(LayerCount, 5);
    // Slot 0 is a filler, so that the indices match the model, whose layers start at 1.
    const float thickness[6] = {0, 19.0f, 20.0f, 26.5f, 26.5f, 26.5f};
    const int net[6] = {0, 625, 625, 617, 215, 275};
    // From layer 2 on, the contact width in this record is the smaller net width of the layer and
    // the one below it: layer 4 has min(617, 215) = 215 and layer 5 has min(215, 275) = 215.
    const int contact[6] = {0, 0, 625, 617, 215, 215};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(LayerThickness[i], thickness[i]) << i;
        EXPECT_EQ(NetWidth[i], float(net[i])) << i;
        EXPECT_EQ(ContactWidth[i], contact[i]) << i;
    }
    EXPECT_EQ(CrossLayerFlag[2], 1);
    EXPECT_EQ(CrossShare[2], 100);
    // The two boards of layer 3 add up to its net width: 299 + 318 = 617 mm.
    EXPECT_EQ(BoardWidths[0][3], 299);
    EXPECT_EQ(BoardWidths[1][3], 318);
    EXPECT_EQ(MaterialIndex[3], 2);
    EXPECT_EQ(CrossBoardWidth[2], 115);
    EXPECT_EQ(ExtraRowValues.TopThickness, 24.5f) << "the top row's thickness keeps its half millimetre";
    EXPECT_EQ(ExtraRowValues.TopShare, 50.0f);
    EXPECT_EQ(FillKind, 1);
    // Written as the same float division the loader makes, so that the two can be compared
    // exactly.
    EXPECT_EQ(FillArea, 267.16f / 10000.0f);
    EXPECT_EQ(FingerJointStates[0], 1);

    // Morna Q 70 Akustik FI: one layer and the bottom acoustic row with do = 26.5 mm.
    Choose(9, 0);
    for (const Choice &step : std::vector<Choice>{{9, 5}, {11, 1}, {12, 3}}) Choose(step.control, step.item);
    // The element before had five layers and a fill. Both must be replaced, so a single layer and
    // fill kind 0 also show that nothing of it was left behind.
    EXPECT_EQ(LayerCount, 1);
    EXPECT_EQ(NetWidth[1], 502.0f);
    EXPECT_EQ(ExtraRowValues.BottomLowerThickness, 19.0f);
    EXPECT_EQ(ExtraRowValues.BottomUpperThickness, 26.5f);
    EXPECT_EQ(AdditionalSelfWeight, 2.15f);
    EXPECT_EQ(FillKind, 0);
}

// What the loader's entries hold when the record is taken over: the editor's procedures have checked
// and completed the record there, and no window was made for it.
namespace {

// Each flag starts with the opposite of what the test expects, and the texts start empty. If the
// hook never runs, the checks fail instead of passing on defaults.
struct LoaderEntriesSeen {
    bool LoaderWindow = true;
    bool OnEntries = false;
    std::string Layers, ThirdThickness, SecondShare, TopRowThickness, TotalHeight;
    bool SecondShareEnabled = false, TopRowShown = false, FirstCrossBoxShown = true;
};
LoaderEntriesSeen g_loaderSeen;

// Strips spaces only, at both ends, because entry texts may be padded. A text that is empty or all
// spaces gives an empty string; once a first character is found, a last one exists too.
std::string Trimmed(const std::string &text) {
    const size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
}

// Runs as the hook at the end of a load and copies what it sees, because CurrentEditorEntries no
// longer points to the loader's entries once the load is over. Layer fields are addressed as base
// plus layer number: + 3 is layer 3.
void SeeLoaderEntries() {
    const EditorEntriesRecord &e = CatalogueLoaderEntries;
    g_loaderSeen.LoaderWindow = GuiWindowExists(SectionLoaderWindow);
    g_loaderSeen.OnEntries = CurrentEditorEntries == &CatalogueLoaderEntries;
    g_loaderSeen.Layers = EntryTextOf(e, LayerNumberChoice);
    g_loaderSeen.ThirdThickness = Trimmed(EntryTextOf(e, LayerThicknessField + 3));
    g_loaderSeen.SecondShare = Trimmed(EntryTextOf(e, CrossShareField + 2));
    g_loaderSeen.SecondShareEnabled = EntryEnabled(e, CrossShareField + 2);
    g_loaderSeen.TopRowThickness = Trimmed(EntryTextOf(e, TopRowThicknessField));
    g_loaderSeen.TopRowShown = EntryShown(e, TopRowThicknessField);
    g_loaderSeen.TotalHeight = Trimmed(EntryTextOf(e, TotalHeightLabel));
    g_loaderSeen.FirstCrossBoxShown = EntryShown(e, CrossLayerCheck + 1);
}

} // namespace

TEST_F(MaterialTabTest, TheLoaderChecksTheRecordInItsEntriesWithoutAWindow) {
    g_loaderSeen = LoaderEntriesSeen{};
    // The hook must be in place before the choices. Three of them already make a complete element,
    // so it runs for the record without a layer as well; the load after the Z1 step overwrites
    // those values and is the one checked.
    CatalogueLoadFinishedHook = SeeLoaderEntries;
    for (const Choice &step : std::vector<Choice>{{9, 1}, {11, 1}, {12, 1}, {13, 1}}) Choose(step.control, step.item);
    // Taken off before the first fatal check, since leaving the test early would otherwise keep
    // the hook set for later loads.
    CatalogueLoadFinishedHook = nullptr;
    ASSERT_EQ(ElementDesignation, "Velda Q3 Z1 143 GE FI");
    EXPECT_FALSE(g_loaderSeen.LoaderWindow);
    EXPECT_TRUE(g_loaderSeen.OnEntries);
    EXPECT_EQ(CurrentEditorEntries, nullptr) << "after the load the procedures address the editor window again";
    EXPECT_EQ(g_loaderSeen.Layers, "5");
    EXPECT_EQ(g_loaderSeen.ThirdThickness, "26.5");
    // The cross layer's share field was shown and enabled by the cross-layer list, the top row's
    // fields by the row mode, and the outer layer's cross box stays hidden.
    EXPECT_EQ(g_loaderSeen.SecondShare, "100");
    EXPECT_TRUE(g_loaderSeen.SecondShareEnabled);
    EXPECT_EQ(g_loaderSeen.TopRowThickness, "24.5");
    EXPECT_TRUE(g_loaderSeen.TopRowShown);
    EXPECT_FALSE(g_loaderSeen.FirstCrossBoxShown);
    // The loader reads the thicknesses before the rows behind the marker are shown: the five layers.
    EXPECT_EQ(g_loaderSeen.TotalHeight, "118.5") << "19 + 20 + 3 x 26.5 mm";
}

TEST_F(MaterialTabTest, WaitingPictureAndFillCheckboxOfTheLoadedElement) {
    for (const Choice &step : std::vector<Choice>{{9, 4}, {11, 1}, {12, 1}, {10, 2}}) Choose(step.control, step.item);
    ASSERT_EQ(ElementDesignation, "Sonvara Q3 Kl 196 FI");
    EXPECT_EQ(GuiImagePixel(920, 5, 5), GuiRgb(210, 210, 200)) << "the waiting picture of a complete choice";
    // Insulation: the fill box is labelled for it and enabled, unticked as the user left it.
    EXPECT_EQ(Text(22), TextTable[653]);
    EXPECT_EQ(GuiControlWidth(MainWindow, 22), 95);
    EXPECT_TRUE(GuiControlEnabled(MainWindow, 22));
    EXPECT_EQ(State(22), 0);
    EXPECT_FALSE(GuiControlEnabled(MainWindow, 55));
    EXPECT_TRUE(GuiControlEnabled(MainWindow, 124));

    // A section without fill: box off and disabled, density emptied; the user's fill flag stays.
    FillPresentFlag = 1;
    GuiSetText(MainWindow, 55, "600");
    FillKind = 0;
    UpdateFillCheckbox();
    EXPECT_EQ(State(22), 0);
    EXPECT_FALSE(GuiControlEnabled(MainWindow, 22));
    EXPECT_EQ(Text(55), "");
    EXPECT_FALSE(GuiControlEnabled(MainWindow, 210));
    EXPECT_EQ(FillPresentFlag, 1);
    // The flag was kept at 1, so a section with fill brings the tick back by itself. Fill kind 1
    // also has another label and a narrower box than the insulation above.
    FillKind = 1;
    UpdateFillCheckbox();
    EXPECT_EQ(Text(22), TextTable[652]);
    EXPECT_EQ(GuiControlWidth(MainWindow, 22), 92);
    EXPECT_EQ(State(22), 1);
}

TEST_F(MaterialTabTest, WhileAProjectIsReadTheChoiceIsNotRemembered) {
    for (const Choice &step : std::vector<Choice>{{9, 1}, {11, 1}, {12, 1}}) Choose(step.control, step.item);
    // A copy of the texts, so that the comparisons further down are with the state before the
    // project was read.
    const ElementChoiceTexts remembered = LastElementTexts;
    // The wood is set directly and the load is called by hand, so that LoadingState is already in
    // force when the load runs.
    GuiSetState(MainWindow, 11, 2);
    LoadingState = 1;  // the reader before the element is restored: its own waiting picture
    // With the image freed first, a pixel of the right colour can only come from a picture drawn
    // by this load.
    GuiFreeImage(921);
    // Cleared before each load called by hand, so that the flag left from the previous record
    // can't pass for a new find.
    CatalogueRecordSelectedFlag = 0;
    LoadCatalogueElement();
    EXPECT_EQ(GuiImagePixel(921, 5, 5), GuiRgb(210, 210, 200));
    EXPECT_EQ(ElementDesignation, "Velda Q3 143 GE WT");
    // The loaded element is already the one in the other wood, while the remembered text still
    // names the first: loading and remembering are separate steps.
    EXPECT_EQ(LastElementTexts.Wood, remembered.Wood);
    LoadingState = 2;  // element restored: no picture at all
    GuiFreeImage(920);
    GuiFreeImage(921);
    CatalogueRecordSelectedFlag = 0;
    LoadCatalogueElement();
    EXPECT_FALSE(GuiImageExists(920));
    EXPECT_FALSE(GuiImageExists(921));
    EXPECT_EQ(LastElementTexts.Wood, remembered.Wood);
    // The same load in the normal state is the counter-check: now the wood is remembered and the
    // usual waiting picture is drawn again.
    LoadingState = 0;
    CatalogueRecordSelectedFlag = 0;
    LoadCatalogueElement();
    EXPECT_EQ(LastElementTexts.Wood, Text(11));
    EXPECT_EQ(GuiImagePixel(920, 5, 5), GuiRgb(210, 210, 200));
}

TEST_F(MaterialTabTest, NoSeriesClearsThePointLoadsAndTheWidthComesBackFromTheSection) {
    for (const Choice &step : std::vector<Choice>{{9, 1}, {11, 1}, {12, 1}}) Choose(step.control, step.item);
    ASSERT_EQ(ElementDesignation, "Velda Q3 143 GE FI");
    // Texts are put into the fields so that their clearing can be seen.
    for (int c : {70, 80, 97}) GuiSetText(MainWindow, c, "3");
    // Dropping the series doesn't remove the section from the model. The mass kept here shows
    // below that width and self-weight are worked out from that old section.
    const float mass = SectionMassPerMetre;
    GuiTestClearShown();
    Choose(9, 0);
    EXPECT_TRUE(Messages().empty());
    for (int c : {70, 80, 97}) EXPECT_EQ(Text(c), "") << c;
    EXPECT_EQ(FillKind, 0);
    EXPECT_EQ(FillArea, 0.0f);
    EXPECT_EQ(ElementWidth, 62.5f) << "the series handler computes it again from the section in the model";
    EXPECT_EQ(SelfWeightLineLoad, mass * 9.81f / 1000.0f);
}

TEST_F(MaterialTabTest, ChoiceWithoutRecordIsReportedAndTheSeriesStartsAgain) {
    for (const Choice &step : std::vector<Choice>{{9, 5}, {11, 2}, {12, 3}}) Choose(step.control, step.item);
    ASSERT_EQ(GuiCountItems(MainWindow, 13), 4);  // "Akustik" brought the Z1p item
    GuiTestClearShown();
    Choose(10, 3);  // Morna Q 143 Akustik WT exists
    EXPECT_TRUE(Messages().empty());
    // Element type A is not offered for lookup with a series, but an empty type runs no tree at all.
    GuiTestClearShown();
    // The empty type is set directly, because choosing it through the handler would put "B" back
    // at once while a series is chosen.
    GuiSetState(MainWindow, 8, 0);
    CatalogueRecordSelectedFlag = 0;
    LoadCatalogueElement();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Title, "Tarvolin QDM");
    EXPECT_EQ(Messages()[0].Text, TextTable[650]);
    // After the report the choice is reset: no series, no additional layer, and the layer list
    // back to its three usual items.
    EXPECT_EQ(State(9), 0);
    EXPECT_EQ(State(13), 0);
    EXPECT_EQ(GuiCountItems(MainWindow, 13), 3) << "the Z1p item goes with the reset";
}

TEST_F(MaterialTabTest, AdditionalLayerTextsOfTheCurrentLanguageSelectTheirClass) {
    // The language is switched before the choices are made, so the lists hold the French texts and
    // the lookup has to recognise the layer by them.
    LanguageIndex = 2;
    ApplyLanguage();
    Pump();
    GuiTestClearShown();
    for (const Choice &step : std::vector<Choice>{{9, 1}, {11, 1}, {12, 1}, {13, 1}}) Choose(step.control, step.item);
    EXPECT_EQ(Text(13), "une couche add. (CA1)");
    // The designation keeps the catalogue's own Z1 while the code for display is CA1. The same
    // record, 479, must be found as with the German texts.
    EXPECT_EQ(ElementDesignation, "Velda Q3 Z1 143 GE FI");
    EXPECT_EQ(ElementCodes.AdditionalLayerCode, "CA1");
    EXPECT_TRUE(Messages().empty());
    ExpectModelHoldsRecord(479);
}

// ---------------------------------------------------------------------------------------------
// Fire classes and the banner
// ---------------------------------------------------------------------------------------------

TEST_F(MaterialTabTest, FireClassWithoutItsCatalogueMarksTheElementUnavailable) {
    for (const Choice &step : std::vector<Choice>{{9, 1}, {11, 1}, {12, 1}}) Choose(step.control, step.item);
    // The height is kept to show that the section loaded before stays in the model when the fire
    // class has no record for the choice.
    const float height = SectionHeight;
    // Both boxes are ticked beforehand, so that the checks below can tell unticking from a box
    // that was never on.
    GuiSetState(MainWindow, 16, 1);
    GuiSetState(MainWindow, 24, 1);
    GuiTestClearShown();
    Choose(15, 2);  // "R-60": the closed element without additional layer has no design there
    EXPECT_TRUE(Messages().empty()) << "the banner tells, no message";
    EXPECT_EQ(FireDesignAvailableFlag, 0);
    EXPECT_EQ(SectionHeight, height);
    EXPECT_EQ(ElementBannerLines[1], TextTable[1121]);
    EXPECT_EQ(ElementBannerLines[2], TextTable[1122]);
    EXPECT_EQ(MaterialTabPicture, NoFireDesignPicture);
    EXPECT_FALSE(GuiControlEnabled(MainWindow, 248));
    EXPECT_FALSE(GuiControlEnabled(MainWindow, 16));
    EXPECT_FALSE(GuiControlEnabled(MainWindow, 24));
    EXPECT_EQ(State(16), 0);
    EXPECT_EQ(State(24), 0);
    // An element without a design in the chosen fire class counts as incomplete, although series,
    // wood and profile are all chosen. It gets the same title line as a missing series.
    CheckMaterialTabComplete();
    EXPECT_EQ(MaterialTabCompleteFlag, 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Title, TextTable[896]);
    // Going back to class 0 must undo the marking with no new choice of element: the box is
    // enabled and the section picture shown again.
    Choose(15, 0);
    EXPECT_EQ(FireDesignAvailableFlag, 1);
    EXPECT_TRUE(GuiControlEnabled(MainWindow, 16));
    EXPECT_EQ(MaterialTabPicture, SectionPictureHandle);
}

TEST_F(MaterialTabTest, BannerNamesTheSeriesItsUseAndTheFireNoteOfTheClosedSoffit) {
    struct Case {
        const char *what;
        std::vector<Choice> choices;
        bool din;
        int usageLine;
        bool fireNote;
    };
    // The first case has the fire note. The next three each lack one of its conditions: the second
    // has the other standard, the third another soffit, the fourth a height of 116, below 143.
    const Case cases[] = {
        {"Velda Q3 143 closed, DIN", {{9, 1}, {11, 1}, {12, 1}}, true, 971, true},
        {"the same under EC", {{9, 1}, {11, 1}, {12, 1}}, false, 971, false},
        {"reflecting soffit", {{9, 1}, {11, 1}, {12, 2}}, true, 971, false},
        {"Tiska Q3 116 closed, below 143", {{9, 7}, {11, 1}, {12, 1}}, true, 977, false},
        {"Sonvara Q3 klassik", {{9, 4}, {11, 2}, {12, 3}}, true, 974, false},
    };
    for (const Case &c : cases) {
        Choose(9, 0);
        // The two standards are set as a pair and before the choices, because the banner is made
        // up while the choices are handled.
        GuiSetState(MainWindow, 317, c.din ? 1 : 0);
        GuiSetState(MainWindow, 318, c.din ? 0 : 1);
        for (const Choice &step : c.choices) Choose(step.control, step.item);
        EXPECT_EQ(ElementBannerLines[0], Text(9) + ":") << c.what;
        EXPECT_EQ(ElementBannerLines[1], TextTable[c.usageLine]) << c.what;
        // Without the note the third line must be empty, so that a note from the case before can't
        // stay on the banner.
        EXPECT_EQ(ElementBannerLines[2], c.fireNote ? TextTable[980] : "") << c.what;
        EXPECT_EQ(MaterialTabPicture, SectionPictureHandle) << c.what;
        EXPECT_EQ(GuiImagePixel(ElementBannerImage, 2, 2), GuiRgb(255, 255, 255)) << c.what;
    }
    Choose(9, 0);
    EXPECT_EQ(MaterialTabPicture, StartPicture);
    // Sonvara Q klassik with a wood but no code: the language banner and the blank picture.
    Choose(9, 3);
    Choose(11, 1);
    EXPECT_EQ(MaterialTabPicture, StartPicture);
}

// ---------------------------------------------------------------------------------------------
// Refused records
// ---------------------------------------------------------------------------------------------

std::vector<unsigned char> BadRecord;

// Stands in for a fire-class catalogue that holds the refused record.
void SelectBadRecord(const CatalogueKey &) {
    // Sets the same globals a successful lookup leaves behind, so the loader goes on to read the
    // record and the refusal happens there, not in the search.
    FireDesignAvailableFlag = 1;
    // The position points into the vector's own memory. BadRecord must therefore be fully written
    // before this runs and stay unchanged for as long as the record may be read.
    SelectedCatalogueRecord = {BadRecord.data(), BadRecord.size(), 0};
    // A name no catalogue element has, so that the test can see whether the former designation was
    // put back.
    ElementDesignation = "refused";
    CatalogueRecordSelectedFlag = 1;
}

TEST_F(MaterialTabTest, RefusedRecordLeavesThePreviousSectionAndTheProgramUsable) {
    // Each case spoils a single field of a good record and names the title of the message
    // expected, which differs with the place where the record is refused.
    struct Case {
        const char *what;
        void (*spoil)(CrossSectionFile &);
        const char *title;  // the one message the user gets
    };
    const Case cases[] = {
        {"zero contact width", [](CrossSectionFile &f) { f.Layers[2].ContactWidth = 0; }, "ACHTUNG !"},
        {"finger-jointed bottom layer of 5 mm, refused by the section routines",
         [](CrossSectionFile &f) { f.Layers[0].Thickness = 5.0f; }, "Tarvolin QDM"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Record 479 is also the element loaded as the good section below, so the two differ in
        // the spoiled field alone.
        CrossSectionFile bad = RecordB(479);
        c.spoil(bad);
        BadRecord.clear();
        ASSERT_TRUE(WriteCrossSectionRecord(bad, BadRecord));
        FireClassSelections[0][1] = SelectBadRecord;

        // Class 0 comes first, so that the good element is loaded by the normal lookup before the
        // refused record is handed over.
        Choose(15, 0);
        Choose(9, 0);
        for (const Choice &step : std::vector<Choice>{{9, 1}, {11, 1}, {12, 1}, {13, 1}}) Choose(step.control, step.item);
        ASSERT_EQ(ElementDesignation, "Velda Q3 Z1 143 GE FI");
        // Results of the good section, taken before the refusal. They are compared exactly
        // afterwards: a section put back must give the same numbers, not nearly the same.
        const float stiffness = EffectiveBendingStiffness, mass = SectionMassPerMetre;
        const float third = LayerThickness[3];
        std::vector<uint32_t> picture;
        // Samples every 7th row and every 13th column, 48 x 76 = 3648 points: enough to notice a
        // redrawn section without comparing each pixel.
        for (int y = 0; y < 336; y += 7)
            for (int x = 0; x < 976; x += 13) picture.push_back(GuiImagePixel(SectionPictureHandle, x, y));
        // Cleared between the good load and the refused one, so that the single message counted
        // below belongs to the refusal.
        GuiTestClearShown();
        Choose(15, 1);  // "R-30": the stand-in tree hands over the refused record
        // Exactly one message: whichever step refuses the record, the steps after it may not
        // report it again.
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].Title, c.title);
        EXPECT_FALSE(GuiWindowExists(SectionLoaderWindow));
        EXPECT_TRUE(GuiWindowEnabled(MainWindow));
        // The error mark has to be taken back along with the section, or it would still stand when
        // the next record is loaded.
        EXPECT_EQ(SectionInputError, 0);
        EXPECT_EQ(CurrentEditorWindow, SectionEditorWindow);
        EXPECT_EQ(ElementDesignation, "Velda Q3 Z1 143 GE FI");
        // The whole model is compared with the good record, since the refused one may already have
        // been written over part of it before the refusal.
        ExpectModelHoldsRecord(479);
        EXPECT_EQ(LayerThickness[3], third);
        EXPECT_EQ(EffectiveBendingStiffness, stiffness);
        EXPECT_EQ(SectionMassPerMetre, mass);
        EXPECT_EQ(SectionHeight, 143.0f);
        // Sampled in the same order as before, so the vectors can be compared element by element.
        std::vector<uint32_t> after;
        for (int y = 0; y < 336; y += 7)
            for (int x = 0; x < 976; x += 13) after.push_back(GuiImagePixel(SectionPictureHandle, x, y));
        EXPECT_TRUE(after == picture) << "the section picture is the one of the section in force";
        EXPECT_FALSE(GuiImageExists(922));
        EXPECT_EQ(State(9), 0) << "the shown choice no longer matches the section";

        // The next load works as ever.
        Choose(15, 0);
        // A different element is loaded with the normal lookup, to show that the refusal left
        // nothing behind that blocks or alters a later load.
        GuiTestClearShown();
        for (const Choice &step : std::vector<Choice>{{9, 5}, {11, 1}, {12, 3}}) Choose(step.control, step.item);
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(ElementDesignation, "Morna Q 70 Akustik FI");
        ExpectModelHoldsRecord(129);
    }
}

} // namespace
