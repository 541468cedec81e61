// The appendix of the long print-out drawn from real section values: which positions it prints and
// in what form, the footer on every page it ends, the resistances it derives and prints, and that
// the report changes nothing the calculation reads.
#include "tests/report/appendix_resistances.h"
#include "tests/report/report_fixture.h"
#include "tests/section/section_fixture.h"

#include "program/conventions.h"
#include "program/texts.h"
#include "section/section.h"

#include <algorithm>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using section_test::Layer;

// Layers are listed from the bottom up. The third value marks a cross layer, and each cross layer
// splits the section, so these five layers make three sub-sections. The fifth value of a cross
// layer is its share in percent: 80 here, and the 50 of the two-part design further down prints as
// "f = 50 %".
const std::vector<Layer> kThreeParts = {{30, 620}, {20, 620, true, 0, 80}, {40, 620}, {20, 620, true}, {30, 620}};
// Unlike the symmetric 30/40/30 section above, this one is lopsided, with 20 mm at the bottom and
// 80 mm at the top. The tests on turned sections and on the zero centroid stress depend on these
// thicknesses.
const std::vector<Layer> kTurnedThreeParts = {{20, 620}, {20, 620, true, 0, 60}, {30, 620, false, 1}, {20, 620, true}, {80, 620}};
// Without a cross layer all three boards form one sub-section, which takes the whole-section form.
// The 26.5 mm bottom layer yields the factor 1 - 6/26.5 = 0.774 that a test below expects in
// print.
const std::vector<Layer> kOnePart = {{26.5, 620}, {40, 620}, {30, 620}};

// A test calls Design for the section, beam and resistances, may then alter single values the
// appendix reads, and calls Draw last. Design computes everything anew, so such changes belong
// between the two calls.
class Appendix : public ReportTest {
protected:
    // The base set-up runs first so that the long print-out and the first layer without acoustic
    // board are put on top of its state. Without LongPrintOut no appendix is drawn at all.
    void SetUp() override {
        ReportTest::SetUp();
        ReportControls.LongPrintOut = 1;
        FirstLayerMaterial = 0;
    }
    // The section, a beam and the calculation's per-position values, then the appendix drawn.
    void Design(const std::vector<Layer> &layers, int spans, bool left, bool right, int fingerBottom = 0,
                int fingerTop = 0, int blockJoint = 0) {
        section_test::SetSection(layers, 0, fingerBottom, fingerTop, blockJoint);
        SetBeam(spans, left, right);
        // Anything shorter than 1 mm becomes exactly zero before the resistances are computed, so
        // an absent span or cantilever has no leftover length.
        for (int k = 0; k <= 6; ++k)
            if (FieldLengths[k] < 1.0f) FieldLengths[k] = 0.0f;
        ComputeFieldResistances();
        // A refused section would leave the later comparisons without meaning, so it fails here
        // with the section's own error text. The fatal check ends only this helper, not the
        // calling test.
        ASSERT_EQ(SectionComputationRefused, 0) << SectionInputErrorText;
    }
    void Draw() {
        // The list is a member because ReportSectionsOverride keeps its address; a local vector
        // would leave that pointer dangling once Draw returns.
        sections_ = {DrawAppendix};
        ReportSectionsOverride = &sections_;
        // Tests that draw several designs count texts after each one, so the record must hold the
        // latest run only.
        GuiTestClearDrawn();
        DrawReportBody();
    }
    static int Footers() { return CountText(TextTable[664] + ReportControls.ProjectFileName); }
    // Every position of the beam derives the field table's resistances bit for bit, and the governing
    // lines show them, position by position, as the field table prints them.
    static void ExpectTheFieldTablesResistancesDerivedAndPrinted() {
        // Both lists are built in position order, left cantilever first, and compared as a whole.
        // A missing, additional or misplaced governing line therefore fails just as a wrong figure
        // does.
        std::vector<std::string> expected, printed;
        for (int p = 0; p <= 6; ++p) {
            // This is the same 100 mm limit by which the appendix skips a position; a different
            // limit here would expect lines that are never drawn.
            if (EffectiveLengthTables.PositionLengths[p] < 100) continue;
            ExpectTheFieldTablesResistances(p);
            expected.push_back("-> +M   = " + StoredResistanceNumber(FieldMomentResistancePos[p], 1.0e6f, 2) + " kNm");
            expected.push_back("-> -M   = " + StoredResistanceNumber(FieldMomentResistanceNeg[p], 1.0e6f, 2) + " kNm");
            expected.push_back("-> V   = " + StoredResistanceNumber(FieldShearResistance[p], 1.0e3f, 2) + " kN");
        }
        // The font and the leading "-> " together pick out the governing lines. Other lines
        // contain an arrow too, such as "d = 30.0mm -> f", but do not begin with it.
        for (const GuiDrawn &d : GuiTestDrawn())
            if (d.Kind == GUI_DRAWN_TEXT && d.Font == ReportFont60Underlined && d.Text.rfind("-> ", 0) == 0)
                printed.push_back(d.Text);
        // Two empty lists would compare equal, so at least one position has to have been checked.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(printed, expected);
    }
    std::vector<ReportSection> sections_;
};

