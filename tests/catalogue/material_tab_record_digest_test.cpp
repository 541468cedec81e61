// Every stored record of every fire class loaded through the Material tab's loader leaves the same
// section model, the same loader entries and the same messages as the committed digests say: a
// change of the loading path that alters any value of any record shows here, with its record.
#include "tests/catalogue/material_tab_fixture.h"
#include "tests/section/section_digest.h"

#include "catalogue/catalogue.h"
#include "program/texts.h"
#include "program/windows.h"
#include "section/section.h"

#include <set>
#include <vector>

namespace {

CatalogueRecordPosition g_record = {nullptr, 0, 0};
std::string g_entries;

void SelectGivenRecord(const CatalogueKey &) {
    SelectedCatalogueRecord = g_record;
    CatalogueRecordSelectedFlag = 1;
    ElementDesignation = "record";
}

void DigestLoaderEntries() {
    section_digest::Digest d;
    section_digest::AddEditorEntries(d, CatalogueLoaderEntries);
    g_entries = d.Hex();
}

struct NamedRecord {
    std::string Name;
    CatalogueRecordPosition Position;
};

// The "R-0" records of copy B, and those of copies A and C whose bytes differ from B's; the three
// copies of each fire class are byte-equal, so copy B stands for them.
std::vector<NamedRecord> EveryStoredRecord() {
    std::vector<NamedRecord> out;
    std::set<std::vector<unsigned char>> seen;
    for (char type : {'B', 'A', 'C'}) {
        for (int k = 1; k <= CatalogueR0RecordCount; ++k) {
            CatalogueRecordPosition position = CatalogueR0CopyStart(type);
            position.Offset = CatalogueR0RecordOffset(k);
            CatalogueRecordPosition probe = position;
            CrossSectionFile file{};
            if (!ReadCatalogueRecord(probe, file)) continue;
            std::vector<unsigned char> bytes(position.Copy + position.Offset, position.Copy + probe.Offset);
            if (!seen.insert(bytes).second && type != 'B') continue;
            out.push_back({section_digest::Numbered(std::string("R0-") + type + "-", k), position});
        }
    }
    const std::pair<const char *, const FireCatalogueStore *> stores[] = {
        {"R30-", &CatalogueR30Store()}, {"R60-", &CatalogueR60Store()}, {"R90-", &CatalogueR90Store()}};
    for (const auto &[prefix, store] : stores)
        for (int k = 1; k <= FireCatalogueRecordCount(*store); ++k)
            out.push_back({section_digest::Numbered(prefix, k), FireCatalogueRecord(*store, 'B', k)});
    return out;
}

class RecordDigests : public MaterialTabShellTest {};

} // namespace

TEST_F(RecordDigests, EveryStoredRecordLoadsAsItsCommittedDigestSays) {
    section_digest::Table table("tests/catalogue/record_digests.txt");
    Choose(9, 1);
    GuiSetState(MainWindow, 15, 1);
    ASSERT_EQ(GuiGetText(MainWindow, 15), LabelTable[190]);
    for (auto &row : FireClassSelections)
        for (CatalogueSelection &tree : row) tree = SelectGivenRecord;
    CatalogueLoadFinishedHook = DigestLoaderEntries;
    const std::vector<NamedRecord> records = EveryStoredRecord();
    ASSERT_GT(records.size(), size_t(CatalogueR0RecordCount + CatalogueR30RecordCount + CatalogueR60RecordCount +
                                     CatalogueR90RecordCount));
    for (size_t k = 0; k < records.size(); ++k) {
        if (!table.Loads(k)) continue;
        g_record = records[k].Position;
        g_entries.clear();
        GuiTestClearShown();
        SectionInputError = 0;
        LoadCatalogueElement();
        Pump();
        section_digest::Digest d;
        section_digest::AddSectionModel(d);
        section_digest::AddMessagesShown(d);
        d.Add(g_entries);
        table.Take(records[k].Name, d.Hex());
    }
    CatalogueLoadFinishedHook = nullptr;
    table.Finish(records.size());
}
