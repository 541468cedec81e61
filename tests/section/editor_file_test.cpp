// The ".qxs" cross-section file written and read by the editor: the byte layout, the round trip,
// the catalogue's dimension-line marker 39, and damaged files that must change nothing.
#include <sys/stat.h>
#include "editor_fixture.h"

#include <cmath>
#include <limits>

using namespace editor_test;

namespace {

// An independent writer of the expected bytes: little-endian, no padding.
struct Bytes {
    std::vector<unsigned char> v;
    void B(int x) { v.push_back(uint8_t(x)); }
    void L(int32_t x) {
        uint32_t w;
        std::memcpy(&w, &x, 4);
        for (int k = 0; k < 4; ++k) v.push_back(uint8_t(w >> (8 * k)));
    }
    void F(float x) {
        uint32_t w;
        std::memcpy(&w, &x, 4);
        for (int k = 0; k < 4; ++k) v.push_back(uint8_t(w >> (8 * k)));
    }
};

float FloatAt(const std::vector<unsigned char> &v, size_t at) {
    float f;
    std::memcpy(&f, v.data() + at, 4);
    return f;
}
int32_t IntAt(const std::vector<unsigned char> &v, size_t at) {
    int32_t i;
    std::memcpy(&i, v.data() + at, 4);
    return i;
}
void PutInt(std::vector<unsigned char> &v, size_t at, int32_t x) { std::memcpy(v.data() + at, &x, 4); }
void PutFloat(std::vector<unsigned char> &v, size_t at, float x) { std::memcpy(v.data() + at, &x, 4); }

// A four-layer section in individual mode with a cross layer, both extra rows, absorber and
// dimension-line fields: every conditional part of the file is present.
void BuildRichSection() {
    Choose(6002, 3);
    ASSERT_EQ(LayerCount, 4);
    Enter(6007, "600");
    Enter(5051, "600");                    // layer 1: one board over the width
    Enter(5113, "20");                     // layer 3: f1, b1, f2, b2
    Enter(5053, "250");
    Enter(5123, "10");
    Enter(5063, "250");
    Enter(5054, "300");                    // layer 4: b1, b2
    Enter(5064, "300");
    Click(5012);
    ASSERT_EQ(CrossLayerFlag[2], 1);
    Enter(5042, "80");
    Enter(7042, "120");
    Click(5010);
    Enter(5030, "20");
    Enter(5110, "600");
    Enter(5060, "50");
    Enter(7049, "100");
    Click(6010);
    Enter(6030, "5");
    Enter(6040, "10");
    Enter(6110, "590");
    Enter(6060, "80");
    Enter(7040, "90");
    Enter(7052, "34");
    Enter(7054, "1");
    Enter(7055, "4");
    Enter(6009, "12,5");
}

} // namespace

// Three layers, net widths only, no extra rows: 41 + 85 n = 296 bytes to the marker, two BSSH
// pairs and the six fill bytes make 306.
TEST_F(EditorTest, SimpleThreeLayerFileMatchesTheLayoutByteForByte) {
    Click(6004);
    ASSERT_EQ(State(6004), 0);
    Enter(5181, "600");
    Enter(5182, "610");
    Enter(5183, "620");
    Enter(5202, "500");
    Enter(5203, "510");
    ASSERT_TRUE(MessagesShown().empty());
    std::string path = TempPath("simple.qxs");
    SaveAs(path);
    std::vector<unsigned char> got = ReadBytes(path);

    Bytes e;
    e.B(3); e.F(625); e.F(0); e.B(0);
    const float t[3] = {17, 20, 26.5f};
    const int32_t net[3] = {600, 610, 620}, contact[3] = {0, 500, 510};
    for (int i = 0; i < 3; ++i) {
        e.L(0); e.L(0); e.F(t[i]); e.L(100);
        for (int j = 0; j < 13; ++j) e.L(0);
        e.L(net[i]); e.L(0); e.L(contact[i]); e.L(0);
    }
    e.F(100); e.F(100); e.F(0); e.F(1); e.B(1); e.F(1); e.F(0); e.F(1); e.B(1);
    e.B(1); e.B(0); e.B(0);  // "keine Blockfuge" set
    e.B(9);
    ASSERT_EQ(e.v.size(), 41u + 85u * 3u);
    e.B(1); e.B(0);          // "kein BSSH" on, layer 1 material C24
    e.B(0); e.B(0);          // layer 2 option off
    e.B(0); e.B(0); e.F(0);  // no fill
    ASSERT_EQ(e.v.size(), 306u);
    EXPECT_EQ(got, e.v);
    std::remove(path.c_str());
}

