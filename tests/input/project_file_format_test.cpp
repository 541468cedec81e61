// The ".qdm" project file as bytes: byte-exact layouts of every conditional group, round trips,
// and the refusal of cut-short and damaged files with their messages.
#include "program/texts.h"
#include "input/input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// The expected bytes, spelled out field by field from the file layout (independent of the writer):
// L a 4-byte little-endian integer, F the bit pattern of a float, S a Windows-1252 line with CR LF.
struct Layout {
    std::vector<unsigned char> b;
    Layout &L(int32_t v) {
        // The shifts are done on the unsigned value, where a negative number has a defined
        // pattern: -1 becomes 0xFFFFFFFF and gives four bytes FF, as in the empty snow selections.
        const uint32_t u = static_cast<uint32_t>(v);
        b.push_back(u & 0xFF);
        b.push_back((u >> 8) & 0xFF);
        b.push_back((u >> 16) & 0xFF);
        b.push_back(u >> 24);
        return *this;
    }
    // The caller gives the bit pattern, so the expected bytes do not depend on a float conversion
    // in this helper.
    Layout &F(uint32_t bits) { return L(static_cast<int32_t>(bits)); }
    // No length is stored: a text takes its own bytes plus two, and an empty text is just CR LF.
    // The caller must pass Windows-1252 bytes, since nothing is converted here.
    Layout &S(const std::string &cp1252) {
        b.insert(b.end(), cp1252.begin(), cp1252.end());
        b.push_back('\r');
        b.push_back('\n');
        return *this;
    }
    // A group has seven lines: left cantilever, five spans, right cantilever. Lines not given are
    // filled with empty ones, so S7({}) yields 7 * 2 = 14 bytes and the following fields keep
    // their place.
    Layout &S7(std::initializer_list<const char *> texts) {
        int n = 0;
        for (const char *t : texts) S(t), ++n;
        for (; n < 7; ++n) S("");
        return *this;
    }
};

// There is no bound check, so at most seven texts may be passed. Entries not given keep what they
// held, which is empty for a new ProjectFile.
void Set7(std::string (&dst)[7], std::initializer_list<const char *> texts) {
    int k = 0;
    for (const char *t : texts) dst[k++] = t;
}

// Two spans with a left cantilever, imposed loads free per field, no snow, EC in German.
ProjectFile FreeLoadsNoSnow() {
    ProjectFile p;
    p.GraphicsOutput = 1;
    p.SeriesItem = 7;
    p.TypeItem = 2;
    p.HeightItem = 5;
    p.WoodItem = 1;
    p.ProfileItem = 3;            // "Akustik": the additional-layer list has "Z1p" as item 2
    p.AdditionalLayerItem = 2;
    p.ServiceClassItem = 1;
    p.FireResistanceItem = 0;
    p.VibrationCheckItem = 1;
    p.ProjectName = "Haus Müller €";
    p.PositionNumber = "Pos. 3";
    // This is the index in the list and not the number: item 1 means two spans, and item 0 means
    // one. The lengths below therefore fill entry 0 for the cantilever and entries 1 and 2 for the
    // spans.
    p.SpanCountItem = 1;
    p.LeftCantilever = 1;
    p.RightCantilever = 0;
    Set7(p.Lengths, {"1200", "4500", "3800"});
    p.FillPresent = 1;
    p.FillDensity = 1400;
    Set7(p.ExtraDeadLoads, {"0.5", "1.5", "1.5"});
    p.LiveLoadByCategory = 0;
    Set7(p.LiveLoads, {"2", "2.5", "2.5"});
    p.LiveLoadDurationItem = 2;
    p.LiveLoadPsiItem = 4;
    p.SnowOn = 0;
    Set7(p.PointG, {"", "3.5"});
    Set7(p.PositionG, {"", "2000"});
    Set7(p.PointQ, {"1", "", "2"});
    Set7(p.PositionQ, {"1200", "", "3800"});
    p.DesignCodeDin = 0;
    p.DesignCodeEc = 1;
    p.EcSnowDurationItem = -1;  // snow off under EC leaves both snow lists without a selection
    p.EcSnowFactorItem = -1;
    p.Language = 1;
    return p;
}

