// The appendix against the program as a whole: for every "R-0" catalogue element the characteristic
// resistances it derives are the ones the verification used (and the field table printed), and the
// long print-out of a catalogue element printed to PDF reads back with its appendix.
#include "tests/catalogue/material_tab_fixture.h"
#include "tests/report/appendix_resistances.h"
#include "tests/report/page_content.h"
#include "tests/report/report_pdf.h"

#include "analysis/analysis.h"
#include "catalogue/catalogue.h"
#include "program/conventions.h"
#include "program/texts.h"
#include "report/report.h"
#include "section/section.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <unistd.h>

namespace {

// Under the address sanitizer the loader runs several times slower: there every third distinct
// record is taken, the normal build takes them all.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kRecordStride = 3;
#else
constexpr size_t kRecordStride = 1;
#endif

// Which record the stand-in selection hands to the loader.
CatalogueRecordPosition g_record = {nullptr, 0, 0};

void SelectGivenRecord(const CatalogueKey &) {
    SelectedCatalogueRecord = g_record;
    CatalogueRecordSelectedFlag = 1;
    ElementDesignation = "record";
}

class CatalogueAppendix : public MaterialTabShellTest {
protected:
    // Morna Q 70 Akustik in wood 1 (spruce) or 2 (silver fir, acoustic board as layer 1).
    static void ChooseMornaQ70Akustik(int wood) {
        Choose(9, 0);
        Choose(9, 5);
        Choose(11, wood);
        Choose(12, 3);
    }
    // Three spans and both cantilevers: positions 0, 1, 2, 3 and 6 with four effective lengths.
    static void SetBeamWithCantilevers() {
        const float lengths[7] = {1200.0f, 3000.0f, 5500.0f, 4000.0f, 0.0f, 0.0f, 1800.0f};
        for (int k = 0; k < 7; ++k) FieldLengths[k] = lengths[k];
        SpanCount = 3.0f;
        CantileverChecks.Left = CantileverChecks.Right = 1;
    }
};

TEST_F(CatalogueAppendix, EveryR0ElementDerivesTheResistancesTheVerificationUsed) {
    ChooseMornaQ70Akustik(1);
    // The loader takes each record through the stand-in selection of a fire class; the records are
    // those of "R-0", and the section routines do not depend on the fire class.
    GuiSetState(MainWindow, 15, 1);
    ASSERT_EQ(GuiGetText(MainWindow, 15), LabelTable[190]);
    // Whatever element type the tab shows, the stand-in hands over the record of the copy asked for.
    for (auto &row : FireClassSelections)
        for (CatalogueSelection &tree : row) tree = SelectGivenRecord;
    std::set<std::vector<unsigned char>> seen;
    int checked = 0, refused = 0, turned = 0, acoustic = 0, single = 0;
    CatalogueRecordPosition tie = {nullptr, 0, 0};
    int tiePosition = 1, tieKind = 1;
    std::string differing;
    for (char type : {'B', 'A', 'C'}) {
        for (int record = 1; record <= CatalogueR0RecordCount; ++record) {
            CatalogueRecordPosition position = CatalogueR0CopyStart(type);
            position.Offset = CatalogueR0RecordOffset(record);
            CatalogueRecordPosition probe = position;
            CrossSectionFile file{};
            ASSERT_TRUE(ReadCatalogueRecord(probe, file)) << type << record;
            std::vector<unsigned char> bytes(position.Copy + position.Offset, position.Copy + probe.Offset);
            if (!seen.insert(bytes).second) continue;  // the same element in another copy
            if (seen.size() % kRecordStride != 0) continue;
            g_record = position;
            SectionInputError = 0;
            LoadCatalogueElement();
            Pump();
            if (SectionInputError != 0) {
                ++refused;
                continue;
            }
            SetBeamWithCantilevers();
            ComputeFieldResistances();
            acoustic += FirstLayerMaterial == 3;
            single += SubSectionCount == 1;
            for (int p = 0; p <= 6; ++p) {
                if (EffectiveLengthTables.PositionLengths[p] < 100) continue;
                const AppendixPosition a = ReadAppendixPosition(p, AppendixDataSet::Resistance);
                turned += a.Flipped;
                const bool whole = a.SubSectionCount < 2;
                const MomentDerivation m = whole ? DeriveWholeSectionMoments(a) : DeriveMomentResistances(a);
                const ShearDerivation v = whole ? DeriveWholeSectionShear(a) : DeriveShearResistances(a);
                const float mPos = m.Sagging.Resistance * 1.0e6f, mNeg = m.Hogging.Resistance * 1.0e6f;
                const float vRk = v.Resistance * 1.0e3f;
                if (mPos != FieldMomentResistancePos[p] || mNeg != FieldMomentResistanceNeg[p] ||
                    vRk != FieldShearResistance[p])
                    differing += std::string(1, type) + std::to_string(record) + "/" + std::to_string(p) +
                                 (mPos != FieldMomentResistancePos[p] ? "+" : "") +
                                 (mNeg != FieldMomentResistanceNeg[p] ? "-" : "") +
                                 (vRk != FieldShearResistance[p] ? "v" : "") + (whole ? "w" : "") + " ";
                // A value whose kNm and N mm forms round apart at two decimals: where the field table and
                // the appendix could print two figures for one resistance.
                const float forms[3][2] = {{m.Sagging.Resistance, FieldMomentResistancePos[p] / 1.0e6f},
                                           {m.Hogging.Resistance, FieldMomentResistanceNeg[p] / 1.0e6f},
                                           {v.Resistance, FieldShearResistance[p] / 1.0e3f}};
                for (int q = 0; q < 3 && tie.Copy == nullptr; ++q)
                    if (FloatToText(forms[q][0], 2) != FloatToText(forms[q][1], 2)) tie = position, tiePosition = p, tieKind = q;
                EXPECT_EQ(mPos, FieldMomentResistancePos[p]) << type << record << " position " << p;
                EXPECT_EQ(mNeg, FieldMomentResistanceNeg[p]) << type << record << " position " << p;
                EXPECT_EQ(vRk, FieldShearResistance[p]) << type << record << " position " << p;
                ++checked;
            }
        }
    }
    EXPECT_EQ(refused, 0);
    EXPECT_GT(checked, 3000 / int(kRecordStride));
    // The catalogue holds every form the appendix derives.
    EXPECT_GT(acoustic, 0);
    EXPECT_GT(single, 0);
    RecordProperty("positions", checked);
    RecordProperty("turned", turned);
    RecordProperty("bitwise_differing", differing);
    std::printf("appendix over the catalogue: %zu distinct records (%d with the acoustic board, %d of one "
                "sub-section), %d positions, %d turned, bitwise different: %s\n",
                seen.size(), acoustic, single, checked, turned, differing.empty() ? "none" : differing.c_str());

    // One value, one printed figure: the field table and the appendix print a resistance alike, also
    // where its two forms round apart (the first such of the catalogue; else the first record).
    RecordProperty("forms_round_apart", tie.Copy != nullptr ? "found" : "none");
    if (tie.Copy == nullptr) tie = CatalogueR0CopyStart('B'), tie.Offset = CatalogueR0RecordOffset(1);
    g_record = tie;
    LoadCatalogueElement();
    Pump();
    SetBeamWithCantilevers();
    ComputeFieldResistances();
    ReadReportControls();
    ReportControls.LongPrintOut = 1;
    ReportControls.FireClassText = "R-0";
    RecordSections({DrawSystemAndResistances, DrawAppendix});
    const int p = tiePosition;
    const std::string label = p == 0 ? TextTable[671] : p == 6 ? TextTable[672] : std::to_string(p);
    const float columns[3] = {10.0f, 12.5f, 15.0f};
    const std::string field = RecordedOnRowOf(label, (p == 0 || p == 6) ? 4.5f : 5.0f, columns[tieKind]);
    const std::string title = p == 0 ? TextTable[1016] : p == 6 ? TextTable[1017] : std::to_string(p) + ". " + TextTable[1018];
    const std::string heads[3] = {"-> +M   = ", "-> -M   = ", "-> V   = "};
    std::string appendix;
    bool inPosition = false;
    for (const GuiDrawn &d : GuiTestDrawn()) {
        if (d.Kind != GUI_DRAWN_TEXT) continue;
        if (d.Text == title) inPosition = true;
        if (inPosition && d.Font == ReportFont60Underlined && d.Text.rfind(heads[tieKind], 0) == 0) {
            appendix = d.Text.substr(heads[tieKind].size());
            appendix = appendix.substr(0, appendix.find(' '));
            break;
        }
    }
    EXPECT_FALSE(field.empty());
    EXPECT_EQ(field, appendix) << "position " << p << ", resistance " << tieKind;
}

TEST_F(CatalogueAppendix, LongPrintOutOfAnAcousticElementPrintsToPdfWithItsAppendix) {
    ChooseMornaQ70Akustik(2);
    ASSERT_EQ(FirstLayerMaterial, 3);
    SetBeamWithCantilevers();
    ComputeFieldResistances();
    GuiSetState(MainWindow, 324, 0);
    GuiSetState(MainWindow, 325, 1);
    const std::string pdf = ::testing::TempDir() + "qdm-appendix-" + std::to_string(getpid()) + ".pdf";
    GuiTestQueuePrintAnswer(pdf, 300);
    SectionPositionIndex = 9;
    PrintReportToPrinter();
    EXPECT_EQ(SectionPositionIndex, 9);
    const std::vector<std::string> pages = PdfPages(pdf);
    if (!getenv("QDM_KEEP_PDF")) unlink(pdf.c_str());
    ASSERT_GE(pages.size(), 3u);
    std::string all;
    bool appendix = false;
    for (size_t i = 0; i < pages.size(); ++i) {
        all += pages[i];
        appendix = appendix || Contains(pages[i], "Querschnittsaufbau von oben nach unten:");
        if (appendix) EXPECT_TRUE(Contains(pages[i], "Datei: neu")) << "every appendix page carries its footer: " << i + 1;
    }
    EXPECT_TRUE(appendix);
    EXPECT_TRUE(Contains(all, "Querschnittsaufbau von oben nach unten:"));
    EXPECT_TRUE(Contains(all, "Berechnung der Tragfähigkeitskennwerte:"));
    EXPECT_TRUE(Contains(all, "gkeitskennwerte:\n")) << "the stiffness section (pdftotext writes the fi ligature)";
    EXPECT_TRUE(Contains(all, "Berechnung der Stei"));
    EXPECT_TRUE(Contains(all, "Linker Kragarm für Gebrauchstauglichkeitsnachweis"));
    EXPECT_TRUE(Contains(all, "maßgebender Wert"));
    EXPECT_FALSE(Contains(all, "inf")) << "an unbounded candidate prints as a dash";
    EXPECT_FALSE(Contains(all, "e+")) << "no number in exponent form";
    // The stiffness part takes the acoustic layers in: two sub-sections there, and the stiffness of the
    // serviceability checks (the field table's EI_ef,ser) per position.
    EXPECT_TRUE(Contains(all, "Anzahl der Teilquerschnitte = 2"));
    for (int p : {1, 2, 3})
        EXPECT_TRUE(Contains(all, "EI ef,ser = " + FloatToText(FieldStiffness[p] / 1.0e9f, 2) + " kNm")) << p;
    // The resistances the appendix derives are those of the field table.
    for (int p : {0, 1, 2, 3, 6}) ExpectTheFieldTablesResistances(p);
}

}  // namespace

