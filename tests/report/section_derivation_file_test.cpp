// The section derivation text file: German CP-1252 lines with CR LF, every position that exists,
// the same resistances the appendix prints, and a failed write that keeps the old file.
#include "analysis/analysis.h"
#include "input/input.h"
#include "program/conventions.h"
#include "report/report.h"
#include "section/section.h"
#include "tests/report/appendix_resistances.h"
#include "tests/section/section_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using section_test::Layer;

class SectionDerivationFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = ::testing::TempDir() + "qdm-derivation-" + std::to_string(getpid());
        mkdir(folder_.c_str(), 0700);
        path_ = folder_ + "/Erweiterung_Ausdruck.txt";
        // Three sub-sections with finger joints on a single span of 4 m, no cantilevers.
        section_test::SetSection({{30, 620}, {20, 620, true, 0, 80}, {40, 620}, {20, 620, true}, {30, 620}}, 0, 1, 1, 3);
        for (float &l : FieldLengths) l = 0.0f;
        FieldLengths[1] = 4000.0f;
        SpanCount = 1.0f;
        CantileverChecks = CantileverCheckStates{};
        ComputeFieldResistances();
        ASSERT_EQ(SectionComputationRefused, 0);
    }
    void TearDown() override {
        chmod(folder_.c_str(), 0700);
        unlink(path_.c_str());
        rmdir(folder_.c_str());
    }
    std::string Read() const {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string folder_, path_;
};