std::vector<unsigned char> FreeLoadsNoSnowBytes() {
    Layout f;
    f.L(1).L(7).L(2).L(5).L(1).L(3).L(2).L(1).L(0).L(1);
    // The euro sign is the single byte 80 and the u umlaut FC in Windows-1252. The hex escape ends
    // before the "l" because that is no hex digit; a letter from a to f would be read as part of
    // it.
    f.S("Haus M\xFCller \x80").S("Pos. 3");
    f.L(1).L(1).L(0);
    f.S7({"1200", "4500", "3800"});
    f.L(1).L(1400);
    f.S7({"0.5", "1.5", "1.5"});
    f.L(0);                                   // 32: free per field
    f.S7({"2", "2.5", "2.5"}).L(2).L(4);      // 33a
    f.L(0);                                   // 34: no snow, so nothing of 35 and 36
    f.S7({"", "3.5"}).S7({"", "2000"}).S7({"1", "", "2"}).S7({"1200", "", "3800"});
    // DIN, EC, the two EC snow items and the language take 5 * 4 = 20 bytes. The tests of older
    // and cut-short files count back from the end with these sizes.
    f.L(0).L(1).L(-1).L(-1).L(1);
    return f.b;
}

// One span, imposed loads by category with the partition allowance 0.80, snow computed (DIN).
ProjectFile CategoryWithComputedSnow() {
    // Fields not set here, such as GraphicsOutput, keep their defaults and appear as 0 in the
    // expected bytes.
    ProjectFile p;
    p.SeriesItem = 1;
    p.TypeItem = 2;
    p.HeightItem = 3;
    p.WoodItem = 2;
    p.ProfileItem = 1;
    p.ProjectName = "Dach";
    p.SpanCountItem = 0;
    Set7(p.Lengths, {"", "5000"});
    p.FillDensity = 0;
    p.LiveLoadByCategory = 1;
    p.CategoryItem = 18;          // DIN "H - nicht begehbare Dächer"
    p.Partition080 = 1;
    p.SnowOn = 1;
    p.SnowLoad = "0.71";
    p.Altitude = 300;
    p.ComputeSnow = 1;
    p.SnowZoneItem = 2;
    p.ShapeCoefficient = 0.8f;
    p.DesignCodeDin = 1;
    p.EcSnowDurationItem = 0;
    p.EcSnowFactorItem = 1;
    p.Language = 3;
    return p;
}

// The one-span roof of CategoryWithComputedSnow as far as its snow group (fields 1 to 33b) ...
Layout RoofUpToSnow() {
    // The group of dead loads is written even though it is empty: only the groups under a
    // condition are left out of the file.
    Layout f;
    f.L(0).L(1).L(2).L(3).L(2).L(1).L(0).L(0).L(0).L(0);
    f.S("Dach").S("");
    f.L(0).L(0).L(0);
    f.S7({"", "5000"});
    f.L(0).L(0);
    f.S7({});
    f.L(1);                                   // 32: by category
    f.L(18).L(0).L(1).L(0);                   // 33b: category, options none / 0.80 / 1.20
    return f;
}

// ... and what follows the snow group: no point loads, DIN, the EC snow items, language 3.
void EndRoof(Layout &f) {
    f.S7({}).S7({}).S7({}).S7({});
    f.L(1).L(0).L(0).L(1).L(3);
}

std::vector<unsigned char> CategoryWithComputedSnowBytes() {
    Layout f = RoofUpToSnow();
    f.L(1);                                   // 34: snow on
    f.S("0.71").L(300).L(1);                  // 35
    // 0x3F4CCCCD is the nearest float to 0.8. The shape coefficient is stored as these four bytes
    // and not as text, unlike the snow load before it.
    f.L(2).F(0x3F4CCCCDu);                    // 36: zone "2", mu1 0.8f
    EndRoof(f);
    return f.b;
}