// Individual mode with both rows: 49 + 92 n + 21 + 26 bytes, each conditional part where the
// layout puts it.
TEST_F(EditorTest, IndividualModeWritesTheConditionalParts) {
    Click(5010);
    Enter(5030, "20");
    Enter(5110, "625");
    Enter(5060, "50");
    Enter(7049, "100");
    Click(6010);
    Enter(6030, "5");
    Enter(6040, "10");
    Enter(6110, "600");
    Enter(6060, "80");
    Enter(7040, "90");
    std::string path = TempPath("rows.qxs");
    SaveAs(path);
    std::vector<unsigned char> v = ReadBytes(path);
    ASSERT_EQ(v.size(), size_t(49 + 92 * 3 + 21 + 26));
    EXPECT_EQ(v[295], 9);
    EXPECT_EQ(v[300], 1);                 // top row on
    EXPECT_EQ(FloatAt(v, 301), 20.0f);    // d
    EXPECT_EQ(FloatAt(v, 309), 625.0f);   // b
    EXPECT_EQ(v[313], 1);                 // bottom row on
    EXPECT_EQ(FloatAt(v, 314), 5.0f);     // du
    EXPECT_EQ(FloatAt(v, 318), 10.0f);    // do
    EXPECT_EQ(FloatAt(v, 326), 600.0f);   // b
    EXPECT_EQ(FloatAt(v, 330), 50.0f);    // top share
    EXPECT_EQ(FloatAt(v, 334), 80.0f);    // bottom share
    EXPECT_EQ(IntAt(v, 350), 100);        // top row board width
    EXPECT_EQ(IntAt(v, 355), 90);         // bottom row board width
    std::remove(path.c_str());
}

TEST_F(EditorTest, SavingOpeningAndSavingAgainGivesTheSameBytes) {
    BuildRichSection();
    ASSERT_TRUE(MessagesShown().empty()) << MessagesShown()[0];
    std::string first = TempPath("a.qxs"), second = TempPath("b.qxs");
    SaveAs(first);
    std::vector<unsigned char> a = ReadBytes(first);
    ASSERT_EQ(a.size(), size_t(49 + 92 * 4 + 21 + 26));
    Click(222);
    ASSERT_EQ(LayerCount, 3);
    OpenFile(first);
    EXPECT_TRUE(MessagesShown().empty());
    EXPECT_EQ(LayerCount, 4);
    EXPECT_EQ(CrossLayerFlag[2], 1);
    EXPECT_EQ(Field(6007), "600");
    EXPECT_EQ(Field(6009), "12.50");
    EXPECT_EQ(Field(7052), "34");
    SaveAs(second);
    EXPECT_EQ(ReadBytes(second), a);
    std::remove(first.c_str());
    std::remove(second.c_str());
}

// The second integer of the last field being 39 means dimension lines from layer 1 to layer n,
// whatever the third holds.
TEST_F(EditorTest, MarkerValue39DrawsDimensionLinesFromBottomToTop) {
    BuildRichSection();
    std::string path = TempPath("m39.qxs");
    SaveAs(path);
    std::vector<unsigned char> v = ReadBytes(path);
    PutInt(v, v.size() - 8, 39);
    PutInt(v, v.size() - 4, 77);
    WriteBytes(path, v);
    Click(222);
    OpenFile(path);
    EXPECT_TRUE(MessagesShown().empty());
    EXPECT_EQ(Field(7054), "1");
    EXPECT_EQ(Field(7055), "4");
    EXPECT_EQ(DimensionLineLayers[0], 1);
    EXPECT_EQ(DimensionLineLayers[1], 4);
    std::remove(path.c_str());
}