TEST(AppendixLoop, EndsWithTheWholeSpansOnlyForTheVibrationCheckWithoutAcousticBoard) {
    // Positions 0 to 6 are the cantilevers and spans; 11 adds one further position for each of the
    // five spans. Only the value 3 for layer 1, the acoustic board, holds the loop at 6 despite
    // the vibration check; the value 2 does not.
    const struct { int layer1, vibration, last; } cases[] = {{0, 1, 11}, {0, 0, 6}, {3, 1, 6}, {3, 0, 6}, {2, 1, 11}};
    for (const auto &c : cases) EXPECT_EQ(AppendixLastPosition(c.layer1, c.vibration), c.last) << c.layer1 << c.vibration;
}

TEST_F(Appendix, TheShortPrintOutHasNoAppendix) {
    Design(kThreeParts, 1, false, false);
    ReportControls.LongPrintOut = 0;
    Draw();
    EXPECT_EQ(ReportPageNumber, 1);
    EXPECT_FALSE(Drawn(TextTable[996]));
}

TEST_F(Appendix, PrintsThePositionsThatExistAndKeepsTheSectionRoutinesIndex) {
    Design(kThreeParts, 2, true, false, 1, 1);
    // The 4 is an arbitrary mark. The appendix goes through positions of its own, and the index
    // must afterwards read 4 again, because the section routines use it.
    SectionPositionIndex = 4;  // whatever the calculation left
    Draw();
    EXPECT_EQ(SectionPositionIndex, 4);
    EXPECT_GE(ReportPageNumber, 2);
    EXPECT_TRUE(Drawn(TextTable[996]));
    EXPECT_TRUE(Drawn(TextTable[995]));
    EXPECT_TRUE(Drawn(TextTable[1016])) << "left cantilever";
    EXPECT_TRUE(Drawn("1. " + TextTable[1018]));
    EXPECT_TRUE(Drawn("2. " + TextTable[1018]));
    EXPECT_FALSE(Drawn("3. " + TextTable[1018])) << "a span shorter than 100 mm is skipped";
    EXPECT_FALSE(Drawn(TextTable[1017]));
    EXPECT_FALSE(Drawn("1. " + TextTable[1037])) << "no vibration check asked for";
    // The left cantilever and the two spans make three positions, each with one sagging heading.
    EXPECT_EQ(CountText(TextTable[1045]), 3) << "one sagging derivation per position";
    // The finger joint flags given to Design bring in this factor: for the 30 mm layer 1 - 6/30 =
    // 0.800.
    EXPECT_TRUE(Drawn("d = 30.0mm -> f     = (1-6/d) = 0.800"));
    EXPECT_TRUE(Drawn(TextTable[1052])) << "support notes for a continuous beam";
}

TEST_F(Appendix, WithTheVibrationCheckTheWholeSpansFollowWithTheirValuesOnly) {
    Design(kThreeParts, 2, false, false);
    ReportControls.VibrationCheckState = 1;
    Draw();
    EXPECT_TRUE(Drawn("1. " + TextTable[1037]));
    EXPECT_TRUE(Drawn("2. " + TextTable[1037]));
    EXPECT_FALSE(Drawn("3. " + TextTable[1037]));
    EXPECT_EQ(CountText(TextTable[1045]), 2) << "resistances for the fields 1 and 2 only";
    // Two fields with resistances and two whole spans each print this value heading once, which
    // makes four, while the sagging heading above appears only for the two fields.
    EXPECT_EQ(CountText(TextTable[1034] + ":"), 4);
}

