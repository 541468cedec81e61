// Saving the editor's section as a ".qxs" file, reading one with its messages, and an opened file
// taken into the editor window.
#include "section/section.h"

#include <algorithm>
#include <cmath>

#include "program/conventions.h"
#include "program/files.h"
#include "program/texts.h"
#include "gui/gui.h"

// Collects the record from two sources: layer values come from the model arrays as last read from
// the fields, while boxes, options and the additional rows come straight from the controls. The
// model must therefore be up to date before a save.
void EditorToSectionFileRecord(CrossSectionFile &f) {
    f = CrossSectionFile{};
    // The clamp keeps the loops inside the record's arrays even if LayerCount is out of range.
    int n = std::clamp<int>(LayerCount, 1, kMaxLayers);
    f.LayerCount = uint8_t(n);
    f.ElementWidth = SectionWidth;
    f.ReservedFloat = 0.0f;
    f.BoardWidthMode = EditorStateByte(IndividualWidthsCheck);
    for (int i = 1; i <= n; ++i) {
        // The model counts layers from 1 and the file from 0, so layer 3 goes to Layers[2].
        CrossSectionFileLayer &l = f.Layers[i - 1];
        l.CrossFlag = CrossLayerFlag[i];
        l.MaterialIndex = MaterialIndex[i];
        l.Thickness = LayerThickness[i];
        l.CrossShare = CrossShare[i];
        // The model keeps widths by position and then layer, the file by layer and then position;
        // the indices swap here.
        for (int j = 0; j < 13; ++j) l.Widths[j] = BoardWidths[j][i];
        l.NetWidth = RoundedMm(NetWidth[i]);
        l.Reserved = LayerReserved[i];
        l.ContactWidth = ContactWidth[i];
        l.ContactWidthAbove = ContactWidthAbove[i];
    }
    f.ReferenceShear = ReferenceForces[0];
    f.ReferenceMoment = ReferenceForces[1];
    f.Span = SectionSpanInput;
    f.StrengthFactor1 = StrengthFactors[0];
    f.FingerJointBottom = EditorStateByte(FingerJointBottomCheck);
    f.StrengthFactor2 = StrengthFactors[1];
    f.AdditionalSelfWeight = AdditionalSelfWeight;
    f.MaterialDivisor = MaterialDivisor;
    f.FingerJointTop = EditorStateByte(FingerJointTopCheck);
    for (int k = 0; k < n; ++k) f.BlockJointStates[k] = EditorStateByte(BlockJointOption + k);
    // Marker 9 tells the reader that the extension follows; CheckSectionFileValues checks those
    // values only when it is present.
    f.Marker = 9;
    for (int i = 1; i <= n - 1; ++i) {
        // A joint may have no option control at the moment; it is then stored as 0, which the
        // reader accepts.
        bool exists = EditorControlExists(BsshOption + i);
        f.BsshState[i - 1] = exists ? EditorStateByte(BsshOption + i) : 0;
        f.BsshMaterialState[i - 1] = exists ? EditorStateByte(WoodGradeChoice + i) : 0;
    }
    f.TopRowOn = EditorStateByte(TopCrossRowCheck);
    f.TopRowD = EditorFloat(TopRowThicknessField);
    f.TopRowF = EditorFloat(TopRowJointField);
    f.TopRowB = EditorFloat(TopRowBoardField);
    f.BottomRowOn = EditorStateByte(AcousticRowCheck);
    f.BottomRowDu = EditorFloat(AcousticRowLowerField);
    f.BottomRowDo = EditorFloat(AcousticRowUpperField);
    f.BottomRowF = EditorFloat(AcousticRowJointField);
    f.BottomRowB = EditorFloat(AcousticRowBoardField);
    f.TopRowShare = EditorFloat(TopRowShareField);
    f.BottomRowShare = EditorFloat(AcousticRowShareField);
    f.BottomRowSlots = EditorStateByte(AcousticSlotsCheck);
    f.FillKind = EditorStateByte(FillKindChoice);
    f.AutoFillArea = EditorStateByte(AutoFillAreaCheck);
    f.FillArea = EditorFloat(FillAreaField);
    // Outer layers are left at the zeros set at the top, because only inner layers can have a
    // cross board width.
    for (int i = 2; i <= n - 1; ++i) {
        f.CrossBoardWidth[i - 1] = EditorInt(CrossBoardWidthField + i);
        f.CrossBoardBox[i - 1] = EditorStateByte(CrossBoardCheck + i);
    }
    f.TopRowBoardWidth = EditorInt(TopRowBoardWidthField);
    f.TopRowBoardBox = EditorStateByte(TopRowBoardCheck);
    f.BottomRowBoardWidth = EditorInt(AcousticRowBoardWidthField);
    f.BottomRowBoardBox = EditorStateByte(AcousticRowBoardCheck);
    f.AbsorberLayers = EditorInt(AbsorberLayersField);
    f.DimensionLayer1 = EditorInt(DimensionLineField);
    f.DimensionLayer2 = EditorInt(SecondDimensionLineField);
}