TEST_F(SectionDerivationFile, WritesGermanCp1252LinesWithCrLfForEveryPositionThatExists) {
    ASSERT_TRUE(WriteSectionDerivationFile(folder_));
    const std::string text = Read();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.rfind("Querschnittsaufbau (1=unten):\r\n\r\n", 0), 0u);
    // Every line ends with CR LF; no bare LF.
    for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) ASSERT_EQ(text[i - 1], '\r');
    // "Längs" in Windows-1252: a single byte 0xE4.
    EXPECT_NE(text.find("Lage 1: L\xE4ngs, Werkstoff = C24, H = 30.0 mm. B_netto = 620 mm.\r\n"), std::string::npos);
    EXPECT_NE(text.find("Lage 2: Quer mit 80% Anteil in L\xE4ngsrichtung"), std::string::npos);
    EXPECT_NE(text.find("Anzahl der Teilquerschnitte = 3\r\n"), std::string::npos);
    EXPECT_NE(text.find("fKZ,o = (1-6/d) = 0.800 mit d = 30.0 mm\r\n"), std::string::npos);
    // Position 1 and the whole span 1 (7) exist: both are written, independent of the vibration check.
    EXPECT_NE(text.find("\r\n1. Feld\r\n"), std::string::npos);
    size_t fields = 0;
    for (size_t i = text.find("\r\n1. Feld\r\n"); i != std::string::npos; i = text.find("\r\n1. Feld\r\n", i + 1)) ++fields;
    EXPECT_EQ(fields, 2u);
    EXPECT_EQ(text.find("Linker Kragarm"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    EXPECT_EQ(text.find("e+"), std::string::npos);
    const std::string governing = "+MRk = " + FloatToText(FieldMomentResistancePos[1] / 1.0e6f, 2) + " kNm\r\n";
    EXPECT_NE(text.find(governing), std::string::npos) << governing;
}

TEST_F(SectionDerivationFile, TheCrossLayersOfThreeSubSectionsAreNumberedOneAndTwo) {
    ASSERT_TRUE(WriteSectionDerivationFile(folder_));
    const std::string text = Read();
    // The section has two cross layers: they are the first and the second, never a third.
    for (const char *head : {"GRoll,", "Dicke der Querlage ", "Breite der kleinsten Kontaktfuge der Querlage "}) {
        EXPECT_NE(text.find(std::string("\r\n") + head + "1"), std::string::npos) << head;
        EXPECT_NE(text.find(std::string("\r\n") + head + "2"), std::string::npos) << head;
        EXPECT_EQ(text.find(std::string("\r\n") + head + "3"), std::string::npos) << head;
    }
    EXPECT_NE(text.find("\r\nAnteil der Querlage 2 in Tr"), std::string::npos);
    EXPECT_EQ(text.find("\r\nAnteil der Querlage 3 in Tr"), std::string::npos);
}

TEST_F(SectionDerivationFile, PrintsTheResistancesOfTheFieldTableAndReplacesTheFileOnASecondRun) {
    ASSERT_TRUE(WriteSectionDerivationFile(folder_));
    ExpectTheFieldTablesResistances(1);
    const std::string first = Read();
    // The first position written is span 1: its governing lines carry the figures the field table prints.
    const struct { const char *head; std::string figure; } lines[3] = {
        {"\r\n+MRk = ", StoredResistanceNumber(FieldMomentResistancePos[1], 1.0e6f, 2) + " kNm\r\n"},
        {"\r\n-MRk = ", StoredResistanceNumber(FieldMomentResistanceNeg[1], 1.0e6f, 2) + " kNm\r\n"},
        {"\r\nQRk = ", StoredResistanceNumber(FieldShearResistance[1], 1.0e3f, 2) + " kN\r\n"}};
    for (const auto &line : lines) {
        const size_t at = first.find(line.head);
        ASSERT_NE(at, std::string::npos) << line.head;
        EXPECT_EQ(first.compare(at + std::strlen(line.head), line.figure.size(), line.figure), 0) << line.head << line.figure;
    }
    ASSERT_TRUE(WriteSectionDerivationFile(folder_));
    EXPECT_EQ(Read(), first) << "the second run replaces the file with the same text";
}

TEST_F(SectionDerivationFile, AFailedWriteKeepsTheOldFile) {
    {
        std::ofstream old(path_, std::ios::binary);
        old << "alt\r\n";
    }
    if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    chmod(folder_.c_str(), 0500);  // no new file can be made beside the old one
    EXPECT_FALSE(WriteSectionDerivationFile(folder_));
    chmod(folder_.c_str(), 0700);
    EXPECT_EQ(Read(), "alt\r\n");
}

TEST_F(SectionDerivationFile, ATargetThatCannotBeReplacedStays) {
    ASSERT_EQ(mkdir(path_.c_str(), 0700), 0);  // a folder of the file's name
    EXPECT_FALSE(WriteSectionDerivationFile(folder_));
    struct stat st {};
    ASSERT_EQ(stat(path_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    rmdir(path_.c_str());
}

TEST_F(SectionDerivationFile, OneSubSectionTakesTheWholeSectionForm) {
    section_test::SetSection({{26.5, 620}, {40, 620}, {30, 620}}, 0, 1, 0, 1);
    ComputeFieldResistances();
    ASSERT_TRUE(WriteSectionDerivationFile(folder_));
    const std::string text = Read();
    EXPECT_NE(text.find("H\xF6he vom Gesamtquerschnitt = 96.5 mm\r\n"), std::string::npos);
    EXPECT_NE(text.find("Unterer Rand: fmk*fKZ,u = 24.0*0.774 = 18.6 N/mm2 -> +MRk = "), std::string::npos);
    EXPECT_NE(text.find("Die Schubspannungen werden im Gesamtquerschnitt an der Stelle der Spannungsnulllinie"),
              std::string::npos);
    EXPECT_NE(text.find("Blockfuge in der Fuge -> Schubfestigkeit muss auf 50% abgemindert werden."), std::string::npos);
    EXPECT_EQ(text.find("Teilquerschnitt 1:"), std::string::npos);
}

}  // namespace

namespace {

// The effective bending stiffness in N mm2 is of the size of 1e11: every EIef line prints its digits,
// the stiffness the position was computed with. The sub-sections without a zero line say so in the
// corrected spelling of the printed appendix.
TEST_F(SectionDerivationFile, LargeStiffnessesPrintTheirDigitsAndTheTextsTheirSpelling) {
    ASSERT_TRUE(WriteSectionDerivationFile(folder_));
    const std::string text = Read();
    int lines = 0;
    for (size_t at = text.find("\r\nEIef = "); at != std::string::npos; at = text.find("\r\nEIef = ", at + 1)) {
        ++lines;
        EXPECT_NE(text[at + 9], '-') << text.substr(at, 40);
    }
    EXPECT_EQ(lines, 2);  // position 1 and the whole span 1
    const AppendixPosition a = ReadAppendixPosition(1, AppendixDataSet::Resistance);
    ASSERT_GE(a.Stiffness, 1.0e11f) << "the fixture's stiffness is of the size the old rule took for a placeholder";
    EXPECT_NE(text.find("\r\nEIef = " + FloatToText(a.Stiffness, 0) + " N/mm2\r\n"), std::string::npos);
    EXPECT_NE(text.find("Dieser Teilquerschnitt hat keine Spannungsnulllinie und ist nicht ma\xDF" "gebend\r\n"),
              std::string::npos);
    EXPECT_EQ(text.find("Spannunsnulllinie"), std::string::npos);
}

}  // namespace
