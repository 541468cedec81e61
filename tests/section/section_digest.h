// A digest of the whole section model, of the entries of an editor window and of the messages
// shown, and the committed table of such digests that a changed loading path must reproduce.
// QDM_WRITE_DIGESTS=1 writes the table anew instead of comparing (do that only on a path known good).
#pragma once
#include "gui/gui.h"
#include <gtest/gtest.h>
#include "section/section.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <type_traits>

namespace section_digest {

// A digest takes in what earlier loads left behind (the results of positions a section does not
// reach, say), so the table holds only when every entry is loaded in its order. Under the address
// sanitizer every fifth entry is loaded, for the sanitizer's checks alone, and nothing is compared.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kStride = 5;
#else
constexpr int kStride = 1;
#endif
constexpr bool kCompared = kStride == 1;

// What a failure means and what to do about it.
inline constexpr const char *kWhenItDiffers =
    ": loading this entry gives another section model, other editor entries or other messages than the "
    "table holds. A change of the loading path must not do that; a deliberate change of the stored "
    "records (the catalogue sources) does: then write the table anew on the code before the change, "
    "with QDM_WRITE_DIGESTS=1.";

// "R30-0042": the names of the table's lines.
inline std::string Numbered(const std::string &prefix, int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", number);
    return prefix + text;
}

// FNV-1a over bytes; floats by their bit patterns, so a changed last bit shows.
struct Digest {
    uint64_t Hash = 1469598103934665603ull;
    void Bytes(const void *data, size_t size) {
        const unsigned char *p = static_cast<const unsigned char *>(data);
        for (size_t k = 0; k < size; ++k) Hash = (Hash ^ p[k]) * 1099511628211ull;
    }
    template <typename T> void Add(const T &value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&value, sizeof value);
    }
    void Add(const std::string &text) {
        Add(text.size());
        Bytes(text.data(), text.size());
    }
    template <typename T, size_t N> void Add(const T (&values)[N]) {
        for (const T &v : values) Add(v);
    }
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(Hash));
        return text;
    }
};

// Every value of the section model, of the values taken over for the analysis and of the section
// routines' results: what a load leaves behind.
inline void AddSectionModel(Digest &d) {
    d.Add(LayerCount); d.Add(CrossLayerFlag); d.Add(BsshFlag); d.Add(MaterialIndex);
    d.Add(LayerThickness); d.Add(ThicknessText); d.Add(CrossShare); d.Add(CrossBoardWidth);
    d.Add(BoardWidths); d.Add(NetWidth); d.Add(LayerReserved); d.Add(ContactWidth); d.Add(ContactWidthAbove);
    d.Add(CrossLayerList.Count); d.Add(CrossLayerList.Layers);
    d.Add(SectionWidth); d.Add(AdditionalSelfWeight); d.Add(FillKind); d.Add(FillArea);
    d.Add(FingerJointStates); d.Add(TopCrossRowOn); d.Add(BottomAcousticRowOn); d.Add(ReferenceForces);
    d.Add(SectionSpanInput); d.Add(MaterialDivisor); d.Add(StrengthFactors); d.Add(AcousticReductionApplied);
    d.Add(SectionFileName); d.Add(LamellaFigure); d.Add(NewSectionMark); d.Add(RememberedBsshLayer);
    d.Add(RememberedBsshMaterial); d.Add(MaterialCount); d.Add(MaterialNames); d.Add(MaterialValues);
    d.Add(AppliedLayerMaterials.Index); d.Add(AppliedLayerMaterials.Text);
    d.Add(FingerJointsApplied); d.Add(FirstLayerMaterial); d.Add(AppliedJointOptions); d.Add(AppliedCrossLayerBoxes);
    d.Add(ExtraRowValues); d.Add(SectionPositionIndex); d.Add(EffectiveBendingStiffness);
    d.Add(FirstPassBendingStiffness); d.Add(SectionMomentResistances); d.Add(SectionShearResistance);
    d.Add(SectionMassPerMetre); d.Add(SectionFlipped); d.Add(GammaPassState); d.Add(GammaLayerThickness);
    d.Add(GammaNetWidth); d.Add(GammaContactWidth); d.Add(SubSectionValues); d.Add(CrossLayerValues);
    d.Add(LayerSectionValues); d.Add(NeutralAxisHeight); d.Add(GammaCrossLayerCount); d.Add(SubSectionCount);
    d.Add(PositionResultTables); d.Add(UnitUtilisations); d.Add(JointShearFactors);
    d.Add(AbsorberLayerFlags); d.Add(DimensionLineLayers); d.Add(SectionHeight); d.Add(SectionInputError);
}

