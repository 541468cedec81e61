// Selection of fire class "R-0": the 1272 keys, their designations and records, and what a run of
// the selection writes for a key with and without a record.
#include "catalogue/catalogue.h"
#include "input/input.h"
#include "section/section.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Short names for the catalogue's own class constants. They take their values from those
// constants, and as plain enumerators they convert to the int that Key expects for the class.
enum { None = AdditionalLayerClassNone, Z1 = AdditionalLayerClassZ1, Z1p = AdditionalLayerClassZ1p,
       Z2 = AdditionalLayerClassZ2, Z3 = AdditionalLayerClassZ3 };

// A TextTable with the additional-layer entries of every branch in one language.
std::vector<std::string> LayerTexts(const char *none, const char *z1, const char *z1p, const char *z2, const char *z3) {
    // Builds the table in two passes per branch block, and the order matters. For base 619 the
    // loop writes 620 to 631 in groups of four; the writes at base + 9 to base + 13 then replace
    // the third group (628 to 631) and extend it to 632, because that group has five entries with
    // z1p in the middle. Base 633 fills 634 to 646 the same way, so the two blocks do not overlap.
    std::vector<std::string> t(1100, "");
    for (int base : {619, 633}) {
        t[base] = none;
        for (int p = 0; p < 3; ++p) {
            const int at = base + 1 + 4 * p;
            t[at] = none;
            t[at + 1] = z1;
            t[at + 2] = z2;
            t[at + 3] = z3;
        }
        // The "Akustik" branch also names Z1p.
        t[base + 9] = none;
        t[base + 10] = z1;
        t[base + 11] = z1p;
        t[base + 12] = z2;
        t[base + 13] = z3;
    }
    // These two entries lie outside both blocks and hold the Z1 text again, so one text stands at
    // several indices and must give the same class from each.
    t[1096] = z1;
    t[1097] = z1;
    return t;
}

const std::vector<std::string> German = LayerTexts("keine Zusatzlage", "eine Zusatzlage (Z1)", "eine Zusatzlage (Z1p)",
                                                   "zwei Zusatzlagen (Z2)", "drei Zusatzlagen (Z3)");
const std::vector<std::string> French = LayerTexts("aucune couche add.", "une couche add. (CA1)",
                                                   "une couche add. (CA1p)", "deux couches add. (CA2)",
                                                   "trois couches add. (CA3)");

// Outputs preset to values no run writes, to see what a run leaves alone.
void Preset() {
    // Static, so the pointer stored in SelectedCatalogueRecord stays valid after Preset returns.
    static const unsigned char marker = 0;
    SelectedCatalogueRecord = {&marker, 1, 0};
    ElementDesignation = "untouched";
    CatalogueRecordSelectedFlag = 7;
    FireDesignAvailableFlag = 7;
    // Unlike the 7s above, 1 is a real state here: the tests watch whether a run clears it to 0 or
    // leaves it.
    FillPresentFlag = 1;
}

// Looks only at the three outputs that belong to a found record. FireDesignAvailableFlag and
// FillPresentFlag are left out because a run that finds no record still sets the first to 1 and,
// for some series, clears the second.
bool Untouched() {
    return SelectedCatalogueRecord.CopySize == 1 && ElementDesignation == "untouched" && CatalogueRecordSelectedFlag == 7;
}

// The codes as the cases below pair them with designations: series 1 Velda Q3, 2 Velda Q4, 3
// Sonvara Q Kl, 4 Sonvara Q3 Kl, 5 Morna Q, 6 Morna Q3, 7 Tiska Q3, 8 Tiska Q4; wood 1 FI, 2 WT;
// profile 1 GE, 2 reflektierend, 3 Akustik, with 4 used by the Sonvara series. The height is a
// zero-based index into a list, not a measure: for series 3, index 0 is 90 and index 1 is 116.
CatalogueKey Key(int series, int height, int wood, int profile, int layerClass) {
    return {series, height, wood, profile, layerClass};
}

// Returns the record of the first entry in table order, which matters for designations that name
// several records. Record numbers start at 1, so 0 can stand for a designation that is not in the
// table.
int RecordOf(const std::string &designation) {
    for (const CatalogueKeyEntry &e : CatalogueKeyTable())
        if (e.Designation == designation) return e.RecordNumber;
    return 0;
}

} // namespace