// Snow entered directly: field 35 without field 36.
ProjectFile DirectSnow() {
    ProjectFile p = CategoryWithComputedSnow();
    p.SnowLoad = "1,2";
    p.Altitude = 450;
    p.ComputeSnow = 0;
    // Zone and coefficient belong to field 36, which is not stored without computed snow. They go
    // back to 0 here because the record read from the file is compared with this one and would
    // otherwise differ in both.
    p.SnowZoneItem = 0;
    p.ShapeCoefficient = 0.0f;
    return p;
}

std::vector<unsigned char> DirectSnowBytes() {
    Layout f = RoofUpToSnow();
    f.L(1).S("1,2").L(450).L(0);              // 34 snow on, 35 only
    EndRoof(f);
    return f.b;
}

// The language counts for files that do not store one; the default 1 is German, the language of
// the expected messages.
bool Parse(const std::vector<unsigned char> &bytes, ProjectFile &p, std::string &error, int language = 1) {
    return ParseProjectFile(bytes.data(), bytes.size(), p, error, language);
}

std::vector<unsigned char> Write(const ProjectFile &p) {
    std::vector<unsigned char> bytes;
    WriteProjectFile(p, bytes);
    return bytes;
}

// The reasons of a refusal come from the text tables of the language in force.
class TextTablesLoaded : public ::testing::Environment {
public:
    // The environment's SetUp runs once before the first test, so the tables are ready for every
    // comparison of a message.
    void SetUp() override { LoadTextTables(); }
};
// The registration happens while the globals are initialised, before the tests are run. GoogleTest
// takes ownership of the object and deletes it, so it must not be deleted here. The variable
// exists for the sake of its initialiser, hence the attribute.
[[maybe_unused]] const auto *const TextTables = ::testing::AddGlobalTestEnvironment(new TextTablesLoaded);

const char *const EndsEarly = "Die Projektdatei ist unvollständig: sie endet vor dem Ende der Angaben.";

} // namespace

TEST(ProjectFileLayout, FirstBytesAreLittleEndianIntegers) {
    const std::vector<unsigned char> bytes = Write(FreeLoadsNoSnow());
    // The three numbers are GraphicsOutput 1, SeriesItem 7 and TypeItem 2, each with its lowest
    // byte first.
    const unsigned char head[12] = {1, 0, 0, 0, 7, 0, 0, 0, 2, 0, 0, 0};
    ASSERT_GE(bytes.size(), 12u);
    EXPECT_EQ(0, std::memcmp(bytes.data(), head, 12));
}

// Each row is checked in both directions against bytes built by hand. A round trip alone would not
// notice a mistake that writer and reader have in common, such as two exchanged fields.
TEST(ProjectFileLayout, EachConditionalGroupIsWrittenByteForByte) {
    struct Case {
        const char *name;
        ProjectFile project;
        std::vector<unsigned char> expected;
    } cases[] = {
        {"free imposed loads (33a), snow off", FreeLoadsNoSnow(), FreeLoadsNoSnowBytes()},
        {"category (33b), snow computed (35, 36)", CategoryWithComputedSnow(), CategoryWithComputedSnowBytes()},
        {"snow entered directly (35 without 36)", DirectSnow(), DirectSnowBytes()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Write(c.project), c.expected);
        ProjectFile read;
        std::string error;
        ASSERT_TRUE(Parse(c.expected, read, error)) << error;
        EXPECT_EQ(read, c.project);
        // Writing the record just read must give the same bytes again, so opening and saving a
        // project leaves its file unchanged.
        EXPECT_EQ(Write(read), c.expected);
    }
}

