// Design forces, verification, deflections, reactions and the vibration and fire notes, each from
// a small fixture of the results they read.
#include "tests/report/report_fixture.h"

#include <algorithm>

namespace {

// Fixture of a two-span beam with simple round results; a test changes the values it is about,
// calls a drawing routine and reads the recorded texts back. Rows are found by their label and
// then by device y, so these checks do not depend on the order of drawing within a row.
class ResultSections : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        SetBeam(2, false, false);
        MomentExtremes = MomentExtremeRecord{};
        ShearExtremes = ShearExtremeRecord{};
        // Gives 0.6, 0.7, 0.8, 0.9 and 1.0. Combination numbers in the extremes count from 1, so
        // combination 3 reads entry 2, that is 0.8.
        for (int c = 0; c < 5; ++c) CombinationKmod[c] = 0.6f + 0.1f * c;
        PartialFactorRecord.GammaM = 1.3f;
        for (int k = 0; k < 7; ++k) {
            // A moment of 13000000 against this resistance gives a utilisation of 0.50.
            FieldMomentResistancePos[k] = 26000000.0f;
            FieldMomentResistanceNeg[k] = -26000000.0f;
            FieldShearResistance[k] = 52000.0f;
        }
        for (float &r : UtilisationRatios) r = 0.5f;
        FieldDeflections = FieldDeflectionRecord{};
        DeflectionCheckResults = DeflectionCheckRecord{};
        FailedDeflectionCount = 0;
        DeformationFactor = 0.6f;
        VibrationResults = VibrationResultRecord{};
        LastSupportLetter = "c";
    }
    // The texts drawn on the row whose label was drawn at that device y.
    static std::vector<std::string> RowOf(const std::string &label, int occurrence = 0) {
        // The design force tables repeat their row labels, so the occurrence, counted from 0,
        // picks the table: 0 the positive moment, 1 the negative one, 2 the shear force.
        int seen = 0;
        for (const GuiDrawn &d : GuiTestDrawn())
            if (d.Kind == GUI_DRAWN_TEXT && d.Text == label && seen++ == occurrence) {
                std::vector<std::string> row;
                // The y values are compared exactly, and the label itself is part of the row, so
                // it counts in the row's size.
                for (const GuiDrawn &e : GuiTestDrawn())
                    if (e.Kind == GUI_DRAWN_TEXT && e.Y == d.Y) row.push_back(e.Text);
                return row;
            }
        // A missing label gives an empty row, on which a check that a text is absent passes; a
        // test that checks only for absence must first make sure that the row exists.
        return {};
    }
    // Compares whole texts, so g does not match g+q.
    static bool Has(const std::vector<std::string> &row, const std::string &text) {
        for (const std::string &t : row)
            if (t == text) return true;
        return false;
    }
};

TEST_F(ResultSections, DesignValuesAreTheStoredOnesTurnedBackWithGammaAndKmod) {
    CombinationKmod[2] = 0.8f;
    // 13000000 N mm · 0.8 / 1.3 = 8000000 N mm, printed as 8.00 kNm.
    MomentExtremes.FieldMax[1] = 13000000.0f;
    MomentExtremes.FieldMaxCombination[1] = 3;
    DrawDesignForces();
    const std::vector<std::string> row = RowOf("1");
    EXPECT_TRUE(Has(row, "8.00"));
    EXPECT_TRUE(Has(row, "g+q"));
    EXPECT_TRUE(Has(row, "0.80"));
    EXPECT_TRUE(Has(row, "a, b"));
    // One span without negative moment: an empty value, no combination name, factor 0.00.
    const std::vector<std::string> negative = RowOf("1", 1);
    EXPECT_TRUE(Has(negative, "0.00"));
    EXPECT_FALSE(Has(negative, "g"));
    EXPECT_TRUE(Drawn(TextTable[748] + "625 mm."));
    EXPECT_TRUE(Drawn(TextTable[749]));
    EXPECT_EQ(CountText("d,maßg"), 3);
}