TEST(CatalogueKeys, CountsOfKeysDesignationsRecordsAndFireClasses) {
    const auto &table = CatalogueKeyTable();
    EXPECT_EQ(table.size(), 1272u);
    std::set<std::string> designations;
    std::map<int, std::set<std::string>> byRecord;
    // A set of the five key parts drops duplicates, so a size equal to the table's proves that no
    // key occurs twice.
    std::set<std::vector<int>> keys;
    int r30 = 0, r60 = 0, r90 = 0;
    for (const CatalogueKeyEntry &e : table) {
        designations.insert(e.Designation);
        byRecord[e.RecordNumber].insert(e.Designation);
        keys.insert({e.Key.Series, e.Key.Height, e.Key.Wood, e.Key.Profile, e.Key.LayerClass});
        r30 += e.HasR30;
        r60 += e.HasR60;
        r90 += e.HasR90;
    }
    EXPECT_EQ(keys.size(), 1272u);
    // Fewer designations than keys because the Sonvara names do not tell the profile. This fits 31
    // elements in two woods repeated over four profile codes: 31 * 2 * 3 = 186 repeats, and 1272 -
    // 186 = 1086.
    EXPECT_EQ(designations.size(), 1086u);
    EXPECT_EQ(byRecord.size(), 994u);
    EXPECT_EQ(byRecord.begin()->first, 1);
    // With 994 distinct whole numbers, a lowest of 1 and a highest of 994, the numbering has no
    // gaps.
    EXPECT_EQ(byRecord.rbegin()->first, 994);
    int one = 0, two = 0;
    for (const auto &[record, names] : byRecord) {
        one += names.size() == 1;
        two += names.size() == 2;
        // Two designations of one record are the spruce and silver-fir names of one element.
        if (names.size() == 2) {
            // The set is sorted, so its first and last elements are the two names. Cutting two
            // characters removes the wood suffix, FI or WT, and what remains has to be equal.
            const std::string a = *names.begin(), b = *names.rbegin();
            EXPECT_EQ(a.substr(0, a.size() - 2), b.substr(0, b.size() - 2)) << record;
        }
    }
    // The two counts add up to 994, so no record has three or more names. They also account for
    // the keys: 716 + 2 * 278 = 1272.
    EXPECT_EQ(one, 716);
    EXPECT_EQ(two, 278);
    EXPECT_EQ(r30, 1048);
    EXPECT_EQ(r60, 488);
    EXPECT_EQ(r90, 94);
}

TEST(CatalogueKeys, RecordsNamedByTheirDesignations) {
    const std::map<std::string, int> named = {
        {"Velda Q3 Z1 143 GE FI", 479},          {"Velda Q3 Z1 143 GE WT", 479},
        {"Morna Q 70 Akustik FI", 129},          {"Morna Q 143 reflektierend FI", 138},
        {"Morna Q3 Z1+ 355 Akustik FI", 196},    {"Tiska Q3 395 Akustik WT", 691},
        {"Tiska Q3 Z1 302 reflektierend FI", 759}, {"Tiska Q4 Z1 302 GE FI", 986},
        {"Tiska Q4 Z1 302 GE WT", 986},          {"Velda Q3 Z2 302 reflektierend FI", 458},
        {"Velda Q4 Z2 222 reflektierend FI", 569}, {"Velda Q3 302 Akustik FI", 391},
        {"Velda Q4 Z2 302 Akustik FI", 525},     {"Morna Q 70 reflektierend FI", 140},
    };
    for (const auto &[designation, record] : named) EXPECT_EQ(RecordOf(designation), record) << designation;
    // "Sonvara Q3 Kl 196" names four records; the first profile code's is record 6.
    std::set<int> sonvara;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable())
        if (e.Designation == "Sonvara Q3 Kl 196 FI") sonvara.insert(e.RecordNumber);
    // The four records lie 31 apart, the length of one profile code's run: 3 + 14 + 14.
    EXPECT_EQ(sonvara, (std::set<int>{6, 37, 68, 99}));
}

