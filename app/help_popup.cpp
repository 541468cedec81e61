// Closing the help popup: its close icon and its Esc shortcut.
#include "app/app.h"
#include "gui/gui.h"

void CloseHelpPopup() {
    GuiEnableWindow(MainWindow, true);
    GuiCloseWindow(HelpPopupWindow);
}