TEST_F(Appendix, EveryPageOfTheAppendixCarriesItsFooter) {
    // The four runs combine both loop lengths with the sub-section form and the whole-section
    // form, so the page breaks fall in different places.
    for (int vibration : {0, 1}) {
        for (const auto *layers : {&kThreeParts, &kOnePart}) {
            Design(*layers, 3, true, true);
            ReportControls.VibrationCheckState = vibration;
            Draw();
            // Page 1 is the body's (not drawn here); every appendix page ends with a footer.
            std::vector<int> pages;
            for (const GuiDrawn &d : GuiTestDrawn())
                if (d.Kind == GUI_DRAWN_TEXT && d.Text == TextTable[664] + ReportControls.ProjectFileName) {
                    // The recorded heights run on from page to page, 29.7 cm each. A footer at 58
                    // cm gives floor(58 / 29.7) = 1 and so belongs to page 2.
                    const int page = int(std::floor(YCm(d) / 29.7f)) + 1;
                    if (std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
                }
            // Every page number up to the last is looked up, so a page left without its footer at
            // a break is named in the message.
            for (int page = 2; page <= ReportPageNumber; ++page)
                EXPECT_NE(std::find(pages.begin(), pages.end(), page), pages.end())
                    << "page " << page << " of " << ReportPageNumber << ", vibration " << vibration << ", "
                    << layers->size() << " layers";
        }
    }
}

TEST_F(Appendix, DerivesAndPrintsTheResistancesTheFieldTablePrinted) {
    // Three spans with both cantilevers bring positions 0, 1, 2, 3 and 6 into play, and finger
    // joints at both edges and a block joint at 4 let the reductions enter the derivation as well.
    Design(kTurnedThreeParts, 3, true, true, 1, 1, 4);
    Draw();
    ExpectTheFieldTablesResistancesDerivedAndPrinted();
    EXPECT_TRUE(Drawn(TextTable[1021])) << "the turned section is said so";
}

TEST_F(Appendix, OneSubSectionPrintsTheWholeSectionForm) {
    Design(kOnePart, 1, false, false, 1, 0, 2);
    Draw();
    EXPECT_TRUE(Drawn(TextTable[1072] + ":"));
    EXPECT_FALSE(Drawn(TextTable[1024] + " 1:"));
    EXPECT_FALSE(Drawn(TextTable[1023])) << "no numbering note for one sub-section";
    // f_m,k 24 with the 26.5 mm bottom layer.
    EXPECT_TRUE(Drawn("   < f    * f     = 24.0 * 0.774 = 18.6 N/mm"));
    // Three layers have two joints, 3 to 2 and 2 to 1, and the two counts together must come to
    // one line for each.
    EXPECT_EQ(CountText(TextTable[1063] + " 3, 2") + CountText(TextTable[1063] + " 2, 1"), 2);
    EXPECT_EQ(CountText(TextTable[1071]), 1) << "the Blockfuge of joint 2";
    const GuiDrawn note = FindText(TextTable[1071]);
    EXPECT_EQ(note.Font, ReportFont80);
    EXPECT_FALSE(Drawn(TextTable[1052])) << "one span without cantilevers has no support notes";
    ExpectTheFieldTablesResistancesDerivedAndPrinted();
}

TEST_F(Appendix, APositionWithoutSubSectionsShowsItsTitleAndSpansOnly) {
    Design(kOnePart, 1, false, false);
    // The count is cleared after Design, because the resistances were computed from the real
    // section. The appendix reads it when drawing, and with fewer than two sub-sections it takes
    // the whole-section branch, which then has nothing to print.
    SubSectionCount = 0;  // nothing for the whole-section form to show
    Draw();
    EXPECT_TRUE(Drawn("1. " + TextTable[1018]));
    EXPECT_TRUE(Drawn(TextTable[1020] + ": " + std::to_string(EffectiveLengthTables.PositionEffective[1]) + " mm"));
    EXPECT_FALSE(Drawn(TextTable[1072] + ":")) << "no whole-section values";
    EXPECT_FALSE(Drawn(TextTable[1045])) << "no moment derivation";
    EXPECT_FALSE(Drawn(TextTable[1055])) << "no shear derivation";
    EXPECT_FALSE(Drawn(TextTable[1051])) << "no governing value";
    EXPECT_EQ(Footers(), 1) << "the appendix still ends with its footer";
}

TEST_F(Appendix, WeightsAddUpAndTheLayerTableRunsFromTheTop) {
    Design(kThreeParts, 1, false, false);
    AdditionalSelfWeight = 12.5f;
    // The section mass includes the additional weight, so both values are raised by the same 12.5.
    // The wood line is the total less the additional weight, and the three printed weights add up.
    SectionMassPerMetre += 12.5f;
    Draw();
    const std::string wood = "g = " + FloatToText(SectionMassPerMetre - 12.5f, 2) + " kg/m";
    EXPECT_TRUE(Drawn(wood));
    EXPECT_TRUE(Drawn("g = 12.50 kg/m"));
    EXPECT_TRUE(Drawn("g = " + FloatToText(SectionMassPerMetre, 2) + " kg/m"));
    // The layer numbers stand at 4.5 cm, layer 5 first.
    std::vector<std::string> numbers;
    // A layer number is a single digit within 0.02 cm of the column, which keeps out longer texts
    // at the same place. The cast is needed because isdigit is undefined for negative char values,
    // as bytes of umlauts can be.
    for (const GuiDrawn &d : GuiTestDrawn())
        if (d.Kind == GUI_DRAWN_TEXT && std::fabs(XCm(d) - 4.5f) < 0.02f && d.Text.size() == 1 && std::isdigit(static_cast<unsigned char>(d.Text[0])))
            numbers.push_back(d.Text);
    EXPECT_EQ(numbers, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(CountText(TextTable[1000]), 2) << "two cross layers";
    // Set back so that later tests do not draw with the additional weight.
    AdditionalSelfWeight = 0.0f;
}

// The number in a printed text after its last "= ", up to the next blank.
double PrintedValue(const std::string &text) {
    // The last "= " counts because a line may show its factors first: "= 24.0 * 0.774 = 18.6 N/mm"
    // gives 18.6. The text must contain a "= " with a number behind it; std::stod throws when it
    // finds none.
    const size_t at = text.rfind("= ");
    return std::stod(text.substr(at + 2));
}

// The texts come back in drawing order, which lets the caller match entries of different lists by
// their index.
std::vector<std::string> TextsStartingWith(const std::string &head) {
    std::vector<std::string> out;
    for (const GuiDrawn &d : GuiTestDrawn())
        if (d.Kind == GUI_DRAWN_TEXT && d.Text.rfind(head, 0) == 0) out.push_back(d.Text);
    return out;
}

// Gamma is worked out again as 1 / (1 + pi² E A / (K l²)) from printed figures alone. If E A / (K
// l²) were 0.1, gamma would be 1 / 1.987 = 0.503. A printed factor that differs from the one used
// in the calculation shows up here.
TEST_F(Appendix, AReaderGetsThePrintedGammaBackFromThePrintedValues) {
    for (const auto *layers : {&kThreeParts, &kTurnedThreeParts}) {
        Design(*layers, 1, false, false);
        Draw();
        const std::vector<std::string> e = TextsStartingWith("E          = "), a = TextsStartingWith("A      = ");
        const std::vector<std::string> k = TextsStartingWith("  = G         * b"), g = TextsStartingWith("  = 1 / (1 + pi");
        const std::vector<std::string> l = TextsStartingWith(TextTable[1020] + ": ");
        ASSERT_EQ(e.size(), 3u);
        ASSERT_EQ(a.size(), 3u);
        ASSERT_EQ(k.size(), 2u);
        ASSERT_EQ(g.size(), 2u);
        ASSERT_EQ(l.size(), 1u);
        // The length is the printed effective length in mm; the 2 skips the colon and the blank
        // after the label.
        const double span = std::stod(l[0].substr(TextTable[1020].size() + 2)), pi = std::acos(-1.0);
        // Only the outer sub-sections 1 and 3 have a connection stiffness and a computed gamma.
        // Entry i of k and g therefore belongs to sub[i], whereas e and a hold all three
        // sub-sections.
        const int sub[2] = {1, 3};
        for (int i = 0; i < 2; ++i) {
            // Each text is cut at its unit first, so that PrintedValue finds the "= " in front of
            // this value and not one further along the line.
            const double ea = PrintedValue(e[sub[i] - 1].substr(0, e[sub[i] - 1].find(" N/mm"))) *
                              PrintedValue(a[sub[i] - 1].substr(0, a[sub[i] - 1].find(" mm")));
            const double kk = PrintedValue(k[i].substr(0, k[i].find(" N/mm")));
            const double gamma = 1.0 / (1.0 + pi * pi * ea / (kk * span * span));
            // The tolerance takes up the rounding of the printed inputs and of the printed gamma
            // itself.
            EXPECT_NEAR(gamma, PrintedValue(g[i]), 0.0006) << "gamma " << sub[i] << (Drawn(TextTable[1021]) ? " turned" : "");
        }
    }
}

TEST_F(Appendix, TheCrossLayerLinesOfASubSectionCarryItsNumber) {
    for (const auto *layers : {&kThreeParts, &kTurnedThreeParts}) {
        Design(*layers, 1, false, false);
        Draw();
        // Three sub-sections enclose two cross layers, so each of these labels must occur with 1
        // and with 2 but never with 3.
        for (int line : {1027, 1028, 1029, 1030}) {
            EXPECT_EQ(CountText(TextTable[line] + " 1:"), 1) << line;
            EXPECT_EQ(CountText(TextTable[line] + " 2:"), 1) << line << ": the upper of two cross layers is the second";
            EXPECT_FALSE(Drawn(TextTable[line] + " 3:")) << line;
        }
    }
}

TEST_F(Appendix, TwoSubSectionsHaveOneCrossLayerOneConnectionAndGamma2One) {
    // One cross layer between two boards leaves a single connection, hence one stiffness line and
    // one computed gamma; the other sub-section's gamma is fixed at 1.
    Design({{40, 620}, {20, 620, true, 0, 50}, {60, 620, false, 1}}, 1, false, false, 1, 0);
    Draw();
    EXPECT_EQ(TextsStartingWith("  = G         * b").size(), 1u);
    EXPECT_EQ(TextsStartingWith("  = 1 / (1 + pi").size(), 1u);
    EXPECT_TRUE(Drawn("  = 1")) << "gamma_2 = 1";
    EXPECT_TRUE(Drawn("f      = 50 %")) << "the cross layer's share";
    EXPECT_EQ(CountText(TextTable[1047] + " 2"), 3) << "sagging, hogging and zero-line group of the top sub-section";
    ExpectTheFieldTablesResistancesDerivedAndPrinted();
}

TEST_F(Appendix, BsshLayerAndExtraRowsAreNamedWithTheirNotes) {
    Design(kThreeParts, 1, false, false);
    // The board and row values are set after Design and nothing is computed again, so the
    // resistances stay those of the plain section and only what is printed changes.
    BsshFlag[3] = 1;
    BsshFlag[4] = 0;
    AppliedLayerMaterials.Index[3] = 2;
    AppliedLayerMaterials.Text[3] = "BSSH 1320";
    ExtraRowValues.BottomOn = 1;
    ExtraRowValues.BottomSlots = 1;
    ExtraRowValues.BottomLowerThickness = 19.0f;
    ExtraRowValues.BottomUpperThickness = 26.5f;
    ExtraRowValues.BottomShare = 50.0f;
    ExtraRowValues.BottomBoardWidth = 625.0f;
    BottomAcousticRowOn = 1;
    Draw();
    EXPECT_TRUE(Drawn("BSSH *)"));
    EXPECT_TRUE(Drawn("*) " + TextTable[1082] + " 3 " + TextTable[1083]));
    EXPECT_TRUE(Drawn("BSSH 1320: L > 1280 mm, B < 0,10*L, B < 125 mm, max. d = 26.5 mm"));
    // The slotted row counts with a reduced width: 625 * 0.747 = 466.9, printed without decimals
    // as 467.
    EXPECT_TRUE(Drawn("467")) << "625 mm of slotted board count 0.747";
    EXPECT_TRUE(Drawn("26.5"));
    EXPECT_TRUE(Drawn(TextTable[1084]));
    BsshFlag[3] = 0;
    ExtraRowValues = ExtraRowValuesRecord{};
    BottomAcousticRowOn = 0;
}

TEST_F(Appendix, TheTextFileThatCannotBeWrittenSaysSo) {
    // The current directory is gone: no file can be made in it, whoever runs the test.
    const std::string folder = ::testing::TempDir() + "qdm-derivation-ui-" + std::to_string(getpid());
    // The process id keeps the folder apart from that of a test run going on at the same time.
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    char before[4096];
    // The old directory has to be noted before the change, since it is the only way back once the
    // new one has been removed.
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    Design(kOnePart, 1, false, false);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    // The folder is removed while the process stands in it. Creating a file there then fails even
    // for root, which missing write permission would not ensure.
    ASSERT_EQ(rmdir(folder.c_str()), 0);
    GuiTestClearShown();
    WriteExtendedPrintoutText();
    // The way back comes before the checks on the message: a fatal check ends the test at once and
    // would leave later tests in a directory that no longer exists.
    ASSERT_EQ(chdir(before), 0);
    ASSERT_EQ(GuiTestShown().size(), 1u);
    EXPECT_EQ(GuiTestShown()[0].Kind, GUI_SHOWN_MESSAGE);
    EXPECT_EQ(GuiTestShown()[0].Title, "Information");
    EXPECT_EQ(GuiTestShown()[0].Text, "Konnte Datei nicht erstellen!");
}

}  // namespace

namespace {

// The stress lines a moment group reads stand in the group's order and name its sub-section: from the
// real top down, so a turned position (numbered from the top) runs 1, 2, 3; the upper edge of the top
// sub-section is in compression under a sagging moment either way.
TEST_F(Appendix, StressLinesNameTheirSubSectionInTheOrderOfTheMomentGroups) {
    // One block gathers what is drawn between two position titles. The sagging flag is reading
    // state: it is on from the sagging heading to the hogging heading, so that only sagging groups
    // are collected.
    struct Block {
        bool turned = false, sagging = false;
        std::vector<std::string> stresses, groups;
        std::string firstUpper;
    };
    int turnedBlocks = 0, uprightBlocks = 0;
    // One span leaves the sections upright, three spans with cantilevers turn them.
    const std::pair<const std::vector<Layer> *, int> designs[] = {
        {&kThreeParts, 1}, {&kTurnedThreeParts, 1}, {&kThreeParts, 3}, {&kTurnedThreeParts, 3}};
    for (const auto &[layers, spans] : designs) {
        Design(*layers, spans, spans > 1, spans > 1);
        Draw();
        // Both cantilevers and all five possible spans can open a block; titles that are never
        // drawn do no harm.
        std::set<std::string> titles = {TextTable[1016], TextTable[1017]};
        for (int p = 1; p <= 5; ++p) titles.insert(std::to_string(p) + ". " + TextTable[1018]);
        std::vector<Block> blocks;
        const std::vector<GuiDrawn> &drawn = GuiTestDrawn();
        for (size_t i = 0; i < drawn.size(); ++i) {
            const GuiDrawn &d = drawn[i];
            if (d.Kind != GUI_DRAWN_TEXT) continue;
            if (titles.count(d.Text)) blocks.emplace_back();
            // Texts in front of the first position title, such as the layer table, belong to no
            // block.
            if (blocks.empty()) continue;
            Block &b = blocks.back();
            if (d.Text == TextTable[1021]) b.turned = true;
            if (d.Text.rfind(TextTable[1038] + " ", 0) == 0) {
                // The rest of the label keeps its colon, as in "3:". The group names below get one
                // appended so that both lists can be held against the same expected order.
                b.stresses.push_back(d.Text.substr(TextTable[1038].size() + 1));
                // The value is the next text of that line at x 14.6.
                for (size_t j = i + 1; j < drawn.size() && b.firstUpper.empty(); ++j)
                    if (drawn[j].Kind == GUI_DRAWN_TEXT && drawn[j].Text.rfind("  = ", 0) == 0) b.firstUpper = drawn[j].Text;
            }
            if (d.Text == TextTable[1045]) b.sagging = true;
            if (d.Text == TextTable[1046]) b.sagging = false;
            if (b.sagging && d.Text.rfind(TextTable[1047] + " ", 0) == 0)
                b.groups.push_back(d.Text.substr(TextTable[1047].size() + 1) + ":");
        }
        ASSERT_FALSE(blocks.empty());
        for (const Block &b : blocks) {
            const std::vector<std::string> expected = b.turned ? std::vector<std::string>{"1:", "2:", "3:"}
                                                               : std::vector<std::string>{"3:", "2:", "1:"};
            EXPECT_EQ(b.stresses, expected) << (b.turned ? "turned" : "upright");
            EXPECT_EQ(b.groups, expected) << (b.turned ? "turned" : "upright");
            // The minus sign right after "  = " means compression at the upper edge. An empty text
            // fails as well, because rfind then returns npos and not 0.
            EXPECT_EQ(b.firstUpper.rfind("  = -", 0), 0u) << b.firstUpper << (b.turned ? " turned" : " upright");
            (b.turned ? turnedBlocks : uprightBlocks) += 1;
        }
        // The bare label must not occur as a whole text, since a reader could not tell which
        // sub-section it means.
        EXPECT_FALSE(Drawn(TextTable[1038])) << "no stress line without its sub-section";
    }
    // Both orders must really have been met; otherwise one half of the expectation above would
    // pass without being tested.
    EXPECT_GT(turnedBlocks, 0);
    EXPECT_GT(uprightBlocks, 0);
}

// The index of a centroid stress follows the member the moment derivation makes of it: tension only
// for a positive stress, so a stress of exactly zero is a compression one.
TEST(AppendixStress, ACentroidStressOfZeroTakesTheIndexOfTheMemberItBelongsTo) {
    // The tiny 1e-30 shows that there is no tolerance around zero, and -0.0 must act like 0.0,
    // which a plain comparison with zero does.
    const struct { float stress; const char *index; } cases[] = {
        {1.5f, "t,0,k"}, {1e-30f, "t,0,k"}, {0.0f, "c,0,k"}, {-0.0f, "c,0,k"}, {-2.0f, "c,0,k"}};
    for (const auto &c : cases) EXPECT_STREQ(CentroidStressIndex(c.stress), c.index) << c.stress;
    AppendixPosition p;
    p.SubSectionCount = 2;
    p.Sub[1].CentroidStress = 0.0f;
    p.Sub[2].CentroidStress = 0.0f;
    // The same zero stress goes through the derivation, so the printed index and the member the
    // derivation chooses cannot drift apart at the boundary.
    const MomentDerivation d = DeriveMomentResistances(p);
    EXPECT_EQ(d.Sagging.Groups[0].Centre.Member, MomentMember::CentroidCompression);
}

}  // namespace
namespace {

// The turned three-part section has its zero line at the middle sub-section's centroid: the normal
// stress there is exactly zero, and its line carries the index of the compression member.
TEST_F(Appendix, AZeroCentroidStressIsPrintedWithTheIndexOfItsMember) {
    Design(kTurnedThreeParts, 1, false, false);
    // The test rests on a stress of exactly zero. Should the section or its computation change,
    // this stops the test before it checks the index of some other stress.
    ASSERT_EQ(ReadAppendixPosition(1, AppendixDataSet::Resistance).Sub[2].CentroidStress, 0.0f);
    Draw();
    const GuiDrawn label = FindText(TextTable[1039] + " 2:");
    ASSERT_EQ(label.Kind, GUI_DRAWN_TEXT);
    std::vector<std::string> indices;
    // The index is a text of its own in the smaller font, 0.2 cm below the label's line and left
    // of the value at x 14.6. One device unit of play allows for rounding of the coordinates.
    for (const GuiDrawn &d : GuiTestDrawn())
        if (d.Kind == GUI_DRAWN_TEXT && d.Font == ReportFont80 && std::abs(d.Y - label.Y - ReportDeviceY(0.2f)) <= 1 &&
            d.X < ReportDeviceX(14.6f))
            indices.push_back(d.Text);
    EXPECT_EQ(indices, std::vector<std::string>{"c,0,k"});
}

}  // namespace