TEST_F(ResultSections, FireDesignShowsTheFireSubscriptsAndTheFactorProduct) {
    ReportFireClass = 60;
    PartialFactorRecord.GammaM = 1.0f;
    CombinationKmod[0] = 1.15f;
    // 26000 N · 1.15 / 1.0 = 29900 N, printed as 29.90 kN.
    ShearExtremes.FieldMagnitude[2] = 26000.0f;
    ShearExtremes.FieldCombination[2] = 1;
    DrawDesignForces();
    const std::vector<std::string> row = RowOf("2", 2);
    EXPECT_TRUE(Has(row, "29.90"));
    EXPECT_TRUE(Has(row, "1.15·1.00"));
    EXPECT_EQ(FindText("1.15·1.00").X, ReportDeviceX(14.7f));
    EXPECT_EQ(CountText("fi,d,maßg"), 3);
    EXPECT_TRUE(Drawn("V           [kN]"));
    EXPECT_FALSE(Drawn(TextTable[749]));
    EXPECT_TRUE(Drawn(TextTable[748] + "625 mm."));
}

TEST_F(ResultSections, CantileverRowsNameTheirCombinationOnlyWhenOneGoverns) {
    SetBeam(3, true, true);
    LastSupportLetter = "d";
    // -5200000 · 0.6 / 1.3 = -2400000 N mm, hence -2.40; index 6 lies behind the spans and holds a
    // cantilever.
    MomentExtremes.FieldMin[6] = -5200000.0f;
    MomentExtremes.FieldMinCombination[6] = 1;
    UseLanguage(2);
    DrawDesignForces();
    const std::vector<std::string> positive = RowOf(TextTable[726]);
    EXPECT_TRUE(Has(positive, "d"));
    // No factor is drawn here, whereas a span's row without a combination prints 0.00 for it.
    EXPECT_EQ(positive.size(), 2u);  // label and support only
    const std::vector<std::string> negative = RowOf(TextTable[735], 1);
    EXPECT_TRUE(Has(negative, "-2.40"));
    EXPECT_TRUE(Has(negative, "g"));
    EXPECT_TRUE(Has(negative, "0.60"));
    // The combination heads of all three tables in the user's language: "CC" in French.
    EXPECT_EQ(CountText("CC"), 3);
    EXPECT_EQ(CountText("LFK"), 0);
}

TEST_F(ResultSections, UtilisationsAndTheVerdictOfTheFirstThreeRatios) {
    MomentExtremes.FieldMax[1] = 13000000.0f;
    MomentExtremes.FieldMin[1] = 0.0f;  // over a negative resistance: no "-0.00"
    struct Case { float ratio; bool met; };
    // The limit belongs to the passing side: 1.0 is met, 1.0001 is not. Only the second ratio
    // varies, so one ratio above 1 is enough to fail the three.
    for (Case c : {Case{1.0f, true}, Case{1.0001f, false}}) {
        GuiTestClearDrawn();
        UtilisationRatios[0] = UtilisationRatios[1] = UtilisationRatios[2] = 1.0f;
        UtilisationRatios[1] = c.ratio;
        DrawLoadBearingVerification();
        const std::vector<std::string> row = RowOf("1");
        EXPECT_TRUE(Has(row, "0.50"));
        EXPECT_TRUE(Has(row, "0.00"));
        EXPECT_FALSE(Drawn("-0.00"));
        EXPECT_EQ(Drawn(TextTable[758]), c.met) << c.ratio;
        if (!c.met) EXPECT_EQ(FindText(TextTable[759]).Font, ReportFont60Bold);
        else EXPECT_FALSE(Drawn(TextTable[759]));
    }
}

TEST_F(ResultSections, FireHeadMovesOnlyTheHeads) {
    ReportFireClass = 30;
    DrawLoadBearingVerification();
    EXPECT_EQ(FindText("+M         / +M").X, ReportDeviceX(8.8f));
    EXPECT_EQ(FindText("|V   | / V").X, ReportDeviceX(15.0f));
    EXPECT_EQ(CountText("fi,Rd"), 3);
    EXPECT_EQ(FindText("0.00").X, ReportDeviceX(10.0f));
}

