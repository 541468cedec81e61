// The toolbar commands of the main window and the Esc shortcut of the help popup.
#include "app/app.h"
#include "catalogue/catalogue.h"
#include "gui/gui.h"
#include "input/input.h"

void CommandCloseHelpPopup() { CloseHelpPopup(); }

void CommandOpenProject() {
    OpenWithDialogFlag = 1;
    LoadProjectFile();
    ApplySectionWidthAndWeight();
}

void CommandSaveProject() { SaveProjectFile(); }

void CommandPrint() { PrintReportToPrinter(); }

// The preview opens on page 1 at half size; the last page is known only once it has rendered.
void CommandPrintPreview() {
    PreviewZoom = 0.5f;
    PreviewPageImage = 901;
    PreviewLastPageImage = 901 + PreviewPageCapacity;
    OpenPrintPreviewWindow();
    GuiEnableControl(PreviewWindow, 702, false);
    PreviewOnFirstPageFlag = 1;
    RenderPrintPreview();
}

void CommandAbout() { ShowAboutBox(); }

namespace {
void SwitchLanguage(uint8_t language) {
    LanguageIndex = language;
    ApplyLanguage();
    ApplyLiveLoadCategory();
    ComputeLoadsAndDrawLoadSketch();
}
} // namespace

void CommandGerman() { SwitchLanguage(1); }
void CommandFrench() { SwitchLanguage(2); }
void CommandItalian() { SwitchLanguage(3); }