// Searches the last five characters only, so ".qxs" in a folder name further forward does not
// count. For "plan.qxs" the search starts at 3 and finds it at 4; "plan" becomes "plan.qxs". The
// comparison is case-sensitive, and an empty name turns into ".qxs".
std::string SectionFilePathWithExtension(const std::string &name) {
    size_t from = name.size() >= 5 ? name.size() - 5 : 0;
    if (name.find(".qxs", from) != std::string::npos) return name;
    return name + ".qxs";
}

namespace {

// The editor speaks German throughout, so its file messages take the German column of the lines.
constexpr int WriteFailedHeadlineLine = 1138;
constexpr int TooLargeReasonLine = 1137;
// Column 1 of the text table is the German one; line must be a valid row, as nothing checks it
// here.
std::string German(int line) { return TextTableAll[line][1]; }

// Picks the headline by how far the save got, then adds the reason for the result on a second line
// after "\r".
void ShowSaveFailure(SaveFileResult result) {
    // No file could be made, or the name was refused before any was.
    const bool nothingWritten = result != SaveFileResult::NoSpace && result != SaveFileResult::WriteFailed &&
                                result != SaveFileResult::ReadOnly;
    const std::string headline =
        nothingWritten ? "Datei konnte nicht erstellt werden!" : German(WriteFailedHeadlineLine);
    GuiMessageBox("Information", headline + "\r" + German(SaveFileReasonLine(result)), GUI_MB_OK);
}

} // namespace

// Returns true only when the file is on disk. EditorSaveFile relies on this to decide whether the
// name becomes the one that later saves use without asking.
bool SaveSectionFile() {
    // The model holds unreduced widths only, so the file gets them as they stand.
    SectionFileName = SectionFilePathWithExtension(SectionFileName);
    // This is what an empty name looks like after the extension was added, so nothing is saved and
    // no message appears.
    if (SectionFileName == ".qxs") return false;
    CrossSectionFile record{};
    EditorToSectionFileRecord(record);
    std::vector<unsigned char> bytes;
    // The record is turned into bytes in memory first, so the file on disk is not touched if that
    // step fails; such a failure is reported as WriteFailed.
    SaveFileResult result = WriteCrossSectionRecord(record, bytes) ? WriteFileReplacing(SectionFileName, bytes)
                                                                   : SaveFileResult::WriteFailed;
    if (result != SaveFileResult::Saved) {
        ShowSaveFailure(result);
        return false;
    }
    return true;
}

// Reads, parses and checks without touching the editor, and shows its own message on failure, so
// the caller simply stops on false. An empty path returns false silently.
bool ReadSectionFileRecord(const std::string &path, CrossSectionFile &record) {
    if (path.empty()) return false;
    std::vector<unsigned char> bytes;
    // Only a regular file is read: a pipe or a device would block the program.
    const ReadFileResult read = ReadRegularFile(path, kMaxSectionFileBytes, bytes);
    // A read can succeed and still deliver more than the limit, so the size is tested again and
    // gets its own reason text.
    const bool tooLarge = read == ReadFileResult::Read && bytes.size() > kMaxSectionFileBytes;
    if (read != ReadFileResult::Read || tooLarge) {
        // A reason of 0 means there is no further explanation, and the message then consists of
        // the headline alone.
        const int reason = tooLarge ? TooLargeReasonLine : ReadFileReasonLine(read);
        GuiMessageBox("Information",
                      std::string("Datei konnte nicht geladen werden!") + (reason != 0 ? "\r" + German(reason) : ""),
                      GUI_MB_OK);
        return false;
    }
    std::string why;
    if (!ParseSectionFile(bytes.data(), bytes.size(), record, why)) {
        GuiMessageBox("Information",
                      "Die Datei ist keine gültige Querschnittsdatei und wurde nicht geladen:\r" + why, GUI_MB_OK);
        return false;
    }
    return true;
}

// Expects a record that ReadSectionFileRecord has accepted. The fields are filled first, because
// the reading steps that follow take their values from the editor. EditorOpenFile then reads the
// remaining fields and draws again.
void ApplySectionFileRecord(const CrossSectionFile &f) {
    PutStoredRecordIntoEditor(f, StoredRecordSource::SectionFile);
    ReadBoardAndJointWidths();
    DrawCrossSection();
    // Only board widths give contact widths; with net widths only they are the file's own, and the
    // unused board widths (all 0) would otherwise zero every contact joint.
    if (EditorState(IndividualWidthsCheck) == 1) ComputeContactWidthsFromJoints();
    // Comes last in both modes, so that it sees either the widths just computed from the joints or
    // those stored in the file.
    ReadContactWidths();
}