TEST_F(ResultSections, VerificationSubscriptsComeAfterAllHeadsSoNoWhiteCellCutsThem) {
    struct Case { int fireClass; const char *heads[3]; const char *lastSubscript; };
    const Case cases[] = {{0, {"+M        / +M", "-M        / -M", "|V  | / V"}, "Rd"},
                          {30, {"+M         / +M", "-M         / -M", "|V   | / V"}, "fi,Rd"}};
    for (const Case &c : cases) {
        GuiTestClearDrawn();
        ReportCursorY = 3.0f;
        ReportFireClass = c.fireClass;
        DrawLoadBearingVerification();
        const std::vector<GuiDrawn> &drawn = GuiTestDrawn();
        // Positions in the recorded list stand for the drawing order: a head drawn later fills its
        // cell with white and would cut off a subscript already standing there. So the last head
        // must come before the first subscript.
        int lastHead = -1, firstSubscript = -1, subscripts = 0;
        for (int i = 0; i < int(drawn.size()); ++i) {
            if (drawn[i].Kind != GUI_DRAWN_TEXT) continue;
            for (const char *head : c.heads)
                if (drawn[i].Text == head) lastHead = i;
            // In this table the font is used for subscripts only, two behind each of the three
            // heads, which gives the 6 below.
            if (drawn[i].Font == ReportFont80) {
                if (firstSubscript < 0) firstSubscript = i;
                ++subscripts;
            }
        }
        EXPECT_EQ(subscripts, 6) << c.fireClass;
        EXPECT_GT(firstSubscript, lastHead) << c.fireClass;
        // The subscript behind the negative-moment head still stands at x 12.15 + its head's width.
        const std::vector<GuiDrawn> texts = Texts();
        // The subscript text appears once per head, so its second occurrence belongs to the
        // negative moment; the count of 3 proves that the comparison was reached.
        int seen = 0;
        for (const GuiDrawn &d : texts)
            if (d.Text == c.lastSubscript && ++seen == 2)
                EXPECT_NEAR(XCm(d), 12.15f + ReportTextWidthIn(c.heads[1], ReportFont50), 0.03f) << c.fireClass;
        EXPECT_EQ(seen, 3) << c.fireClass;
    }
}

TEST_F(ResultSections, DeflectionCellsWithRatiosBlankAtATenthAndTheAdvisoryCondition) {
    FieldLengths[1] = 5000.0f;
    FieldDeflections.CheckA[1] = 0.1f;
    // 5000 / -12.5 = -400: the sign of the deflection is kept in the ratio.
    FieldDeflections.CheckB[1] = -12.5f;
    FieldDeflections.CheckC[1] = 10.0f;
    FieldDeflections.CheckC[2] = 8.0f;
    DeflectionCheckResults.LargestCheckC = 10.0f;
    // 5000 / 10 = 500, exactly on the limit of the advisory, as is the largest value of 10.0
    // above.
    DeflectionCheckResults.Checks[2] = {10.0f, 5000.0f, 0};
    ReportControls.DinOption = 0;
    ReportControls.EcOption = 1;
    DrawDeflections();
    const std::vector<std::string> row = RowOf("1");
    EXPECT_TRUE(Has(row, "-12.5"));
    EXPECT_TRUE(Has(row, " (L/-400)"));
    EXPECT_TRUE(Has(row, "10.0"));
    EXPECT_TRUE(Has(row, " (L/500)"));
    // The label plus a value and a ratio for each of the two checks that are drawn.
    EXPECT_EQ(row.size(), 5u);  // the 0.1 mm cell stays blank
    EXPECT_TRUE(Has(RowOf("2"), " (L/500)"));
    EXPECT_TRUE(Drawn(TextTable[777]));
    EXPECT_TRUE(Drawn("Verformungen mit k     = 0.6:"));
    EXPECT_TRUE(Drawn("net,fin"));
    // Exactly 10.0 mm and exactly l/500: no advisory.
    EXPECT_FALSE(Drawn(TextTable[1041]));
    GuiTestClearDrawn();
    DeflectionCheckResults.LargestCheckC = 10.01f;
    DrawDeflections();
    EXPECT_TRUE(Drawn(TextTable[1043]));
    // A failed check: the bold warning, its second line behind "ACHTUNG: ", and no advisory.
    GuiTestClearDrawn();
    // The failure is given by the ratio and the count together; the largest value is still the
    // 10.01 that drew the advisory a moment ago.
    UtilisationRatios[5] = 1.2f;
    FailedDeflectionCount = 1;
    ReportControls.DinOption = 1;
    DrawDeflections();
    EXPECT_EQ(FindText(TextTable[770]).Font, ReportFont60Bold);
    // ReportTextWidth measures in the selected font, so the bold font must be selected first; the
    // second line starts at 4.5 plus the width of the word before it.
    SelectReportFont(ReportFont60Bold);
    EXPECT_NEAR(XCm(FindText(TextTable[771])), 4.5f + ReportTextWidth(TextTable[769]), 0.05f);
    EXPECT_FALSE(Drawn(TextTable[1041]));
    EXPECT_TRUE(Drawn("G,inst"));
    // Fire design: nothing at all, not even the break check.
    GuiTestClearDrawn();
    ReportFireClass = 30;
    // Low enough on the page that a break check would start page 2.
    ReportCursorY = 25.0f;
    DrawDeflections();
    EXPECT_TRUE(GuiTestDrawn().empty());
    EXPECT_EQ(ReportPageNumber, 1);
}