TEST(CatalogueKeys, RecordsRunSeriesBySeriesInTheCatalogueOrder) {
    struct Run {
        const char *stem;
        int first, last;
    };
    // The ranges join without gaps from 1 to 994. The space ending "Morna Q " keeps that stem from
    // matching "Morna Q3", whereas "Sonvara Q" is meant to cover both Sonvara series, which
    // alternate within records 1 to 124.
    const Run runs[] = {{"Sonvara Q", 1, 124}, {"Morna Q ", 125, 144},  {"Morna Q3", 145, 377}, {"Velda Q3", 378, 491},
                        {"Velda Q4", 492, 605}, {"Tiska Q3", 606, 853}, {"Tiska Q4", 854, 994}};
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        // Starts false, so a designation that matches no stem fails as well. No stem is a prefix
        // of another, so at most one run decides the result.
        bool inRun = false;
        for (const Run &r : runs)
            if (e.Designation.rfind(r.stem, 0) == 0) inRun = e.RecordNumber >= r.first && e.RecordNumber <= r.last;
        EXPECT_TRUE(inRun) << e.Designation << " at " << e.RecordNumber;
    }
    // The Sonvara runs: per profile code 3 Sonvara Q Kl (116, 143, 90), then 14 + 14 Sonvara Q3 Kl.
    EXPECT_EQ(RecordOf("Sonvara Q Kl 116 FI"), 1);
    // Height 90 comes last of the three records although it has height index 0, so a record number
    // cannot be worked out by adding the index to the start of a run.
    EXPECT_EQ(RecordOf("Sonvara Q Kl 90 FI"), 3);
    EXPECT_EQ(RecordOf("Sonvara Q3 Kl 143 FI"), 4);
    EXPECT_EQ(RecordOf("Sonvara Q3 Kl Z1 435 WT"), 31);
}

TEST(CatalogueKeys, AdditionalLayerTextsGiveTheirClassInTheCurrentLanguageOnly) {
    EXPECT_EQ(AdditionalLayerClassOfText("keine Zusatzlage", German), None);
    EXPECT_EQ(AdditionalLayerClassOfText("eine Zusatzlage (Z1)", German), Z1);
    EXPECT_EQ(AdditionalLayerClassOfText("eine Zusatzlage (Z1p)", German), Z1p);
    EXPECT_EQ(AdditionalLayerClassOfText("zwei Zusatzlagen (Z2)", German), Z2);
    EXPECT_EQ(AdditionalLayerClassOfText("drei Zusatzlagen (Z3)", German), Z3);
    EXPECT_EQ(AdditionalLayerClassOfText("une couche add. (CA1)", French), Z1);
    // The class depends on the table passed in: a text that is valid in one language is unknown in
    // the other.
    EXPECT_EQ(AdditionalLayerClassOfText("une couche add. (CA1)", German), AdditionalLayerClassUnknown);
    EXPECT_EQ(AdditionalLayerClassOfText("", German), AdditionalLayerClassUnknown);
    // The comparison is case-sensitive; the capital E alone makes the text unknown.
    EXPECT_EQ(AdditionalLayerClassOfText("Eine Zusatzlage (Z1)", German), AdditionalLayerClassUnknown);
}

TEST(CatalogueSelection, WoodZeroSelectsNothingAndLeavesTheFillFlagEvenForSeries3And5) {
    for (int series : {1, 3, 5}) {
        Preset();
        // Series 3 and 5 clear the fill flag in other runs even when no record is found. That it
        // stays 1 here shows that wood 0 ends the selection before that step.
        SelectCatalogueElementR0B(Key(series, 0, 0, 1, None));
        EXPECT_TRUE(Untouched()) << series;
        EXPECT_EQ(FireDesignAvailableFlag, 1);
        EXPECT_EQ(FillPresentFlag, 1) << series;
    }
}