namespace {

// The layer table prints the widths the appendix computes with: the acoustic board as layer 1 and
// its joint with 0.747 of their width, the values its sub-section area and contact width come from.
TEST_F(CatalogueAppendix, TheLayerTablePrintsTheWidthsTheSectionIsComputedWith) {
    ChooseMornaQ70Akustik(2);
    ASSERT_EQ(FirstLayerMaterial, 3);
    SetBeamWithCantilevers();
    ComputeFieldResistances();
    ReadReportControls();
    ReportControls.LongPrintOut = 1;
    RecordSections({DrawAppendixLayers});
    const AppendixPosition a = ReadAppendixPosition(1, AppendixDataSet::Serviceability);
    ASSERT_GT(a.Sub[1].Height, 0.0f);
    const std::string width = FloatToText(a.Sub[1].Area / a.Sub[1].Height, 0);
    EXPECT_EQ(width, "467");
    EXPECT_EQ(RecordedOnRowOf("1", 4.5f, 15.0f), width) << "layer 1";
    // The joint of layers 1 and 2 stands on its own line below layer 2: the last width at x 18.
    std::string joint;
    for (const GuiDrawn &d : GuiTestDrawn())
        if (d.Kind == GUI_DRAWN_TEXT && d.X == ReportDeviceX(18.0f)) joint = d.Text;
    EXPECT_EQ(joint, FloatToText(a.Cross[1].ContactWidth, 0));
    EXPECT_EQ(joint, "467");
}

}  // namespace
