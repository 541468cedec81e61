// The cross-section editor window: the gui layer as the editor procedures' controls, the window
// with its buttons, canvas, keys and design-code options, and what its five buttons do.
#include "section/section.h"

#include <algorithm>
#include <cmath>

#include "program/windows.h"
#include "program/pictures.h"
#include "program/conventions.h"
#include "program/session.h"
#include "gui/gui.h"

void (*SectionEditorClosedHook)(int applied) = nullptr;

namespace {

// ---------------------------------------------------------------------------------------------
// The editor window as the procedures' controls
// ---------------------------------------------------------------------------------------------

static_assert(int(EDITOR_BUTTON) == int(GUI_CONTROL_BUTTON) && int(EDITOR_CHECK_BOX) == int(GUI_CONTROL_CHECK_BOX) &&
              int(EDITOR_OPTION) == int(GUI_CONTROL_OPTION) && int(EDITOR_GROUP_BOX) == int(GUI_CONTROL_GROUP_BOX) &&
              int(EDITOR_LABEL) == int(GUI_CONTROL_LABEL) && int(EDITOR_PICTURE) == int(GUI_CONTROL_PICTURE) &&
              int(EDITOR_EDIT) == int(GUI_CONTROL_EDIT) && int(EDITOR_COMBO) == int(GUI_CONTROL_COMBO));

void CreateWindowControl(int window, const EditorControlSpec &s) {
    const int align = s.Align == EDITOR_ALIGN_CENTRE  ? GUI_TEXT_CENTRE
                      : s.Align == EDITOR_ALIGN_RIGHT ? GUI_TEXT_RIGHT
                                                      : 0;
    switch (s.Kind) {
    case EDITOR_BUTTON: GuiCreateButton(window, s.Control, s.X, s.Y, s.W, s.H, s.Text); break;
    case EDITOR_CHECK_BOX: GuiCreateCheckBox(window, s.Control, s.X, s.Y, s.W, s.H, s.Text); break;
    case EDITOR_OPTION: GuiCreateOption(window, s.Control, s.X, s.Y, s.W, s.H, s.Text, 0, s.NewGroup); break;
    case EDITOR_GROUP_BOX: GuiCreateGroupBox(window, s.Control, s.X, s.Y, s.W, s.H, s.Text); break;
    case EDITOR_LABEL: GuiCreateLabel(window, s.Control, s.X, s.Y, s.W, s.H, s.Text, align); break;
    case EDITOR_EDIT:
        GuiCreateEdit(window, s.Control, s.X, s.Y, s.W, s.H, s.Text, align | (s.Digits ? GUI_EDIT_DIGITS : 0));
        break;
    case EDITOR_COMBO: GuiCreateCombo(window, s.Control, s.X, s.Y, s.W, s.H); break;
    default: return;
    }
    if (s.Font != 0) GuiSetControlFont(window, s.Control, s.Font);
}

// Focus moves only in the visible editor; a hidden window never takes the keyboard.
void FocusWindowControl(int window, int control) {
    if (window == SectionEditorWindow && GuiWindowVisible(window)) GuiSetFocus(window, control);
}

// On screens that scale the editor down its fonts shrink less than its places: units, indices and
// captions are fitted to what the letters need.
void FitWindowCaptions(int w) {
    GuiEndCaptionBefore(w, ElementWidthCaption, ElementWidthField);
    GuiEndCaptionBefore(w, AdditionalWeightCaption, AdditionalWeightField);
    GuiPlaceBehind(w, FillAreaUnitCaption, FillAreaUnitExponent);
    GuiPlaceBehind(w, TotalHeightCaption, TotalHeightSubscript);
    GuiPlaceBehind(w, ContactWidthHead, ContactWidthHead + HeadSubscriptOffset);
    GuiEndCaptionBefore(w, AutoFillAreaCheck, FillAreaField);
    // The three-line captions of the right column may use the room up to the window's edge.
    for (int caption : {AbsorberCaption, DimensionLinesCaption})
        if (GuiControlExists(w, caption))
            GuiSetControlRect(w, caption, GuiControlX(w, caption), GuiControlY(w, caption), EditorUnits(85),
                              GuiControlHeight(w, caption));
}

void ShowMessage(const std::string &title, const std::string &text) { GuiMessageBox(title, text, GUI_MB_OK); }

} // namespace

const EditorWindowControls kEditorWindowControls = {
    GuiWindowExists, CreateWindowControl, GuiRemoveControl, GuiSetText,       GuiSetState,
    GuiEnableControl, GuiShowControl,     GuiAddItem,       GuiRemoveItem,    GuiClearItems,
    GuiSelectAllText, FocusWindowControl, FitWindowCaptions, ShowMessage};
// Any program that holds the editor window reaches it through these.
[[maybe_unused]] static const bool kWindowSideInstalled = (EditorWindowSide = &kEditorWindowControls, true);