// A damaged file gives one message and leaves the editor's section exactly as it was.
TEST_F(EditorTest, DamagedFilesAreRefusedAndLeaveTheSectionAlone) {
    BuildRichSection();
    std::string path = TempPath("good.qxs");
    SaveAs(path);
    const std::vector<unsigned char> good = ReadBytes(path);
    ASSERT_GT(good.size(), 300u);

    // The section in the editor when the damaged files are opened.
    Click(222);
    Enter(6007, "700");
    Enter(5031, "30");
    GuiTestClearShown();

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char *name;
        std::vector<unsigned char> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"one byte", {good.begin(), good.begin() + 1}});
    cases.push_back({"cut in the header", {good.begin(), good.begin() + 7}});
    cases.push_back({"cut in a layer", {good.begin(), good.begin() + 100}});
    cases.push_back({"cut before the marker", {good.begin(), good.begin() + 40 + 85 * 4}});
    cases.push_back({"cut in the extension", {good.begin(), good.end() - 1}});
    auto mutated = [&](const char *name, auto change) {
        Case c{name, good};
        change(c.bytes);
        cases.push_back(c);
    };
    mutated("no layers", [](auto &b) { b[0] = 0; });
    mutated("nine layers", [](auto &b) { b[0] = 9; });
    mutated("NaN element width", [&](auto &b) { PutFloat(b, 1, nan); });
    mutated("infinite thickness", [&](auto &b) { PutFloat(b, 10 + 8, inf); });
    mutated("huge thickness", [&](auto &b) { PutFloat(b, 10 + 8, 3.0e38f); });
    mutated("negative board width", [](auto &b) { PutInt(b, 10 + 16, -5); });
    mutated("cross flag 7", [](auto &b) { PutInt(b, 10, 7); });
    mutated("bottom layer as cross layer", [](auto &b) { PutInt(b, 10, 1); });
    mutated("material 9", [](auto &b) { PutInt(b, 10 + 84 + 4, 9); });
    mutated("share 250", [](auto &b) { PutInt(b, 10 + 84 + 12, 250); });
    mutated("NaN additional weight", [&](auto &b) { PutFloat(b, 10 + 84 * 4 + 21, nan); });
    mutated("NaN fill area", [&](auto &b) { PutFloat(b, b.size() - 12 - 5 - 5 - 10 - 4, nan); });

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.bytes);
        GuiTestClearShown();
        OpenFile(path);
        std::vector<std::string> shown = MessagesShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].substr(0, 12), "Information|");
        EXPECT_EQ(LayerCount, 3);
        EXPECT_EQ(SectionWidth, 700.0f);
        EXPECT_EQ(LayerThickness[1], 30.0f);
        EXPECT_EQ(Field(6007), "700");
        EXPECT_EQ(Field(5031), "30.0");
        EXPECT_EQ(State(6004), 1);
    }
    std::remove(path.c_str());
}

TEST_F(EditorTest, SavingNamesTheFileAndReportsFailures) {
    EXPECT_EQ(SectionFilePathWithExtension("C:\\a"), "C:\\a.qxs");
    EXPECT_EQ(SectionFilePathWithExtension("C:\\a.qxs"), "C:\\a.qxs");
    EXPECT_EQ(SectionFilePathWithExtension(""), ".qxs");

    // A cancelled dialog writes nothing and says nothing.
    Click(666);
    EXPECT_TRUE(MessagesShown().empty());

    std::string path = TempPath("named");
    SaveAs(path);
    EXPECT_EQ(ReadBytes(path + ".qxs").size(), size_t(49 + 92 * 3));
    EXPECT_TRUE(ReadBytes(path + ".qxs.tmp~").empty());
    std::remove((path + ".qxs").c_str());

    SaveAs("/nonexistent-folder-qdm/x.qxs");
    std::vector<std::string> shown = MessagesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Information|Datei konnte nicht erstellt werden!\r"
                        "In diesem Ordner kann keine Datei angelegt werden.");
}

// A failed save never reads like a success, and the file the user protected keeps its bytes.
TEST_F(EditorTest, FailedSaveNamesItsReasonWithoutASuccessWord) {
    const std::string path = TempPath("protected.qxs");
    SaveAs(path);
    const std::vector<unsigned char> old = ReadBytes(path);
    ASSERT_FALSE(old.empty());
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    GuiTestClearShown();
    SaveAs(path);
    std::vector<std::string> shown = MessagesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Information|Fehler beim Schreiben der Datei!\rDie Datei ist schreibgeschützt und wurde "
                        "nicht verändert.");
    EXPECT_EQ(shown[0].find("gespeichert"), std::string::npos);
    EXPECT_EQ(ReadBytes(path), old);
    chmod(path.c_str(), 0644);
    std::remove(path.c_str());
}