TEST(ProjectFileLayout, OlderFilesEndAfterThePointLoadsTheCodeOrTheSnowItems) {
    const std::vector<unsigned char> full = CategoryWithComputedSnowBytes();
    struct Case {
        size_t cut;  // bytes removed from the end
        int lastField;
    } cases[] = {{20, 64}, {12, 66}, {4, 68}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lastField);
        const std::vector<unsigned char> old(full.begin(), full.end() - c.cut);
        ProjectFile read;
        std::string error;
        ASSERT_TRUE(Parse(old, read, error)) << error;
        EXPECT_EQ(read.LastField, c.lastField);
        // The missing fields read as 0: no design code chosen (the reader then takes DIN), no language.
        EXPECT_EQ(read.Language, 0);
        if (c.lastField == 64) {
            EXPECT_EQ(read.DesignCodeDin + read.DesignCodeEc, 0);
        }
        // LastField travels with the record, and a project from a short file is written back in
        // its short form. Were it lost on reading, the result would be longer than the original.
        EXPECT_EQ(Write(read), old);
    }
}

TEST(ProjectFileLayout, TextLinesMayEndAtCrLfAtLfAtCrOrAtNul) {
    std::vector<unsigned char> bytes = FreeLoadsNoSnowBytes();
    // "Haus Müller €" CR LF -> LF only; "Pos. 3" CR LF -> NUL and a lone CR.
    const size_t nameEnd = 40 + 13;
    ASSERT_EQ(bytes[nameEnd], '\r');
    bytes.erase(bytes.begin() + nameEnd);
    // After the erased CR the LF stands at nameEnd, so the next text begins one byte later and has
    // 6 bytes.
    const size_t posEnd = nameEnd + 1 + 6;
    ASSERT_EQ(bytes[posEnd], '\r');
    bytes[posEnd] = 0;
    bytes.erase(bytes.begin() + posEnd + 1);
    // "1200" CR LF -> a lone CR.
    const size_t lengthEnd = posEnd + 1 + 12 + 4;
    ASSERT_EQ(bytes[lengthEnd], '\r');
    ASSERT_EQ(bytes[lengthEnd + 1], '\n');
    // The lone CR is now followed by the "4" of "4500". The reader may skip the byte after a CR
    // only if it is an LF, or this digit would be lost.
    bytes.erase(bytes.begin() + lengthEnd + 1);
    ProjectFile read;
    std::string error;
    ASSERT_TRUE(Parse(bytes, read, error)) << error;
    EXPECT_EQ(read, FreeLoadsNoSnow());
}

TEST(ProjectFileChecks, EveryCutShortFileIsRefusedUnlessItEndsWhereAnOlderVersionEnded) {
    const std::vector<unsigned char> full = FreeLoadsNoSnowBytes();
    // These are the three ends of older files, 20, 12 and 4 bytes before the full length. A cut at
    // one of them cannot be told from a complete older file and is accepted.
    const size_t older[3] = {full.size() - 20, full.size() - 12, full.size() - 4};
    // The loop ends before the full length, so the complete file is not among the cuts; n = 0
    // covers the empty file.
    for (size_t n = 0; n < full.size(); ++n) {
        ProjectFile read = FreeLoadsNoSnow();
        // The marker differs from the name in the file. If the parser wrote into the record before
        // it had checked everything, a late cut would show the project's own name instead.
        read.ProjectName = "unchanged";
        std::string error;
        const bool ok = ParseProjectFile(full.data(), n, read, error);
        const bool olderEnd = n == older[0] || n == older[1] || n == older[2];
        ASSERT_EQ(ok, olderEnd) << "cut after " << n << " bytes: " << error;
        if (!ok) {
            EXPECT_EQ(error, EndsEarly) << n;
            EXPECT_EQ(read.ProjectName, "unchanged");  // a refused file leaves the record alone
        }
    }
}