TEST(CatalogueSelection, Series3IgnoresTheClassAndClearsTheFill) {
    Preset();
    // The Z2 class has no part in the result: height index 1 and wood 2 alone lead to "Sonvara Q
    // Kl 116 WT".
    SelectCatalogueElementR0B(Key(3, 1, 2, 2, AdditionalLayerClassOfText("zwei Zusatzlagen (Z2)", German)));
    EXPECT_EQ(CatalogueRecordSelectedFlag, 1);
    EXPECT_EQ(ElementDesignation, "Sonvara Q Kl 116 WT");
    EXPECT_EQ(FillPresentFlag, 0);
    EXPECT_EQ(FireDesignAvailableFlag, 1);
    // A text of no class still finds series 3.
    Preset();
    SelectCatalogueElementR0B(Key(3, 0, 1, 4, AdditionalLayerClassUnknown));
    EXPECT_EQ(ElementDesignation, "Sonvara Q Kl 90 FI");
    // Height index 3 lies outside its list: no record, the fill flag cleared all the same.
    Preset();
    SelectCatalogueElementR0B(Key(3, 3, 1, 1, None));
    EXPECT_TRUE(Untouched());
    EXPECT_EQ(FillPresentFlag, 0);
}

TEST(CatalogueSelection, MornaQClearsTheFillOnlyWithoutAdditionalLayer) {
    Preset();
    // With a layer class, series 5 finds no record and also keeps the fill flag. The next run has
    // no layer but a height index outside the list, and clears the flag without finding a record,
    // so the class decides this and not the success of the search.
    SelectCatalogueElementR0B(Key(5, 0, 1, 1, Z1));
    EXPECT_TRUE(Untouched());
    EXPECT_EQ(FillPresentFlag, 1);
    Preset();
    SelectCatalogueElementR0B(Key(5, 4, 1, 1, None));
    EXPECT_TRUE(Untouched());
    EXPECT_EQ(FillPresentFlag, 0);
    Preset();
    SelectCatalogueElementR0B(Key(5, 0, 2, 2, None));
    EXPECT_EQ(ElementDesignation, "Morna Q 70 reflektierend WT");
    EXPECT_EQ(FillPresentFlag, 0);
}

TEST(CatalogueSelection, HeightIndicesCountFromTheStartOfTheirList) {
    struct Case {
        CatalogueKey key;
        const char *designation; // nullptr: no record
    };
    // The list an index counts in depends on series, class and profile. In series 1 the Z2 list
    // starts at 169, so 302 is index 5 and index 6 is outside; without a layer the list starts one
    // height earlier and 302 is index 6. In series 7 index 0 means 116 for Z1 but 143 for Z1p. The
    // nullptr cases include a negative index, unknown series 0 and 9, profile 0, and classes the
    // series does not have for that profile, such as Z1p in series 2 outside Akustik.
    const Case cases[] = {
        {Key(1, 0, 1, 1, Z2), "Velda Q3 Z2 169 GE FI"},
        {Key(1, 5, 1, 1, Z2), "Velda Q3 Z2 302 GE FI"},
        {Key(1, 6, 1, 1, Z2), nullptr},
        {Key(1, 6, 1, 1, None), "Velda Q3 302 GE FI"},
        {Key(7, 0, 1, 1, Z1), "Tiska Q3 Z1 116 GE FI"},
        {Key(7, 0, 1, 3, Z1p), "Tiska Q3 Z1+ 143 Akustik FI"},
        {Key(8, 0, 2, 3, None), "Tiska Q4 90 Akustik WT"},
        {Key(8, 0, 2, 3, Z1), "Tiska Q4 Z1 116 Akustik WT"},
        {Key(6, 13, 1, 2, None), "Morna Q3 435 reflektierend FI"},
        {Key(6, 12, 1, 2, Z2), "Morna Q3 Z2 435 reflektierend FI"},
        {Key(6, 13, 1, 2, Z2), nullptr},
        {Key(4, 13, 2, 4, Z1), "Sonvara Q3 Kl Z1 435 WT"},
        {Key(4, 14, 2, 4, Z1), nullptr},
        {Key(4, 0, 1, 1, Z2), nullptr},
        {Key(2, 0, 1, 1, Z1p), nullptr},
        {Key(2, 0, 1, 2, Z1p), nullptr},
        {Key(2, 0, 1, 3, Z1p), "Velda Q4 Z1+ 143 Akustik FI"},
        {Key(2, 0, 1, 4, None), nullptr},
        {Key(1, 0, 1, 1, Z3), nullptr},
        {Key(8, 0, 1, 3, Z3), nullptr},
        {Key(0, 0, 1, 1, None), nullptr},
        {Key(1, 0, 1, 0, None), nullptr},
        {Key(1, -1, 1, 1, None), nullptr},
        {Key(9, 0, 1, 1, None), nullptr},
    };
    for (const Case &c : cases) {
        Preset();
        SelectCatalogueElementR0B(c.key);
        if (c.designation) {
            EXPECT_EQ(ElementDesignation, c.designation);
            EXPECT_EQ(CatalogueRecordSelectedFlag, 1);
        } else {
            EXPECT_TRUE(Untouched()) << ElementDesignation;
        }
        // Holds for both outcomes: the flag is set to 1 whether or not a record was found.
        EXPECT_EQ(FireDesignAvailableFlag, 1);
    }
}