TEST_F(ResultSections, ReactionsPerMetreOfWidthWithTheRightEndSupportLast) {
    SetBeam(2, true, false);
    CharacteristicReactions = CharacteristicReactionRecord{};
    // Forces are divided by the width of 0.625 m: 10000 N give 16.00 kN/m, and the -625 N below
    // give -1.00.
    CharacteristicReactions.Permanent[0] = 10000.0f;
    CharacteristicReactions.Permanent[1] = 20000.0f;
    // With only two spans, entry 5 is still the right end support and prints as support c; entry 2
    // is a middle support that this beam lacks.
    CharacteristicReactions.Permanent[5] = 5000.0f;
    CharacteristicReactions.ImposedMin[5] = -625.0f;
    CharacteristicReactions.Permanent[2] = 99999.0f;  // support 3 of a longer beam: not printed
    DrawSupportReactions();
    EXPECT_TRUE(Has(RowOf("a"), "16.00"));
    EXPECT_TRUE(Has(RowOf("b"), "32.00"));
    EXPECT_TRUE(Has(RowOf("c"), "8.00"));
    EXPECT_TRUE(Has(RowOf("c"), "-1.00"));
    EXPECT_FALSE(Drawn("d"));
    EXPECT_FALSE(Drawn("159.99"));
    EXPECT_TRUE(Drawn("max,k"));
    EXPECT_TRUE(Has(RowOf("a"), "0.00"));  // no snow
}

TEST_F(ResultSections, DinVibrationRowsVerdictAndNotesStayAboveTheFooter) {
    SetBeam(5, false, false);
    ReportControls.VibrationCheckState = 1;
    // Just below the limit: the check passes, and the rows, printed 6.0, say so truly.
    for (int k = 0; k < 5; ++k) VibrationResults.Deflections[k] = 5.96f;
    VibrationResults.LargestDeflection = 5.96f;
    // A full page: the pass path now breaks before its notes.
    ReportCursorY = 22.7f;
    DrawVibrationAndFireNotes();
    EXPECT_EQ(CountText("6.0   <=  6 mm"), 5);
    EXPECT_FALSE(Drawn(TextTable[800]));
    EXPECT_TRUE(Drawn(TextTable[805] + "6.0" + TextTable[806]));
    EXPECT_EQ(ReportPageNumber, 2);
    const GuiDrawn last = FindText(TextTable[815]);
    // YCm counts on through the sheets of 29.7 cm, so subtracting one sheet gives the height on
    // page 2. The last note must stand above 28.6 cm, clear of the footer.
    EXPECT_LT(YCm(last) - 29.7f, 29.0f - 0.4f);
    EXPECT_GT(YCm(last), 29.7f);
    // The break closes page 1 with its footer, and the end of the notes draws the one of page 2.
    EXPECT_EQ(CountText("Datei: neu"), 2);

    GuiTestClearDrawn();
    ReportPageNumber = 1;
    ReportCursorY = 10.0f;
    VibrationResults.Deflections[2] = 6.5f;
    VibrationResults.LargestDeflection = 6.5f;
    DrawVibrationAndFireNotes();
    EXPECT_TRUE(Drawn("6.5   >   6 mm"));
    EXPECT_EQ(FindText(TextTable[802]).Y, FindText("6.5   >   6 mm").Y);
    EXPECT_EQ(FindText(TextTable[808] + "6.5 mm > 6 mm").Font, ReportFont60Bold);
}

