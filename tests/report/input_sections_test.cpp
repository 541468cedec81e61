// The opening lines, the system picture with the resistances, the area loads and the point loads,
// each from a small fixture of the records they read.
#include "tests/report/report_fixture.h"

#include "section/section.h"

#include <algorithm>
#include <cstdio>

namespace {

// Feeds hand-set records to four drawing routines of the report and checks what the recorder
// holds: texts, fonts, places and the cursor left behind. Tests change a few records on top of
// SetUp, draw, and search the recorded texts. Before a second draw whose missing or counted texts
// matter, the recorder is cleared, or texts of the earlier draw would still be found. Where the
// end position matters ReportCursorY is set too, since the routines go on from it. Records hold
// mm, N and N mm; the page shows m or mm, kN and kNm.
class InputSections : public ReportTest {
protected:
    void SetUp() override {
        // The base fixture comes first, so that the values below override what it sets.
        ReportTest::SetUp();
        SetBeam(2, false, false);
        ReportControls.SeriesState = 1;
        ReportControls.SeriesText = "SARVO Velda Q3";
        ReportControls.ProfileCode = "A";
        ReportControls.WoodCode = "F";
        ReportControls.AdditionalLayerCode = "0";
        ReportControls.HeightText = "143";
        ReportControls.ServiceClassText = "1";
        ReportControls.FireClassText = "R-0";
        ReportControls.SoffitProfileText = "Glatt";
        ReportControls.SelfWeightAreaLoad = 0.71f;
        FillArea = 0.0f;
        // A letter that no support has: if it is still there after drawing, no support table wrote
        // its last letter.
        LastSupportLetter = "?";
    }
    // Rounds to two decimals as the page does, so expected cells can be computed from the records:
    // 61875 N / 1000 = 61.875 gives "61.88".
    static std::string Fixed2(float value) {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f", double(value));
        return text;
    }
};

// From a start at 3.0 cm the plain opening ends at 9.7. The DIN design basis and the acoustic
// soffit warning add 0.8 cm each, so both together give 11.3. The warning needs the soffit
// "Akustik", no additional layer and a series for which it applies: 1, 2 and 7 do, 3 does not.
TEST_F(InputSections, OpeningEndsAt9Point7CmPlusTheWarningAndTheDesignBasis) {
    struct Case { int din; int series; const char *soffit; int layer; bool warning; float cursor; };
    const Case cases[] = {
        {0, 1, "Glatt", 0, false, 9.7f},   {1, 1, "Glatt", 0, false, 10.5f},
        {1, 1, "Akustik", 0, true, 11.3f}, {1, 2, "Akustik", 0, true, 11.3f},
        {1, 7, "Akustik", 0, true, 11.3f}, {1, 3, "Akustik", 0, false, 10.5f},
        {1, 1, "Akustik", 2, false, 10.5f}, {0, 7, "Akustik", 0, true, 10.5f},
    };
    for (const Case &c : cases) {
        GuiTestClearDrawn();
        // The expected ends are absolute, so every case has to start from the same height.
        ReportCursorY = 3.0f;
        ReportControls.DinOption = c.din;
        ReportControls.EcOption = 0;
        ReportControls.SeriesState = c.series;
        ReportControls.SoffitProfileText = c.soffit;
        ReportControls.AdditionalLayerIndex = c.layer;
        DrawReportOpeningLines();
        EXPECT_NEAR(ReportCursorY, c.cursor, 1e-4f) << c.series << c.soffit << c.layer;
        EXPECT_EQ(Drawn(TextTable[666]), c.warning) << c.series << c.soffit << c.layer;
        EXPECT_EQ(Drawn("BERECHNUNG NACH DIN 1052:2008 UND ABZ NR. Z-0.0-000 FÜR R-0"), c.din == 1);
    }
}

// Three variants of one line: element and service class as a single text, element followed by a
// separate fire text, and the service class alone when the user's own section replaces the
// element.
TEST_F(InputSections, ElementLineNamesServiceClassOrFireClassOrOnlyTheOwnSection) {
    const std::string element = "SARVO Velda Q3 A F 0 - 143";
    DrawReportOpeningLines();
    EXPECT_EQ(FindText(element + "   " + "          Nutzungsklasse 1").X, ReportDeviceX(4.0f));

    GuiTestClearDrawn();
    ReportCursorY = 3.0f;
    ReportFireClass = 60;
    ReportControls.FireClassText = "R-60";
    // Brings up the soffit warning as well, whose font is checked below.
    ReportControls.SoffitProfileText = "Akustik";
    DrawReportOpeningLines();
    const GuiDrawn fire = FindText("DIE BERECHNUNG ERFOLGT NUR FÜR R-60");
    EXPECT_EQ(fire.Font, ReportFont60Underlined);
    // ReportTextWidth measures in the selected font, and drawing has left another one selected;
    // the element's width is needed in font 50.
    SelectReportFont(ReportFont50);
    EXPECT_NEAR(XCm(fire), 6.0f + ReportTextWidth(element), 0.05f);
    EXPECT_FALSE(Drawn(element + "   " + "          Nutzungsklasse 1"));
    // The warning takes the font the fire text left selected.
    EXPECT_EQ(FindText(TextTable[666]).Font, ReportFont60Underlined);

    GuiTestClearDrawn();
    ReportFireClass = 0;
    // The service class must now stand as a text of its own, without the element in front; an
    // exact match on the whole text shows that.
    ReportControls.CrossSectionMode = 1;
    DrawReportOpeningLines();
    EXPECT_TRUE(Drawn("          Nutzungsklasse 1"));
    EXPECT_FALSE(Drawn(element));
}

// All seven fields are present here, and each column steps with k, so a row that read its
// neighbour's record would miss its expected text.
TEST_F(InputSections, FieldTablePrintsWhatTheCalculationHoldsForPresentFieldsOnly) {
    SetBeam(5, true, true);
    const float lengths[7] = {1250, 4250, 3000, 3000, 3000, 3000, 800};
    for (int k = 0; k < 7; ++k) {
        FieldLengths[k] = lengths[k];
        FieldMomentResistancePos[k] = 31234567.0f + 1000000.0f * k;
        FieldMomentResistanceNeg[k] = -45500000.0f - 250000.0f * k;
        FieldShearResistance[k] = 61875.0f + 10.0f * k;
        FieldStiffness[k] = 2.5e12f + 1e10f * k;
    }
    for (int j = 0; j < 6; ++j) SupportResistances[j] = {20000000 + j, -30000000 - j, 50000 + j};
    DrawSystemAndResistances();
    // The 4250 mm of span 1, printed in metres.
    EXPECT_TRUE(Drawn("4.25"));
    EXPECT_TRUE(Drawn("-45.50"));
    for (int k = 0; k < 7; ++k) {
        EXPECT_TRUE(Drawn(Fixed2(FieldMomentResistancePos[k] / 1e6f))) << k;
        EXPECT_TRUE(Drawn(Fixed2(FieldMomentResistanceNeg[k] / 1e6f))) << k;
        EXPECT_TRUE(Drawn(Fixed2(FieldShearResistance[k] / 1e3f))) << k;
        // Stiffness goes from N mm² to kN m², a factor of 1e9: 2.5e12 prints as 2500.00, and each
        // further field adds 10.00.
        EXPECT_TRUE(Drawn(Fixed2(FieldStiffness[k] / 1e9f))) << k;
    }
    EXPECT_TRUE(Drawn("Kragarm li."));
    EXPECT_TRUE(Drawn("Kragarm re."));
    // Five spans have six supports, and each letter may appear as a text only once.
    for (const char *letter : {"a", "b", "c", "d", "e", "f"}) EXPECT_EQ(CountText(letter), 1) << letter;
    EXPECT_EQ(LastSupportLetter, "f");
    EXPECT_EQ(CountText("Rk"), 6);  // three heads in each table
    // The exponent of kNm² sits 0.1 cm above its head line, in the index font.
    const GuiDrawn head = FindText("EI       [kNm  ]");
    // The exponent is a text of its own, drawn into the gap that the head leaves before its
    // bracket.
    const GuiDrawn square = FindText("2");
    EXPECT_EQ(square.Font, ReportFont80);
    EXPECT_NEAR(YCm(square), YCm(head) - 0.1f, 0.02f);
}

// A single span without cantilevers has no support table, so LastSupportLetter is left untouched.
// One cantilever is enough to bring the table, and the last letter is then that of support number
// spans + 1: "b" for one span, "d" for three.
TEST_F(InputSections, OneSpanWithoutCantileversHasNoSupportTableAndKeepsTheLastLetter) {
    SetBeam(1, false, false);
    for (int k = 0; k < 7; ++k) {
        FieldStiffness[k] = kPlaceholderStiffness;
        FieldMomentResistancePos[k] = kPlaceholderMomentPos;
        FieldMomentResistanceNeg[k] = kPlaceholderMomentNeg;
        FieldShearResistance[k] = kPlaceholderShear;
    }
    // Only field 1 exists, so only it gets real values; the other six keep the placeholders that
    // must not be printed.
    FieldStiffness[1] = 2e12f;
    FieldMomentResistancePos[1] = 1e7f;
    FieldMomentResistanceNeg[1] = -1e7f;
    FieldShearResistance[1] = 5e4f;
    DrawSystemAndResistances();
    EXPECT_FALSE(Drawn(TextTable[675]));
    EXPECT_EQ(LastSupportLetter, "?");
    EXPECT_FALSE(Drawn("Kragarm li."));
    // One row number, hence one row: absent fields leave no numbered line.
    EXPECT_EQ(CountText("1"), 1);
    // The placeholders of absent fields never reach the page.
    EXPECT_FALSE(Drawn("100.00"));
    EXPECT_FALSE(Drawn("1000.00"));

    GuiTestClearDrawn();
    SetBeam(1, false, true);
    DrawSystemAndResistances();
    EXPECT_TRUE(Drawn(TextTable[675]));
    EXPECT_EQ(LastSupportLetter, "b");
    SetBeam(3, false, true);
    DrawSystemAndResistances();
    EXPECT_EQ(LastSupportLetter, "d");
}

// The field table narrows its heads in the cold design, while the support table keeps the wide
// ones in both situations. Both tables can hold the same text, so the heads are looked up line by
// line, at the height of each table's first label.
TEST_F(InputSections, SupportTableHeadsKeepTheFireSpacingWhileTheirIndicesFollowTheClass) {
    struct Case { int fireClass; const char *fieldHead; const char *index; };
    const Case cases[] = {{0, "+M    [kNm]", "Rk"}, {60, "+M      [kNm]", "fi,Rk"}};
    for (const Case &c : cases) {
        GuiTestClearDrawn();
        ReportCursorY = 3.0f;
        ReportFireClass = c.fireClass;
        SetBeam(2, false, false);
        DrawSystemAndResistances();
        const GuiDrawn support = FindText(TextTable[675]);
        // Stops the test if the label was not drawn; its height would otherwise select a
        // meaningless line.
        ASSERT_EQ(support.Kind, GUI_DRAWN_TEXT) << c.fireClass;
        const GuiDrawn field = FindText(TextTable[670]);
        const std::vector<std::string> fieldLine = TextsAt(YCm(field));
        const std::vector<std::string> supportLine = TextsAt(YCm(support));
        auto has = [](const std::vector<std::string> &line, const std::string &text) {
            return std::find(line.begin(), line.end(), text) != line.end();
        };
        EXPECT_TRUE(has(fieldLine, c.fieldHead)) << c.fireClass;
        EXPECT_TRUE(has(supportLine, "+M      [kNm]")) << c.fireClass;
        EXPECT_TRUE(has(supportLine, "-M      [kNm]")) << c.fireClass;
        EXPECT_TRUE(has(supportLine, "V      [kN]")) << c.fireClass;
        EXPECT_EQ(CountText(c.index), 6) << c.fireClass;  // three per table, by the design situation
    }
}

// Under EN the fire design prints a two-line finger joint note; with the EN option off neither
// that note nor text 677 may appear.
TEST_F(InputSections, FireHeadsAndTheFingerJointNoteOfEachCode) {
    ReportFireClass = 30;
    ReportControls.DinOption = 0;
    ReportControls.EcOption = 1;
    // Has to precede the drawing and the TextTable lookups, since both take the texts of the
    // current language.
    UseLanguage(2);
    DrawSystemAndResistances();
    EXPECT_TRUE(Drawn("+M      [kNm]"));
    EXPECT_EQ(CountText("fi,Rk"), 6);
    EXPECT_TRUE(Drawn("ef,ser"));
    const GuiDrawn first = FindText(TextTable[679]);
    const GuiDrawn second = FindText(TextTable[680]);
    ASSERT_EQ(first.Kind, GUI_DRAWN_TEXT);
    EXPECT_EQ(first.Font, ReportFont40);
    EXPECT_NEAR(YCm(second) - YCm(first), 0.4f, 0.02f);
    // The second line is indented by 0.8 of the width of text 676, measured in font 50 although
    // the note itself is in font 40.
    EXPECT_NEAR(XCm(second) - XCm(first), 0.8f * ReportTextWidthIn(TextTable[676], ReportFont50), 0.05f);
    EXPECT_TRUE(Drawn("Système et charges:"));
    GuiTestClearDrawn();
    ReportControls.EcOption = 0;
    DrawSystemAndResistances();
    EXPECT_FALSE(Drawn(TextTable[679]));
    EXPECT_FALSE(Drawn(TextTable[677]));
}

TEST_F(InputSections, AreaLoadsShowWhatIsPresentInItsOwnColumns) {
    SetBeam(3, false, true);
    FillArea = 0.012f;
    ReportControls.FillCheckState = 1;
    // Prints as a whole number: 1400.4 becomes 1400.
    FillDensity = 1400.4f;
    FillLineLoad = 0.1f;
    // Divided by the 0.625 m element width this is 1.00 kN/m², the figure counted below.
    SnowLineLoad = 0.625f;
    SnowDurationClass = 2;
    SnowPsi0 = 0.5f;
    SnowPsi2 = 0.0f;
    ReportControls.SnowCheckState = 1;
    ReportControls.AltitudeText = "1000";
    DrawAreaLoads();
    EXPECT_TRUE(Drawn("(Rohdichte = 1400 kg/m³)"));
    {
        // The fill line's indices come after all its texts, so no white cell is drawn over them.
        const std::vector<GuiDrawn> &drawn = GuiTestDrawn();
        // A missing subscript or square stays at -1 and fails the comparison below, because the
        // density text is already known to be drawn.
        int density = -1, subscript = -1, square = -1;
        const int line = FindText(TextTable[686]).Y;
        for (int i = 0; i < int(drawn.size()); ++i) {
            if (drawn[i].Kind != GUI_DRAWN_TEXT) continue;
            if (drawn[i].Text == "(Rohdichte = 1400 kg/m³)") density = i;
            if (drawn[i].Text == TextTable[687]) subscript = i;
            // Other cells hold a "2" as well, so only one within 0.3 cm of the fill line's height
            // counts.
            if (drawn[i].Text == "2" && std::abs(drawn[i].Y - line) < ReportDeviceY(0.3f)) square = i;
        }
        EXPECT_GT(subscript, density);
        EXPECT_GT(square, density);
    }
    EXPECT_TRUE(Drawn("ANMERKUNG: KLED der Schneelast für HüNN = 1000 m  (=< 1000 m)"));
    EXPECT_EQ(CountText("1.00"), 4);  // s in rows 1, 2, 3 and the right cantilever
    EXPECT_EQ(CountText("kurz"), 4);
    EXPECT_FALSE(Drawn("für die Verkehrslast"));
    // "Kombinationsbeiwerte:" stands on the snow factor line.
    EXPECT_EQ(FindText("Kombinationsbeiwerte:").Y, FindText("für die Schneelast").Y);
    EXPECT_TRUE(Drawn("= 0.50 / "));
    EXPECT_EQ(FindText("y ").Font, ReportFont90);
    EXPECT_EQ(GuiSymbolText("y"), "ψ");

    GuiTestClearDrawn();
    // One metre above the limit, 1000 itself still belonging to the lower range. The duration
    // class is set by hand next to it, because the section prints the class from its record.
    ReportControls.AltitudeText = "1001";
    SnowDurationClass = 3;
    DrawAreaLoads();
    EXPECT_TRUE(Drawn("ANMERKUNG: KLED der Schneelast für HüNN = 1001 m  (> 1000 m)"));
    EXPECT_TRUE(Drawn("mittel"));
}

// Options left on without a load behind them must not bring combination factors or notes, and the
// empty fill area is reported in words. The section takes 6.5 lines of 0.4 cm, so the cursor goes
// from 10.0 to 12.6.
TEST_F(InputSections, WithoutAnyLoadOnlySelfWeightAndFillLinesArePrinted) {
    ReportControls.PartitionOptions[1] = 1;
    ReportControls.SnowCheckState = 1;
    ReportCursorY = 10.0f;
    DrawAreaLoads();
    EXPECT_TRUE(Drawn("keine Schüttung/Dämmung möglich"));
    EXPECT_FALSE(Drawn("Kombinationsbeiwerte:"));
    EXPECT_FALSE(Drawn(TextTable[694]));
    EXPECT_FALSE(Drawn(TextTable[707] + " m  (=< 1000 m)"));
    EXPECT_NEAR(ReportCursorY, 10.0f + (1 + 2 + 1.5f + 2) * 0.4f, 1e-4f);
}

// The note depends on the allowance that acts, not on the chosen option; a note with 0.00 would
// betray the latter.
TEST_F(InputSections, PartitionNoteOnlyForALoadThatActsAndItsRowsKeepTheDurationClass) {
    ReportControls.LiveLoadDurationText = "mittel";
    ReportControls.PartitionOptions[1] = 1;
    // Free imposed-load mode with the option left set: no allowance acts, no note.
    ExtraDeadLineLoads[1] = 0.5f;
    DrawAreaLoads();
    EXPECT_FALSE(Drawn(TextTable[701] + "0.00" + TextTable[702]));
    // A partition allowance alone: a note and its duration class in every span row.
    GuiTestClearDrawn();
    EffectivePartitionLineLoad = 0.5f;  // 0.80 kN/m² on 62.5 cm
    DrawAreaLoads();
    EXPECT_TRUE(Drawn(TextTable[701] + "0.80" + TextTable[702]));
    EXPECT_EQ(CountText("mittel"), 2);
    // CountText compares whole texts, so the 0.80 inside the note is not counted.
    EXPECT_EQ(CountText("0.80"), 3);  // q of spans 1 and 2, g of span 1
}

// The cursor must come back unchanged and the recorder stay empty: without loads there is no
// title, and no room is taken.
TEST_F(InputSections, PointLoadsAreLeftOutEntirelyWithoutAnyLoad) {
    ReportCursorY = 21.9f;
    DrawPointLoads();
    EXPECT_TRUE(GuiTestDrawn().empty());
    EXPECT_EQ(ReportCursorY, 21.9f);
}

// Positions print in whole millimetres with halves going to the even neighbour: 250.5 gives 250
// and 251.5 gives 252. Rounding halves up would turn the first into 251.
TEST_F(InputSections, PointLoadRowsPositionsHalfToEvenAndTheWidthNote) {
    SetBeam(3, false, true);
    PointLoadsG[2] = 2500.0f;
    PointLoadPositionsG[2] = 250.5f;
    PointLoadsQ[6] = 1000.0f;
    PointLoadPositionsQ[6] = 251.5f;
    PointLoadsG[4] = 7000.0f;  // on a span that does not exist
    ReportControls.LiveLoadDurationText = "kurz";
    ReportCursorY = 5.0f;
    DrawPointLoads();
    EXPECT_TRUE(Drawn("2.50"));
    EXPECT_TRUE(Drawn("250"));
    EXPECT_TRUE(Drawn("252"));
    EXPECT_FALSE(Drawn("7.00"));
    // Only the right cantilever carries a live point load, so the duration class stands in one
    // row.
    EXPECT_EQ(CountText("kurz"), 1);
    EXPECT_TRUE(Drawn(TextTable[716] + "625 mm."));
    // Title 2, head 2, three spans 1 each, the right cantilever 2, the note 1 + 2.
    EXPECT_NEAR(ReportCursorY, 5.0f + (2 + 2 + 3 + 2 + 3) * 0.4f, 1e-4f);
    // The note starts nine lines below the start, at 8.6 cm; its three lines end at 9.8.
    EXPECT_EQ(FindText(TextTable[716] + "625 mm.").Y, ReportDeviceY(5.0f + (2 + 2 + 3 + 2) * 0.4f));
}

// The section opens as soon as any field record holds a load, even one the beam does not have. The
// rows still follow the existing spans, so both are listed and the 3.00 is not.
TEST_F(InputSections, PointLoadsOnAbsentFieldsStillOpenTheSection) {
    SetBeam(2, false, false);
    PointLoadsQ[5] = 3000.0f;
    DrawPointLoads();
    EXPECT_TRUE(Drawn("Einzellasten:"));
    EXPECT_FALSE(Drawn("3.00"));
    EXPECT_TRUE(Drawn("1"));
    EXPECT_TRUE(Drawn("2"));
}

}  // namespace