TEST(ProjectFileChecks, DamagedFilesAreRefusedWithTheirMessage) {
    struct Case {
        const char *name;
        // Each change sets one fault in an otherwise valid project, so the message can be put down
        // to it. Some rows change more fields, to open the group in which the fault lies or to
        // keep the others valid for another series.
        void (*change)(ProjectFile &);
        const char *message;  // empty: the file is accepted
    } cases[] = {
        {"series beyond the list", [](ProjectFile &p) { p.SeriesItem = 9; },
         "Die Projektdatei enthält eine ungültige Auswahl für „Tarvolin-Element“ (9)."},
        // The series list always has a selection; the other lists may have none (-1).
        {"no series selected", [](ProjectFile &p) { p.SeriesItem = -1; },
         "Die Projektdatei enthält eine ungültige Auswahl für „Tarvolin-Element“ (-1)."},
        {"no height selected", [](ProjectFile &p) { p.HeightItem = -1; }, ""},
        {"height below -1", [](ProjectFile &p) { p.HeightItem = -2; },
         "Die Projektdatei enthält eine ungültige Auswahl für „Elementhöhe in mm“ (-2)."},
        {"no span count selected", [](ProjectFile &p) { p.SpanCountItem = -1; },
         "Die Projektdatei enthält eine ungültige Auswahl für „Anzahl der Felder“ (-1)."},
        // Series 7 has 15 heights ("116" to "435 BV"), series 3 three.
        {"height beyond the list of the series", [](ProjectFile &p) { p.HeightItem = 15; },
         "Die Projektdatei enthält eine ungültige Auswahl für „Elementhöhe in mm“ (15)."},
        {"last height of the series", [](ProjectFile &p) { p.HeightItem = 14; }, ""},
        {"fourth height of a series of three", [](ProjectFile &p) { p.SeriesItem = 3, p.ProfileItem = 1, p.HeightItem = 3; },
         "Die Projektdatei enthält eine ungültige Auswahl für „Elementhöhe in mm“ (3)."},
        {"profile beyond the standard list", [](ProjectFile &p) { p.ProfileItem = 4; },
         "Die Projektdatei enthält eine ungültige Auswahl für „Profil Untersicht“ (4)."},
        {"fifth acoustic code of a Sonvara series",
         [](ProjectFile &p) { p.SeriesItem = 4, p.ProfileItem = 4, p.AdditionalLayerItem = 0, p.HeightItem = 13; }, ""},
        {"fifth additional layer", [](ProjectFile &p) { p.AdditionalLayerItem = 4; },
         "Die Projektdatei enthält eine ungültige Auswahl für „Zusatzlage“ (4)."},
        {"check box state 2", [](ProjectFile &p) { p.GraphicsOutput = 2; },
         "Die Projektdatei enthält einen ungültigen Schaltzustand für „Grafikausgabe“."},
        {"six spans", [](ProjectFile &p) { p.SpanCountItem = 5; },
         "Die Projektdatei enthält eine ungültige Auswahl für „Anzahl der Felder“ (5)."},
        {"cantilever longer than 9000 mm", [](ProjectFile &p) { p.Lengths[0] = "9001"; },
         "Die Projektdatei enthält einen ungültigen Zahlenwert für „Feldlängen in mm (Kragarm li.)“."},
        {"span of exactly 18000 mm", [](ProjectFile &p) { p.Lengths[1] = "18000"; }, ""},
        {"point load beyond its span", [](ProjectFile &p) { p.PositionG[1] = "4501"; },
         "Die Projektdatei enthält eine Einzellast außerhalb ihres Feldes („Feld 1“)."},
        {"point load at the end of its span", [](ProjectFile &p) { p.PositionG[1] = "4500"; }, ""},
        {"point load on the cantilever beyond its length", [](ProjectFile &p) { p.PositionQ[0] = "1300"; },
         "Die Projektdatei enthält eine Einzellast außerhalb ihres Feldes („Kragarm li.“)."},
        {"load above 1000", [](ProjectFile &p) { p.ExtraDeadLoads[2] = "1000.5"; },
         "Die Projektdatei enthält einen ungültigen Zahlenwert für „Streckenlasten (Feld 2)“."},
        {"load of -1000", [](ProjectFile &p) { p.PointQ[2] = "-1000"; }, ""},
        {"duration class item 4", [](ProjectFile &p) { p.LiveLoadDurationItem = 4; },
         "Die Projektdatei enthält eine ungültige Auswahl für „Lotrechte Nutzlasten – Lasteinwirkungsdauer“ (4)."},
        {"fill density of five digits", [](ProjectFile &p) { p.FillDensity = 10000; },
         "Die Projektdatei enthält einen ungültigen Zahlenwert für „Schüttung – Rohdichte“."},
        {"both design codes", [](ProjectFile &p) { p.DesignCodeDin = 1; },
         "Die Projektdatei wählt beide Normen (DIN und EC) zugleich."},
        {"EC snow item 2", [](ProjectFile &p) { p.EcSnowFactorItem = 2; },
         "Die Projektdatei enthält eine ungültige Auswahl für „Schneelast – ψ“ (2)."},
        // Category items: EC in German has 14, in French 16 items.
        {"French-only category in a German EC file",
         [](ProjectFile &p) { p.LiveLoadByCategory = 1, p.CategoryItem = 14; },
         "Die Projektdatei enthält eine ungültige Auswahl für „Nutzlastkategorie“ (14)."},
        {"French-only category in a French EC file",
         [](ProjectFile &p) { p.LiveLoadByCategory = 1, p.CategoryItem = 15, p.Language = 2; }, ""},
        {"two partition allowances",
         [](ProjectFile &p) { p.LiveLoadByCategory = 1, p.Partition080 = 1, p.Partition120 = 1; },
         "Die Projektdatei wählt mehr als einen Trennwandzuschlag."},
        {"snow computed beyond what can be typed", [](ProjectFile &p) { p.SnowOn = 1, p.SnowLoad = "518000.25"; }, ""},
        {"negative snow load", [](ProjectFile &p) { p.SnowOn = 1, p.SnowLoad = "-0.5"; },
         "Die Projektdatei enthält einen ungültigen Zahlenwert für „Schneelast“."},
        {"negative altitude", [](ProjectFile &p) { p.SnowOn = 1, p.SnowLoad = "1", p.Altitude = -5; },
         "Die Projektdatei enthält einen ungültigen Zahlenwert für „Geländehöhe in m üNN“."},
        {"shape coefficient NaN",
         [](ProjectFile &p) {
             // A NaN fails every ordered comparison, so a test of the form "below the minimum or
             // above the maximum" would let it through. It has to be caught separately.
             p.SnowOn = 1, p.ComputeSnow = 1, p.ShapeCoefficient = std::numeric_limits<float>::quiet_NaN();
         },
         "Die Projektdatei enthält einen ungültigen Zahlenwert für „Schneelast – µ1“."},
        {"shape coefficient infinite",
         [](ProjectFile &p) { p.SnowOn = 1, p.ComputeSnow = 1, p.ShapeCoefficient = INFINITY; },
         "Die Projektdatei enthält einen ungültigen Zahlenwert für „Schneelast – µ1“."},
        {"snow zone item 5", [](ProjectFile &p) { p.SnowOn = 1, p.ComputeSnow = 1, p.SnowZoneItem = 5; },
         "Die Projektdatei enthält eine ungültige Auswahl für „Schneelastzone“ (5)."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from a fresh project, so a fault does not carry over into the next one.
        ProjectFile p = FreeLoadsNoSnow();
        c.change(p);
        ProjectFile read;
        read.ProjectName = "unchanged";
        std::string error;
        // The damaged bytes come from the writer itself, which stores these values without
        // objecting. The limits are enforced on reading.
        const bool ok = Parse(Write(p), read, error);
        if (*c.message) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(error, c.message);
            // The refusal must leave the caller's record as it was, even where the fault lies in
            // one of the last fields.
            EXPECT_EQ(read.ProjectName, "unchanged");
        } else {
            EXPECT_TRUE(ok) << error;
            // Groups that are not stored under their condition read back as defaults.
            EXPECT_EQ(Write(read), Write(p));
        }
    }
}

