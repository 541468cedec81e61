// Program start-up: canvases, built-in pictures, fonts, text tables, the single-instance check,
// the desktop size, the main window and the first command-line argument; then the event loop.
#include "analysis/analysis.h"
#include "app/app.h"
#include "catalogue/catalogue.h"
#include "input/input.h"
#include "section/section.h"
#include "program/data.h"
#include "gui/gui.h"


namespace {

// The canvases the sketches, the element banner and the result diagrams are drawn on.
void CreateCanvases() {
    GuiCreateImage(SystemSketchImage, 976, 336);
    GuiCreateImage(ElementBannerImage, 976, 76);
    GuiCreateImage(ResultDiagramImage, 976, 396);
    if (GuiBeginDrawingImage(SystemSketchImage)) {
        GuiFillTarget(GuiRgb(255, 255, 255));
        GuiEndDrawing();
    }
}

// Each picture under its own number; one that cannot be decoded leaves its number empty, and the
// controls showing it stay blank. Nothing is reported.
void DecodeBuiltInPictures() {
    for (int i = 0; i < BuiltInPictureCount; ++i) {
        const BuiltInPicture &picture = BuiltInPictures[i];
        GuiDecodeImage(picture.Number, picture.Bytes, picture.Size);
    }
}

// The fonts of the main window, the results panel and the help popup. A font that cannot be
// created leaves its controls in the system font.
void LoadMainFonts() {
    GuiLoadFont(1, "Arial", 12);
    GuiLoadFont(2, "Arial", 16);
    GuiLoadFont(3, "Arial", 8);
    GuiLoadFont(5, "Arial", 6);
    GuiLoadFont(8, "Symbol", 18);
    GuiLoadFont(9, "Symbol", 10);
    GuiLoadFont(11, "Arial", 12, GUI_FONT_BOLD);
    GuiLoadFont(12, "Symbol", 12);
    GuiLoadFont(31, "Arial", 8, GUI_FONT_BOLD);
    GuiLoadFont(32, "Arial", 10);
}

// The fonts of the cross-section drawing.
void LoadEditorDrawingFonts() {
    GuiLoadFont(1246, "Arial", 9, GUI_FONT_BOLD);
    GuiLoadFont(1256, "Arial", 7, GUI_FONT_HIGH_QUALITY);
}

void OpenFirstCommandLineArgument() {
    ProjectPath = TakeNextCommandLineArgument();
    if (ProjectPath.empty()) return;
    OpenWithDialogFlag = 0;
    LoadProjectFile();
}

} // namespace

int32_t LargeScreenFlagFor(int width, int height) { return (width >= 1024 && height >= 768) ? 1 : 0; }

bool CheckSingleInstance() {
    FirstInstanceFlag = 0;
    GuiInstanceResult result = GuiAcquireInstanceLock("Tarvolin-QDM");
    if (result == GUI_INSTANCE_FAILED) return true;  // no lock to be had: go on without the argument
    if (result == GUI_INSTANCE_FIRST) {
        FirstInstanceFlag = 1;
        return true;
    }
    // Asked in German whatever the running copy shows: the tables are fresh at this point.
    LastMessageAnswer = GuiMessageBox("Tarvolin QDM v " + ProgramVersion,
                                      TextTable[1] + "\n" + TextTable[2] + "\n" + TextTable[3],
                                      GUI_MB_YES_NO, GUI_ICON_QUESTION);
    if (LastMessageAnswer == GUI_ANSWER_YES) return true;
    EndProgram();
    return false;
}

void ComputeEditorGuiScale() {
    float x = float(GuiDesktopWidth()) / 1000.0f;
    float y = float(GuiDesktopHeight() - 50) / 955.0f;
    EditorGuiScale = (y < x) ? y : x;
    if (EditorGuiScale >= 1.0f) EditorGuiScale = 1.0f;
    GuiLoadFont(1240, "Tahoma", EditorGuiScale >= 0.9f ? 8 : 7);
    GuiLoadFont(1241, "Tahoma", 7);
}

bool StartProgram() {
    ClearShellState();
    if (!GuiInit(0, nullptr)) return false;
    ProgramVersion = "8.08";
    CreateCanvases();
    DecodeBuiltInPictures();
    LoadMainFonts();
    LoadTextTables();
    GuiSetLanguage(ToolkitLanguageCode(1));  // the already-running message is German already
    ProjectPath = LabelTable[1];
    ProjectFileName = LabelTable[1];
    if (!CheckSingleInstance()) return false;
    DesktopWidth = GuiDesktopWidth();
    DesktopHeight = GuiDesktopHeight();
    LargeScreenFlag = LargeScreenFlagFor(DesktopWidth, DesktopHeight);
    BuildMainWindow();
    // Without its main window the program could never be closed again: end at once.
    if (!GuiWindowExists(MainWindow)) {
        EndProgram();
        return false;
    }
    ApplyStartDefaults();
    LoadEditorDrawingFonts();
    ApplyEditorStartDefaults();
    // What the subsystems show next is the shell's to decide.
    CalculationPresentedHook = ShowResultWindowOrHint;
    CatalogueElementPictureHook = UpdateElementLists;
    ComputeEditorGuiScale();
    // A second copy (or one without the lock) leaves the first argument to the loop's first turn.
    if (FirstInstanceFlag == 1) OpenFirstCommandLineArgument();
    return true;
}

int MainProgram(int argc, char **argv) {
    SetCommandLineArguments(argc, argv);
    if (!GuiInit(argc, argv)) return 1;
    int exitCode = 0;
    if (StartProgram() && !ProgramEndRequested && !RunStartupProbe()) exitCode = RunEventLoop();
    GuiReleaseInstanceLock();
    GuiShutdown();
    return exitCode;
}