TEST_F(ResultSections, EnVibrationVerdictAgreesWithTheResultsPanel) {
    SetBeam(3, false, false);
    // Shorter than the longest span of 4000, so this span gets no figures; that is why the counts
    // below are 2 and not 3.
    FieldLengths[2] = 3000.0f;
    ReportControls.DinOption = 0;
    ReportControls.EcOption = 1;
    ReportControls.VibrationCheckState = 1;
    VibrationResults.LongestSpan = 4000;
    for (int k = 0; k < 5; ++k) {
        VibrationResults.UnitLoadDeflections[k] = 0.1234f;
        // The figures per span stay the same in all cases; the verdict and the presence of the
        // velocities turn on the lowest frequency and the governing values set in the loop.
        VibrationResults.Frequencies[k] = 9.5f;
        VibrationResults.VelocityValues[k][1] = 0.01f;
        VibrationResults.VelocityValues[k][2] = 0.02f;
    }
    struct Case { float f1; float v; int line; bool velocities; };
    // Value against the limit of 0.02: 0.01 and the equal 0.02 pass, 0.03 fails. At 8 Hz and below
    // neither verdict is given, but the velocities disappear only in the case below 8 Hz.
    const Case cases[] = {{9.5f, 0.01f, 824, true}, {9.5f, 0.02f, 824, true}, {9.5f, 0.03f, 826, true},
                          {8.0f, 0.01f, 828, true}, {7.5f, 0.01f, 828, false}};
    for (const Case &c : cases) {
        GuiTestClearDrawn();
        ReportPageNumber = 1;
        ReportCursorY = 5.0f;
        VibrationResults.LowestFrequency = c.f1;
        VibrationResults.GoverningVelocityValues[1] = c.v;
        VibrationResults.GoverningVelocityValues[2] = 0.02f;
        DrawVibrationAndFireNotes();
        // At 8 Hz the check is not possible either: the line says "<=" there.
        const std::string relation = c.f1 < 8.0f ? " Hz < 8 Hz)" : " Hz <= 8 Hz)";
        const std::string verdict = c.line == 828 ? TextTable[828] + ReportNumber(c.f1, 2) + relation : TextTable[c.line];
        EXPECT_TRUE(Drawn(verdict)) << c.f1 << " " << c.v;
        EXPECT_EQ(CountText("0.123"), 2);  // spans 1 and 3 have the longest length
        EXPECT_EQ(CountText("0.01000") == 2, c.velocities) << c.f1;
        EXPECT_TRUE(Drawn(TextTable[836]));
        EXPECT_TRUE(Drawn("z"));
    }
}

TEST_F(ResultSections, FireDesignEndsWithItsScopeNoteAndNoVibrationLines) {
    ReportFireClass = 90;
    ReportControls.FireClassText = "R-90";
    ReportControls.VibrationCheckState = 0;
    DrawVibrationAndFireNotes();
    EXPECT_TRUE(Drawn(TextTable[1117] + "R-90."));
    EXPECT_FALSE(Drawn(TextTable[839]));
    EXPECT_EQ(FindText(TextTable[1120]).Font, ReportFont60Underlined);
    EXPECT_TRUE(Drawn("Datei: neu"));
    // Cold design without the check: the single line, after its own break check.
    GuiTestClearDrawn();
    ReportFireClass = 0;
    ReportCursorY = 23.6f;
    DrawVibrationAndFireNotes();
    EXPECT_EQ(ReportPageNumber, 2);
    EXPECT_TRUE(Drawn(TextTable[839]));
    EXPECT_FALSE(Drawn(TextTable[1116]));
}

}  // namespace

