// Every ".qxs" fixture and every stored catalogue record opened as a file in the editor leaves the
// same section model, editor entries and messages as the committed digests say.
#include "tests/section/editor_fixture.h"
#include "tests/section/section_digest.h"

#include "catalogue/catalogue.h"
#include "program/windows.h"

#include <algorithm>
#include <filesystem>

using namespace editor_test;

namespace {

struct NamedFile {
    std::string Name;
    std::vector<unsigned char> Bytes;
};

std::vector<unsigned char> RecordBytes(CatalogueRecordPosition position) {
    const size_t start = position.Offset;
    CrossSectionFile file{};
    if (!ReadCatalogueRecord(position, file)) return {};
    return std::vector<unsigned char>(position.Copy + start, position.Copy + position.Offset);
}

// The fuzz corpora and regressions of the file formats, then the records of copy B of every class.
std::vector<NamedFile> EveryFile() {
    std::vector<NamedFile> out;
    const char *root = std::getenv("QDM_SOURCE_DIR");
    const std::filesystem::path base = std::string(root ? root : ".") + "/tests/fuzz";
    for (const char *folder : {"corpus/section_file", "regressions/section_file", "corpus/catalogue_record"}) {
        std::vector<std::filesystem::path> paths;
        for (const auto &entry : std::filesystem::directory_iterator(base / folder)) paths.push_back(entry.path());
        std::sort(paths.begin(), paths.end());
        for (const auto &path : paths)
            out.push_back({std::string(folder) + "/" + path.filename().string(), ReadBytes(path.string())});
    }
    for (int k = 1; k <= CatalogueR0RecordCount; ++k) {
        CatalogueRecordPosition position = CatalogueR0CopyStart('B');
        position.Offset = CatalogueR0RecordOffset(k);
        out.push_back({section_digest::Numbered("R0-B-", k), RecordBytes(position)});
    }
    const std::pair<const char *, const FireCatalogueStore *> stores[] = {
        {"R30-", &CatalogueR30Store()}, {"R60-", &CatalogueR60Store()}, {"R90-", &CatalogueR90Store()}};
    for (const auto &[prefix, store] : stores)
        for (int k = 1; k <= FireCatalogueRecordCount(*store); ++k)
            out.push_back({section_digest::Numbered(prefix, k), RecordBytes(FireCatalogueRecord(*store, 'B', k))});
    return out;
}

} // namespace

TEST_F(EditorTest, EveryFixtureAndRecordOpensAsItsCommittedDigestSays) {
    section_digest::Table table("tests/section/file_digests.txt");
    const std::vector<NamedFile> files = EveryFile();
    ASSERT_GT(files.size(), size_t(CatalogueR0RecordCount + CatalogueR30RecordCount + CatalogueR60RecordCount +
                                   CatalogueR90RecordCount));
    const std::string path = TempPath("digest.qxs");
    for (size_t k = 0; k < files.size(); ++k) {
        if (!table.Loads(k)) continue;
        ASSERT_FALSE(files[k].Bytes.empty()) << files[k].Name;
        WriteBytes(path, files[k].Bytes);
        GuiTestClearShown();
        OpenFile(path);
        // The temporary path differs from run to run; the model keeps the file's name as opened.
        ASSERT_EQ(SectionFileName, path) << files[k].Name;
        SectionFileName = "digest.qxs";
        section_digest::Digest d;
        section_digest::AddSectionModel(d);
        section_digest::AddEditorEntries(d, SectionEditorWindow);
        section_digest::AddMessagesShown(d);
        table.Take(files[k].Name, d.Hex());
    }
    std::remove(path.c_str());
    table.Finish(files.size());
}