// Every control of an editor window: kind, text, state, enabled and shown, and a list's items.
inline void AddEditorEntries(Digest &d, int window) {
    for (int c = 1; c < 10000; ++c) {
        const GuiControlKind kind = GuiGetControlKind(window, c);
        if (kind == GUI_CONTROL_NONE) continue;
        d.Add(c); d.Add(int(kind)); d.Add(GuiGetText(window, c)); d.Add(GuiGetState(window, c));
        d.Add(GuiControlEnabled(window, c)); d.Add(GuiControlVisible(window, c));
        if (kind != GUI_CONTROL_COMBO) continue;
        const int items = GuiCountItems(window, c);
        d.Add(items);
        for (int k = 0; k < items; ++k) d.Add(GuiGetItemText(window, c, k));
    }
}

// The same content of a record of entries (the loader's, which has no window): equal entries give
// the digest their window would give.
inline void AddEditorEntries(Digest &d, const EditorEntriesRecord &r) {
    for (const auto &[c, e] : r.Controls) {
        if (c < 1 || c >= 10000 || e.Kind == EDITOR_NONE) continue;
        d.Add(c); d.Add(int(e.Kind)); d.Add(EntryTextOf(r, c)); d.Add(EntryState(r, c));
        d.Add(EntryEnabled(r, c)); d.Add(EntryShown(r, c));
        if (e.Kind != EDITOR_COMBO) continue;
        const int items = CountEntryItems(r, c);
        d.Add(items);
        for (int k = 0; k < items; ++k) d.Add(EntryItemText(r, c, k));
    }
}

inline void AddMessagesShown(Digest &d) {
    for (const GuiShown &s : GuiTestShown())
        if (s.Kind == GUI_SHOWN_MESSAGE) d.Add(s.Title + "|" + s.Text);
}

// The committed table: one line "name digest" per loaded record or file.
class Table {
public:
    explicit Table(const std::string &relativePath) {
        const char *root = std::getenv("QDM_SOURCE_DIR");
        path_ = std::string(root ? root : ".") + "/" + relativePath;
        const char *write = std::getenv("QDM_WRITE_DIGESTS");
        writing_ = write && std::string(write) == "1";
        std::ifstream in(path_);
        std::string name, digest;
        while (in >> name >> digest) stored_[name] = digest;
    }
    // Whether entry k is loaded at all (every one while writing or comparing, else every kStride-th).
    bool Loads(size_t k) const { return writing_ || k % kStride == 0; }
    // The digest of one loaded entry: kept while writing, checked against the table while comparing.
    void Take(const std::string &name, const std::string &digest) {
        if (writing_) {
            written_[name] = digest;
            return;
        }
        if (!kCompared) return;
        auto it = stored_.find(name);
        EXPECT_EQ(digest, it == stored_.end() ? std::string() : it->second) << name << kWhenItDiffers;
        ++compared_;
    }
    // After the last entry: the table written out, or every one of the entries compared.
    void Finish(size_t entries) const {
        if (writing_) {
            std::ofstream out(path_, std::ios::trunc);
            for (const auto &[name, digest] : written_) out << name << ' ' << digest << '\n';
            EXPECT_TRUE(bool(out)) << path_;
            return;
        }
        EXPECT_EQ(stored_.size(), entries);
        if (kCompared) {
            EXPECT_EQ(compared_, entries);
        }
    }

private:
    std::string path_;
    bool writing_ = false;
    size_t compared_ = 0;
    std::map<std::string, std::string> stored_, written_;
};

} // namespace section_digest