namespace {

// Only DIN derives the duration class of snow from the altitude: under EN the user chose it, the
// altitude is no input, and a note naming it would contradict the table above it.
TEST_F(InputSections, TheSnowDurationNoteOfTheAltitudeIsPrintedOnlyUnderDin) {
    // Altitudes on both sides of 1000 m under each code, so that both wordings of the note are
    // covered.
    const struct { int din, ec; const char *altitude; bool note; } cases[] = {
        {1, 0, "400", true}, {1, 0, "1200", true}, {0, 1, "400", false}, {0, 1, "1200", false}};
    for (const auto &c : cases) {
        SetBeam(1, false, false);
        SnowLineLoad = 0.625f;
        SnowDurationClass = 2;
        ReportControls.SnowCheckState = 1;
        ReportControls.AltitudeText = c.altitude;
        ReportControls.DinOption = c.din;
        ReportControls.EcOption = c.ec;
        for (int language : {1, 2, 3}) {
            // Comes before drawing and comparing, so the expected texts are in the same language
            // as the drawn ones.
            UseLanguage(language);
            GuiTestClearDrawn();
            ReportCursorY = 3.0f;
            DrawAreaLoads();
            int notes = 0;
            // The note's text goes on with the altitude, so only its beginning is compared;
            // counting both wordings also catches a wrong one or a doubled note.
            for (const GuiDrawn &d : GuiTestDrawn())
                if (d.Kind == GUI_DRAWN_TEXT && (d.Text.rfind(TextTable[707], 0) == 0 || d.Text.rfind(TextTable[708], 0) == 0))
                    ++notes;
            EXPECT_EQ(notes, c.note ? 1 : 0) << c.altitude << " DIN " << c.din << " language " << language;
            // The class is 2 in every case, so its text must be the same at 400 and 1200 m, with
            // or without the note.
            EXPECT_TRUE(Drawn(TextTable[5])) << "the duration class of snow stays in its column";
        }
    }
}

}  // namespace