namespace {

// One span without cantilevers has no negative moment: the trace the absent fields' placeholder
// lengths leave (a few 1e-9 N mm) prints as an empty value and combination with k_mod 0.00. A
// beam that has a second field keeps its small moments with their combination.
TEST_F(ResultSections, ATraceOfTheAbsentFieldsIsNoMoment) {
    // For a single span, -1.0 N mm still counts as a trace, while -30000 N mm, about -0.014 kNm
    // after · 0.6 / 1.3, is a moment. With a second span or a right cantilever even -4.4e-9 keeps
    // its combination.
    const struct { int spans; bool right; float moment; bool printed; } cases[] = {
        {1, false, -4.4e-9f, false}, {1, false, -1.0f, false}, {1, false, -30000.0f, true},
        {2, false, -4.4e-9f, true}, {1, true, -4.4e-9f, true}};
    for (const auto &c : cases) {
        SetBeam(c.spans, false, c.right);
        MomentExtremes = MomentExtremeRecord{};
        MomentExtremes.FieldMin[1] = c.moment;
        MomentExtremes.FieldMinCombination[1] = 1;
        MomentExtremes.FieldMax[1] = 8000000.0f;
        MomentExtremes.FieldMaxCombination[1] = 3;
        GuiTestClearDrawn();
        ReportCursorY = 3.0f;
        DrawDesignForces();
        const std::vector<std::string> negative = RowOf("1", 1);
        ASSERT_FALSE(negative.empty());
        EXPECT_EQ(Has(negative, "g"), c.printed) << c.spans << " " << c.moment;
        EXPECT_EQ(Has(negative, "0.60"), c.printed) << c.spans << " " << c.moment;
        if (!c.printed) {
            EXPECT_TRUE(Has(negative, "0.00")) << "k_mod of no combination";
            // Exactly one 0.00: the factor prints it, and a second one would mean that the value
            // cell was filled with a zero.
            EXPECT_EQ(std::count(negative.begin(), negative.end(), "0.00"), 1) << "and no value";
        }
        // The positive moment of the span is untouched.
        const std::vector<std::string> positive = RowOf("1", 0);
        EXPECT_TRUE(Has(positive, "g+q"));
    }
}

// At exactly 6.0 mm the DIN check fails, as the results panel says; every printed comparison is
// true of the value and of its printed figure.
TEST_F(ResultSections, DinVibrationAtTheLimitFailsAndStatesTrueRelations) {
    // The limit itself fails and the largest float below 6 passes, so there is no tolerance
    // between them.
    EXPECT_TRUE(DinDeflectionFails(6.0f));
    EXPECT_FALSE(DinDeflectionFails(std::nextafter(6.0f, 0.0f)));
    // The sign has to hold for the figure as printed: 6.04 and 5.96 both print as 6.0, so they
    // take >= and <=, while 6.3 and 5.5 differ visibly from 6 and take the strict signs.
    const struct { float w; const char *row; bool fails; const char *verdict; } cases[] = {
        {6.0f, "6.0   >=  6 mm", true, "6.0 mm >= 6 mm"}, {6.04f, "6.0   >=  6 mm", true, "6.0 mm >= 6 mm"},
        {6.3f, "6.3   >   6 mm", true, "6.3 mm > 6 mm"},  {5.96f, "6.0   <=  6 mm", false, ""},
        {5.5f, "5.5   <   6 mm", false, ""}};
    for (const auto &c : cases) {
        SetBeam(1, false, false);
        ReportControls.VibrationCheckState = 1;
        VibrationResults = VibrationResultRecord{};
        VibrationResults.Deflections[0] = c.w;
        VibrationResults.LargestDeflection = c.w;
        GuiTestClearDrawn();
        ReportPageNumber = 1;
        ReportCursorY = 5.0f;
        DrawVibrationAndFireNotes();
        EXPECT_TRUE(Drawn(c.row)) << c.w;
        EXPECT_EQ(Drawn(TextTable[800]), c.fails) << c.w;
        if (c.fails) EXPECT_TRUE(Drawn(TextTable[808] + c.verdict)) << c.w;
        else EXPECT_TRUE(Drawn(TextTable[805] + ReportNumber(c.w, 1) + TextTable[806])) << c.w;
    }
}

// EN at exactly 8 Hz: the check is not possible, and the line says "<=", not "<".
TEST_F(ResultSections, EnVibrationAtEightHertzIsNotPossibleAndSaysSoTruly) {
    // Exactly 8.0 is not enough for the check; the next float above it is.
    EXPECT_FALSE(EnVibrationCheckPossible(8.0f));
    EXPECT_TRUE(EnVibrationCheckPossible(std::nextafter(8.0f, 9.0f)));
    SetBeam(1, false, false);
    ReportControls.DinOption = 0;
    ReportControls.EcOption = 1;
    ReportControls.VibrationCheckState = 1;
    VibrationResults.LongestSpan = 4000;
    for (float f : {8.0f, 7.996f, 7.5f}) {
        VibrationResults.LowestFrequency = f;
        VibrationResults.Frequencies[0] = f;
        GuiTestClearDrawn();
        ReportPageNumber = 1;
        ReportCursorY = 5.0f;
        DrawVibrationAndFireNotes();
        // 7.996 is below 8 but prints as 8.00, so a strict sign would look false beside the
        // figure; values from 7.995 up round to 8.00 at two decimals.
        const char *relation = f < 7.995f ? " Hz < 8 Hz)" : " Hz <= 8 Hz)";
        EXPECT_TRUE(Drawn(TextTable[828] + ReportNumber(f, 2) + relation)) << f;
        EXPECT_FALSE(Drawn(TextTable[824])) << f;
    }
}

}  // namespace