TEST(ProjectFileChecks, FileWithoutLanguageChecksTheCategoryAgainstTheLanguageInForce) {
    ProjectFile p = FreeLoadsNoSnow();
    p.LiveLoadByCategory = 1;
    // The project uses EC. Item 15 is the last of the 16 French entries and lies beyond the 14
    // German ones, items 0 to 13.
    p.CategoryItem = 15;
    // 0 means that no language is stored, so the parser falls back on the argument: the same bytes
    // are refused with 1 and accepted with 2.
    p.Language = 0;
    std::string error;
    ProjectFile read;
    EXPECT_FALSE(Parse(Write(p), read, error, 1));
    EXPECT_TRUE(Parse(Write(p), read, error, 2)) << error;
}

TEST(ProjectFileChecks, BytesBehindTheLastFieldAndOverlongLinesAreRefused) {
    std::vector<unsigned char> bytes = FreeLoadsNoSnowBytes();
    // A single byte is enough for the refusal, even one that could belong to a line end.
    bytes.push_back('\r');
    ProjectFile read;
    std::string error;
    EXPECT_FALSE(Parse(bytes, read, error));
    EXPECT_EQ(error, "Die Projektdatei enthält hinter den Angaben weitere Daten.");

    ProjectFile p = FreeLoadsNoSnow();
    // The limit counts the bytes of the text without its line end, and a text of exactly this
    // length is still accepted.
    p.ProjectName = std::string(ProjectTextMaxBytes, 'x');
    EXPECT_TRUE(Parse(Write(p), read, error)) << error;
    Layout longLine;
    // The line is built by hand because the writer cuts texts at the limit and could not produce
    // it. The ten zeros stand for the integers before the project name, each a valid choice.
    longLine.L(0).L(0).L(0).L(0).L(0).L(0).L(0).L(0).L(0).L(0).S(std::string(ProjectTextMaxBytes + 1, 'x'));
    EXPECT_FALSE(Parse(longLine.b, read, error));
    // These bytes also end far too early. The message still names the long line, since it is met
    // before the missing rest.
    EXPECT_EQ(error, "Die Projektdatei enthält eine zu lange Textzeile.");
}