TEST_F(EditorTest, FileTooLargeForASectionIsRefusedWithItsReason) {
    const std::string path = TempPath("large.qxs");
    WriteBytes(path, std::vector<unsigned char>(kMaxSectionFileBytes + 1, 3));
    GuiTestClearShown();
    OpenFile(path);
    std::vector<std::string> shown = MessagesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Information|Datei konnte nicht geladen werden!\rDie Datei ist zu groß für eine Querschnittsdatei.");
    // A missing file has no size to blame.
    std::remove(path.c_str());
    GuiTestClearShown();
    OpenFile(path);
    shown = MessagesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Information|Datei konnte nicht geladen werden!");
}

// The opened file's reference values, span and factors never count: a file is a section only.
TEST_F(EditorTest, OpeningResetsReferenceForcesAndFactors) {
    std::string path = TempPath("refs.qxs");
    SaveAs(path);
    std::vector<unsigned char> v = ReadBytes(path);
    size_t at = 10 + 84 * 3;
    PutFloat(v, at, 55);
    PutFloat(v, at + 4, 66);
    PutFloat(v, at + 8, 7);
    PutFloat(v, at + 12, 2);
    WriteBytes(path, v);
    ReferenceForces[0] = 1;
    StrengthFactors[0] = 3;
    OpenFile(path);
    EXPECT_EQ(ReferenceForces[0], 100.0f);
    EXPECT_EQ(ReferenceForces[1], 100.0f);
    EXPECT_EQ(SectionSpanInput, 0.0f);
    EXPECT_EQ(StrengthFactors[0], 1.0f);
    EXPECT_EQ(StrengthFactors[1], 1.0f);
    EXPECT_EQ(MaterialDivisor, 1.0f);
    std::remove(path.c_str());
}

// The loader's entries take a record the one way the editor takes a file, with the loader's own
// steps: the record fills the model and draws the section without any window.
TEST_F(EditorTest, LoaderEntriesTakeARecordOverTheEditorsOwnWay) {
    BuildRichSection();
    std::string path = TempPath("loader.qxs");
    SaveAs(path);
    std::vector<unsigned char> bytes = ReadBytes(path);
    std::remove(path.c_str());
    Click(1111);
    ASSERT_FALSE(GuiWindowExists(SectionEditorWindow));
    SetSectionStartValues();

    CrossSectionFile record{};
    std::string why;
    ASSERT_TRUE(ParseSectionFile(bytes.data(), bytes.size(), record, why)) << why;
    EditorEntriesRecord entries;
    CurrentEditorEntries = &entries;
    CurrentEditorWindow = SectionLoaderWindow;
    LoadMaterialTable();
    BuildEditorHeader();
    BuildLayerGrid();
    BuildFingerJointBoxes();
    GuiCreateImage(SectionDrawingImage, 976, 336);
    PutStoredRecordIntoEditor(record, StoredRecordSource::Catalogue);
    DrawCrossSection();
    CurrentEditorEntries = nullptr;
    CurrentEditorWindow = SectionEditorWindow;
    EXPECT_EQ(LayerCount, 4);
    EXPECT_EQ(SectionWidth, 600.0f);
    EXPECT_EQ(CrossLayerFlag[2], 1);
    EXPECT_EQ(CrossShare[2], 80);
    EXPECT_EQ(AdditionalSelfWeight, 12.5f);
    EXPECT_EQ(EntryTextOf(entries, 7052), "34");
    EXPECT_EQ(SectionHeight, 17.0f + 20 + 26.5f + 26.5f + 20 + 5 + 10);
    EXPECT_FALSE(GuiWindowExists(SectionLoaderWindow));
}

