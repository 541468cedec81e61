// The about box (toolbar command 277), and the settings of this build that the about box and the
// element web page use: the publisher and author texts and the twelve page addresses.
#include "app/app.h"
#include "gui/gui.h"

// ---- Settings: change them here -------------------------------------------------------------

const char *const PublisherText =
    "Tarvolin Holzbau GmbH\n"
    "Musterstraße 1\n"
    "00000 Musterstadt";

const char *const AuthorText =
    "Ingenieurbüro Beispiel\n"
    "Beispielweg 2\n"
    "00000 Beispielstadt\n"
    "\n"
    "Dipl.-Ing. A. Muster\n"
    "Dipl.-Ing. B. Beispiel";

// By row of the page choice (element_web_page.cpp); "-bv" pages cover the tall elements.
const char *const ElementWebPageAddresses[ElementWebPageRowCount + 1] = {
    "",
    "https://www.example.com/elements/velda-q3",             // 1
    "https://www.example.com/elements/velda-q4",             // 2
    "https://www.example.com/elements/tiska-q3",             // 3
    "https://www.example.com/elements/tiska-q3-bv",          // 4
    "https://www.example.com/elements/tiska-q4",             // 5
    "https://www.example.com/elements/morna-q",              // 6
    "https://www.example.com/elements/morna-q3",             // 7
    "https://www.example.com/elements/morna-q3-bv",          // 8
    "https://www.example.com/elements/sonvara-q-classic",    // 9
    "https://www.example.com/elements/sonvara-q3-classic",   // 10
    "https://www.example.com/elements/sonvara-q3-classic-bv",// 11
    "https://www.example.com/elements",                      // 12: general elements page
};

// ---- About box ------------------------------------------------------------------------------

void ShowAboutBox() {
    const std::string lf = "\n";
    std::string text = TextTable[849] + " QDM" + lf + "Version " + ProgramVersion + " (02-2017)" + lf + lf;
    for (int line = 850; line <= 853; ++line) text += TextTable[line] + lf;
    text += "EN 1995-1-1" + lf + lf;
    text += TextTable[854] + lf + lf + PublisherText + lf + lf;
    text += TextTable[855] + lf + lf + AuthorText;
    GuiMessageBox(TextTable[856] + ProgramVersion, text, GUI_MB_OK);
}