TEST(CatalogueSelection, ClosedSoffitsShareOneRecordForBothWoodsOthersDoNot) {
    Preset();
    SelectCatalogueElementR0B(Key(6, 3, 1, 1, Z1));
    // Saved at once, because the next run overwrites SelectedCatalogueRecord. Comparing offsets is
    // enough here, since the same function, and so the same copy, is used throughout.
    const size_t spruce = SelectedCatalogueRecord.Offset;
    EXPECT_EQ(ElementDesignation, "Morna Q3 Z1 222 GE FI");
    SelectCatalogueElementR0B(Key(6, 3, 2, 1, Z1));
    EXPECT_EQ(SelectedCatalogueRecord.Offset, spruce);
    EXPECT_EQ(ElementDesignation, "Morna Q3 Z1 222 GE WT");
    SelectCatalogueElementR0B(Key(6, 3, 1, 2, Z1));
    const size_t reflectingSpruce = SelectedCatalogueRecord.Offset;
    SelectCatalogueElementR0B(Key(6, 3, 2, 2, Z1));
    EXPECT_NE(SelectedCatalogueRecord.Offset, reflectingSpruce);
    // The acoustic-classic profiles: four records under one designation.
    std::set<size_t> offsets;
    for (int profile = 1; profile <= 4; ++profile) {
        SelectCatalogueElementR0B(Key(4, 5, 1, profile, None));
        EXPECT_EQ(ElementDesignation, "Sonvara Q3 Kl 275 FI");
        offsets.insert(SelectedCatalogueRecord.Offset);
    }
    // A set drops equal offsets, so a size of 4 means that each profile code led to a record of
    // its own.
    EXPECT_EQ(offsets.size(), 4u);
}

TEST(CatalogueSelection, FrenchTextsSelectWhatTheGermanOnesDid) {
    Preset();
    // The text only serves to obtain the class; the selection itself sees a number and does not
    // depend on the language.
    SelectCatalogueElementR0B(Key(7, 2, 1, 2, AdditionalLayerClassOfText("eine Zusatzlage (Z1)", German)));
    const std::string german = ElementDesignation;
    const size_t offset = SelectedCatalogueRecord.Offset;
    Preset();
    SelectCatalogueElementR0B(Key(7, 2, 1, 2, AdditionalLayerClassOfText("une couche add. (CA1)", French)));
    EXPECT_EQ(ElementDesignation, german);
    EXPECT_EQ(ElementDesignation, "Tiska Q3 Z1 169 reflektierend FI");
    EXPECT_EQ(SelectedCatalogueRecord.Offset, offset);
    // A German text while French is current matches no class.
    Preset();
    // The lookup gives the unknown class, which series 7 does not accept, while series 3 ignores
    // the class and would still find its record.
    SelectCatalogueElementR0B(Key(7, 2, 1, 2, AdditionalLayerClassOfText("eine Zusatzlage (Z1)", French)));
    EXPECT_TRUE(Untouched());
}

