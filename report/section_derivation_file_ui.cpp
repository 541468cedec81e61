// The section derivation text file as a command: written in the current directory; a failure is
// told in a message box (the old file stays).
#include "report/report.h"

#include "gui/gui.h"

void WriteExtendedPrintoutText() {
    if (!WriteSectionDerivationFile(std::string()))
        GuiMessageBox("Information", "Konnte Datei nicht erstellen!", GUI_MB_OK);
}