// A person types into fields, ticks boxes and options and chooses items; nothing else of a control
// changes but by the program, which writes the record first.
void ReadEditorWindowIntoEntries() {
    if (!GuiWindowExists(CurrentEditorWindow)) return;
    for (auto &[control, entry] : EditorWindowEntries.Controls) {
        if (entry.Kind == EDITOR_EDIT) entry.Text = GuiGetText(CurrentEditorWindow, control);
        if (entry.Kind == EDITOR_CHECK_BOX || entry.Kind == EDITOR_OPTION || entry.Kind == EDITOR_COMBO)
            entry.State = GuiGetState(CurrentEditorWindow, control);
    }
}

namespace {

void Button(int control, float uy, const std::string &caption) {
    CreateEditorControl(EditorSpec(control, EDITOR_BUTTON, 900, uy, 80, 30, caption));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Opening, new section, buttons
// ---------------------------------------------------------------------------------------------

namespace {

void CreateDrawingCanvas(int w, int h) {
    GuiCreateImage(SectionDrawingImage, w, h);
    SectionDrawingWidth = w;
    SectionDrawingHeight = h;
    if (GuiControlExists(CurrentEditorWindow, SectionDrawingControl))
        GuiSetControlRect(CurrentEditorWindow, SectionDrawingControl, EditorUnits(10), EditorUnits(600), w, h);
}

void ResetCrossLayerListAndPasses() {
    CrossLayerList = CrossLayerListRecord{};
    ResetGammaPassState();
}

// The main window after the editor closed: the design code of the editor, then the main window's
// own refresh (wired by the shell).
void ReturnToMainWindow(int designDin, int designEc, int applied) {
    GuiEnableWindow(MainWindow, true);
    GuiCloseWindow(SectionEditorWindow);
    if (GuiControlExists(MainWindow, DesignCodeDinOption)) GuiSetState(MainWindow, DesignCodeDinOption, designDin);
    if (GuiControlExists(MainWindow, DesignCodeEcOption)) GuiSetState(MainWindow, DesignCodeEcOption, designEc);
    if (SectionEditorClosedHook) SectionEditorClosedHook(applied);
}

} // namespace


namespace {

// The section file the editor's section came from or went to last; saving under it asks nothing.
std::string g_sectionFile;

} // namespace

void StartNewSection() {
    g_sectionFile.clear();
    EnableEditorControl(ApplySectionButton, true);
    ClearEditorToNewSection();
    ResetExtraRows();
    SetEditorState(LayerNumberChoice, 2);
    BuildLayerGrid();
    ReadEditorFields();
    ReadBsshFlags();
    SetEditorState(FillKindChoice, 0);
    SetEditorText(FillAreaField, "");
    SetEditorState(AutoFillAreaCheck, 0);
    FillKind = 0;
    ApplyFillKind();
    ReadFillArea();
    EnableCrossLayerFields();
    CheckAbsorberAndDimensionLayers();
    DrawCrossSection();
    FinishEditorFields();
    SectionFileName = "neu.qxs";
    ResetCrossLayerListAndPasses();
}

void OpenCrossSectionEditor() {
    if (GuiControlExists(MainWindow, SketchImageControl))
        GuiSetControlImage(MainWindow, SketchImageControl, StartPicture);
    GuiEnableWindow(MainWindow, false);
    CurrentEditorWindow = SectionEditorWindow;
    GuiOpenWindow(SectionEditorWindow, 0, 5, EditorUnits(1000), EditorUnits(955), "Querschnittsprogramm",
                  GUI_WINDOW_TITLE | GUI_WINDOW_SIZABLE);
    GuiCentreWindowOn(SectionEditorWindow, MainWindow);
    EditorWindowEntries = EditorEntriesRecord{};  // a new window shows a new record
    Button(NewSectionButton, 20, "Neu");
    Button(OpenSectionButton, 80, "Öffnen");
    Button(SaveSectionButton, 140, "Speichern");
    Button(ApplySectionButton, 200, "Anwenden");
    Button(CloseEditorButton, 260, "Beenden");
    // The canvas follows the scale of this opening, never that of an earlier one.
    CreateDrawingCanvas(EditorUnits(976), EditorUnits(336));
    GuiCreatePicture(SectionEditorWindow, SectionDrawingControl, EditorUnits(10), EditorUnits(600),
                     SectionDrawingWidth, SectionDrawingHeight, SectionDrawingImage, GUI_BORDER);
    CreateEntry(EditorWindowEntries, SectionDrawingControl, EDITOR_PICTURE, "");
    GuiAddShortcut(SectionEditorWindow, GUI_KEY_RETURN, 11111);
    GuiAddShortcut(SectionEditorWindow, GUI_KEY_TAB, 2222);
    GuiAddShortcut(SectionEditorWindow, GUI_KEY_RIGHT, 3333);
    GuiAddShortcut(SectionEditorWindow, GUI_KEY_LEFT, 4444);
    GuiAddShortcut(SectionEditorWindow, GUI_KEY_UP, FocusUpCommand);
    GuiAddShortcut(SectionEditorWindow, GUI_KEY_DOWN, FocusDownCommand);
    BuildDesignCodeOptions();
    SetEditorState(EditorEcOption, 1);

    LoadMaterialTable();
    BuildEditorHeader();
    BuildLayerGrid();
    ReadEditorFields();
    BuildFingerJointBoxes();
    ReadBsshFlags();
    ApplyFillKind();
    DrawCrossSection();
    FinishEditorFields();
    ElementSource = 1;
    EnableEditorControl(ApplySectionButton, true);

    // A new section, as "Neu" starts it; the fill controls are still in their start state.
    ClearEditorToNewSection();
    SetEditorState(LayerNumberChoice, 2);
    BuildLayerGrid();
    ReadEditorFields();
    ReadBsshFlags();
    ApplyFillKind();
    DrawCrossSection();
    FinishEditorFields();
    SectionFileName = "neu.qxs";
    ResetCrossLayerListAndPasses();
    GuiShowWindow(SectionEditorWindow, true);
}

void EditorNewSection() { StartNewSection(); }

void EditorOpenFile() {
    SectionFileName = GuiOpenFileDialog("Öffnen...", OpenProjectFolder(), "Tarvolin Querschnitt (*.qxs)|*.qxs");
    if (SectionFileName.empty()) {
        ResetCrossLayerListAndPasses();
        return;
    }
    // The file is read and checked in full before anything in the editor changes, so a damaged
    // file leaves the section as it was.
    CrossSectionFile record{};
    if (!ReadSectionFileRecord(SectionFileName, record)) return;
    g_sectionFile = SectionFileName;
    ResetCrossLayerListAndPasses();
    ResetSectionDefaults();
    HideLayerGrid();
    ResetExtraRows();
    SetEditorState(FillKindChoice, 0);
    SetEditorText(FillAreaField, "");
    SetEditorState(AutoFillAreaCheck, 0);
    FillKind = 0;
    ApplyFillKind();
    ApplySectionFileRecord(record);
    if (EditorState(IndividualWidthsCheck) != 1) {
        for (int i = 1; i <= LayerCount; ++i)
            if (EditorState(CrossLayerCheck + i) == 1) SetEditorText(NetWidthField + i, "");
    }
    ReadThicknessesAndTotalHeight();
    ReadBsshFlags();
    EnableCrossLayerFields();
    CheckAbsorberAndDimensionLayers();
    DrawCrossSection();
    FinishEditorFields();
}

void EditorSaveFile() {
    SectionFileName = GuiSaveFileDialogAsking("Speichern...", OpenProjectFolder(), "Tarvolin Querschnitt (*.qxs)|*.qxs",
                                              SectionFilePathWithExtension, g_sectionFile);
    if (SaveSectionFile()) g_sectionFile = SectionFileName;
}

// Every check of the editor once more, so that nothing rejected earlier can slip through.
void ValidateWholeSection() {
    ReadElementWidth();
    ReadCrossLayerFlags();
    ReadMaterialIndices();
    ReadThicknessesAndTotalHeight();
    ReadCrossLayerShares();
    ReadCrossBoardWidths();
    if (EditorState(IndividualWidthsCheck) == 1) {
        ReadBoardAndJointWidths();
        ComputeContactWidthsFromJoints();
    }
    ReadNetWidths();
    ReadContactWidths();
    CheckTopCrossLayerRow();
    CheckBottomAcousticRow();
    CheckAbsorberAndDimensionLayers();
    ReadBsshFlags();
    ReadFillArea();
}

void EditorApply() {
    SectionInputError = 0;
    ValidateWholeSection();
    ShowEditorMessages(ZeroContactJointLines(LayerCount, ContactWidth));
    if (SectionInputError != 0) {
        ElementSource = 1;
        return;
    }
    FingerJointStates[0] = uint8_t(EditorState(FingerJointBottomCheck) == 1);
    FingerJointStates[1] = uint8_t(EditorState(FingerJointTopCheck) == 1);
    ApplySectionToAnalysis();
    // The editor evaluates at its own span (0) and the position last used.
    EvaluateSectionAtPosition(SectionSpanInput, SectionPositionIndex);
    if (SectionInputError != 0) {
        // The section routines show nothing themselves.
        if (!SectionInputErrorText.empty())
            GuiMessageBox(SectionInputErrorTitle.empty() ? "Information" : SectionInputErrorTitle,
                          SectionInputErrorText, GUI_MB_OK);
        ElementSource = 1;
        return;
    }
    int din = EditorState(EditorDinOption), ec = EditorState(EditorEcOption);
    CreateDrawingCanvas(976, 336);
    SectionPictureHandle = SectionDrawingImage;
    DrawCrossSection();
    ReturnToMainWindow(din, ec, 1);
    if (GuiControlExists(MainWindow, SketchImageControl))
        GuiSetControlImage(MainWindow, SketchImageControl, SectionPictureHandle);
    ElementSource = 2;
}

void EditorClose() {
    int din = EditorState(EditorDinOption), ec = EditorState(EditorEcOption);
    ReturnToMainWindow(din, ec, 0);
    if (GuiControlExists(MainWindow, SketchImageControl))
        GuiSetControlImage(MainWindow, SketchImageControl, StartPicture);
    ElementSource = 1;
}

void EditorDesignCodeOption() { LoadMaterialTable(); }