TEST(CatalogueSelection, EachElementTypeReadsItsOwnCopyAtTheSameOffset) {
    const CatalogueKey key = Key(6, 9, 1, 3, Z1p); // "Morna Q3 Z1+ 355 Akustik FI", record 196
    std::vector<CatalogueRecordPosition> seen;
    // The three functions share one signature, so they can be run in a loop over the same key.
    // Each position is stored before the next run replaces it.
    for (auto select : {SelectCatalogueElementR0A, SelectCatalogueElementR0B, SelectCatalogueElementR0C}) {
        Preset();
        select(key);
        EXPECT_EQ(ElementDesignation, "Morna Q3 Z1+ 355 Akustik FI");
        seen.push_back(SelectedCatalogueRecord);
    }
    EXPECT_EQ(seen[0].Copy, CatalogueR0CopyStart('A').Copy);
    EXPECT_EQ(seen[1].Copy, CatalogueR0CopyStart('B').Copy);
    EXPECT_EQ(seen[2].Copy, CatalogueR0CopyStart('C').Copy);
    // Compared before the reads below, because ReadCatalogueRecord moves the offset of the
    // position it is given.
    EXPECT_EQ(seen[0].Offset, seen[1].Offset);
    EXPECT_EQ(seen[2].Offset, seen[1].Offset);
    // Copy C carries a joint of 9 mm right of the first board of layer 5 that the others do not.
    CrossSectionFile b{}, c{};
    // ASSERT stops the test when a read fails, since the widths compared afterwards would then
    // mean nothing.
    ASSERT_TRUE(ReadCatalogueRecord(seen[1], b));
    ASSERT_TRUE(ReadCatalogueRecord(seen[2], c));
    // Indices count from zero: Layers[4] is layer 5.
    EXPECT_EQ(b.Layers[4].Widths[7], 0);
    EXPECT_EQ(c.Layers[4].Widths[7], 9);
}

TEST(CatalogueSelection, TheSelectedRecordIsReadFromItsStartAndLeavesThePositionBehindIt) {
    Preset();
    SelectCatalogueElementR0B(Key(1, 0, 1, 1, Z1)); // "Velda Q3 Z1 143 GE FI"
    // A copy, so that reading moves this position and leaves the selected one at the start of the
    // record.
    CatalogueRecordPosition position = SelectedCatalogueRecord;
    const size_t start = position.Offset;
    CrossSectionFile f{};
    ASSERT_TRUE(ReadCatalogueRecord(position, f));
    EXPECT_EQ(f.LayerCount, 5);
    EXPECT_EQ(position.Offset - start, 530u);
    // The key selects record 479. After its 530 bytes the position stands exactly at the start of
    // record 480, so records follow each other without padding and can be read in sequence.
    EXPECT_EQ(position.Offset, CatalogueR0RecordOffset(480));
    // A second run with the same key selects the same record again.
    SelectCatalogueElementR0B(Key(1, 0, 1, 1, Z1));
    EXPECT_EQ(SelectedCatalogueRecord.Offset, start);
    EXPECT_EQ(ElementDesignation, "Velda Q3 Z1 143 GE FI");
}

TEST(CatalogueKeys, FireClassesWithARecordFollowSeriesClassProfileAndHeight) {
    // The flags stand in the order R30, R60, R90. The pairs show what each factor changes: for
    // Velda Q3 GE at 143, Z1 adds R60 to R30; for Sonvara Q3 Kl Z1, going from 143 to 169 adds
    // R60; and at 143 without a layer, Akustik has no fire class where GE has R30.
    std::map<std::string, std::vector<bool>> expected = {
        {"Velda Q3 Z2 169 GE FI", {true, true, true}},
        {"Velda Q3 Z2 169 Akustik FI", {true, true, false}},
        {"Velda Q3 Z1 143 GE FI", {true, true, false}},
        {"Velda Q3 Z1 143 reflektierend WT", {true, false, false}},
        {"Velda Q3 143 GE FI", {true, false, false}},
        {"Velda Q3 143 Akustik FI", {false, false, false}},
        {"Morna Q 70 GE FI", {true, false, false}},
        {"Morna Q 70 Akustik FI", {false, false, false}},
        {"Sonvara Q Kl 90 FI", {true, false, false}},
        {"Sonvara Q3 Kl Z1 143 FI", {true, false, false}},
        {"Sonvara Q3 Kl Z1 169 FI", {true, true, false}},
        {"Sonvara Q3 Kl 435 FI", {true, false, false}},
    };
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        auto it = expected.find(e.Designation);
        // Only the designations listed above are compared. A Sonvara designation comes up once per
        // profile code, and all its entries must carry the same flags.
        if (it == expected.end()) continue;
        EXPECT_EQ((std::vector<bool>{e.HasR30, e.HasR60, e.HasR90}), it->second) << e.Designation;
    }
}