// A section of net widths only keeps its contact widths through saving and opening: the joints
// between boards play no part in that mode.
TEST_F(EditorTest, NetWidthFileKeepsItsContactWidths) {
    Click(6004);
    Enter(5181, "600");
    Enter(5182, "610");
    Enter(5183, "620");
    Enter(5202, "500");
    Enter(5203, "510");
    std::string path = TempPath("simple_open.qxs");
    SaveAs(path);
    Click(222);
    OpenFile(path);
    EXPECT_TRUE(MessagesShown().empty());
    EXPECT_EQ(State(6004), 0);
    EXPECT_EQ(ContactWidth[2], 500);
    EXPECT_EQ(ContactWidth[3], 510);
    EXPECT_EQ(Field(5202), "500");
    EXPECT_EQ(Field(5203), "510");
    EXPECT_EQ(NetWidth[2], 610.0f);
    std::remove(path.c_str());
}

// f7 is the rounded rest of the element width: 625.5 - 601 = 24.5 rounds half to even to 24 (not
// the rounded width 626 less 601).
TEST_F(EditorTest, RestJointRoundsTheDifferenceOfAnElementWidthWithAFraction) {
    Enter(5051, "601");
    ASSERT_EQ(Field(5171), "24");
    std::string path = TempPath("fraction.qxs");
    SaveAs(path);
    std::vector<unsigned char> v = ReadBytes(path);
    PutFloat(v, 1, 625.5f);
    WriteBytes(path, v);
    Click(222);
    OpenFile(path);
    EXPECT_TRUE(MessagesShown().empty());
    EXPECT_EQ(SectionWidth, 625.5f);
    EXPECT_EQ(Field(5171), "24");
    EXPECT_EQ(Field(5172), "626");  // 625.5 - 0 = 625.5 rounds to 626
    std::remove(path.c_str());
}

// With 39 in the second integer the third is never used, so a file that ends right after the 39 is
// complete; the same cut with any other dimension-line layer is a short file.
TEST_F(EditorTest, FileEndingAfterTheMarker39OpensWithDimensionLinesBottomToTop) {
    BuildRichSection();
    std::string path = TempPath("m39short.qxs");
    SaveAs(path);
    std::vector<unsigned char> v = ReadBytes(path);
    PutInt(v, v.size() - 8, 39);
    v.resize(v.size() - 4);
    WriteBytes(path, v);
    Click(222);
    OpenFile(path);
    EXPECT_TRUE(MessagesShown().empty());
    EXPECT_EQ(LayerCount, 4);
    EXPECT_EQ(Field(7054), "1");
    EXPECT_EQ(Field(7055), "4");
    PutInt(v, v.size() - 4, 2);
    WriteBytes(path, v);
    GuiTestClearShown();
    OpenFile(path);
    EXPECT_EQ(MessagesShown().size(), 1u);
    std::remove(path.c_str());
}

namespace {

// Saving over another existing section file asks first (No keeps it and shows the dialog again);
// the file the section came from is saved again without a question; a pipe is never opened.
TEST_F(EditorTest, SavingOverAnotherSectionFileAsksAndAPipeIsNotOpened) {
    const std::string own = TempPath("own.qxs"), other = TempPath("other.qxs"), pipe = TempPath("pipe.qxs");
    WriteBytes(other, {1, 2, 3});
    SaveAs(own);
    GuiTestClearShown();
    SaveAs(own);  // its own file
    EXPECT_TRUE(MessagesShown().empty());

    GuiTestClearShown();
    GuiTestQueueFileAnswer(other);
    GuiTestQueueMessageAnswer(GUI_ANSWER_NO);
    GuiTestQueueFileAnswer("");
    Click(666);
    std::vector<std::string> shown = MessagesShown();
    ASSERT_EQ(shown.size(), 1u);
    // The toolkit's question (in the language the program put in force), naming the file.
    EXPECT_EQ(shown[0].rfind("Speichern...|", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find(other.substr(other.rfind('/') + 1)), std::string::npos) << shown[0];
    EXPECT_EQ(ReadBytes(other), (std::vector<unsigned char>{1, 2, 3}));
    GuiTestQueueFileAnswer(other);
    GuiTestQueueMessageAnswer(GUI_ANSWER_YES);
    Click(666);
    EXPECT_EQ(ReadBytes(other), ReadBytes(own));

    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    GuiTestClearShown();
    OpenFile(pipe);
    shown = MessagesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Information|Datei konnte nicht geladen werden!\rDas ist keine Datei, sondern ein Ordner, "
                        "ein Gerät oder eine Pipe.");
    for (const std::string &path : {own, other, pipe}) std::remove(path.c_str());
}

}  // namespace