TEST(ProjectFileWriter, LineBreaksInTextsCannotShiftTheLaterFields) {
    ProjectFile p = FreeLoadsNoSnow();
    // CR and LF are replaced one by one, which gives the two blanks expected below. If they were
    // written as they are, the second line would be read as the position number, and everything
    // after it would move by one line.
    p.ProjectName = "Zeile 1\r\nZeile 2";
    // The length 3 is given because a string built from the bare literal would end at the NUL. A
    // NUL ends a line for the reader, so the writer has to replace it as well.
    p.PositionNumber = std::string("a\0b", 3);
    ProjectFile read;
    std::string error;
    ASSERT_TRUE(Parse(Write(p), read, error)) << error;
    EXPECT_EQ(read.ProjectName, "Zeile 1  Zeile 2");
    EXPECT_EQ(read.PositionNumber, "a b");
    // A field further on still holds its own value, which shows that the number of lines has not
    // changed.
    EXPECT_EQ(read.Lengths[1], "4500");

    // The text is ten bytes over the limit. The writer shortens it instead of storing a line that
    // the parser would refuse, so a saved project can be opened again at the price of the cut-off
    // end.
    p.ProjectName = std::string(ProjectTextMaxBytes + 10, 'y');
    ASSERT_TRUE(Parse(Write(p), read, error)) << error;
    EXPECT_EQ(read.ProjectName.size(), ProjectTextMaxBytes);
}
