// The element banner of the result strip (series, usual use, fire note) and the picture the
// Material tab shows: the loaded section, a blank picture while the choice is incomplete, or the
// sign that the chosen element cannot be designed for the chosen fire class.
#include "catalogue/catalogue.h"
#include "section/section.h"

#include "program/windows.h"
#include "program/pictures.h"
#include "program/texts.h"
#include "program/conventions.h"
#include "gui/gui.h"
#include "input/input.h"

std::string ElementBannerLines[3];

namespace {

constexpr int TitleFont = 55;
constexpr int LineFont = 56;

// TextTable line of the usage line per series 1 to 8.
constexpr int UsageLines[9] = {0, 971, 972, 973, 974, 975, 976, 977, 978};

void ComposeLines(int s, int w, int p) {
    ElementBannerLines[0] = GuiGetText(MainWindow, ElementSeriesChoice) + ":";
    if (FireDesignAvailableFlag == 0) {
        ElementBannerLines[1] = TextTable[1121];
        ElementBannerLines[2] = TextTable[1122];
        return;
    }
    if ((s == 3 || s == 4) && w != 0) {
        ElementBannerLines[1] = TextTable[UsageLines[s]];
        ElementBannerLines[2].clear();
        return;
    }
    bool standard = s == 1 || s == 2 || (s >= 5 && s <= 8);
    if (!standard || !(p == 2 || p == 3 || (p == 1 && w != 0))) return;  // the lines stay as they were
    ElementBannerLines[1] = TextTable[UsageLines[s]];
    const int height = TextToInt(GuiGetText(MainWindow, ElementHeightChoice));
    const bool euroCode = ChosenDesignCode() == DesignCodeEc;
    if (p == 1 && height >= 143 && w != 0 && !euroCode)
        ElementBannerLines[2] = TextTable[980];
    else
        ElementBannerLines[2].clear();
}

void DrawBanner() {
    GuiLoadFont(TitleFont, "Tahoma", 9, GUI_FONT_BOLD);
    GuiLoadFont(LineFont, "Tahoma", 9);
    if (!GuiBeginDrawingImage(ElementBannerImage)) return;  // the banner keeps what it showed
    GuiFillTarget(GuiRgb(255, 255, 255));
    GuiSetTextBackground(true);
    const uint32_t black = GuiRgb(0, 0, 0);
    GuiSetDrawFont(TitleFont);
    GuiDrawText(20, 7, ElementBannerLines[0], black);
    GuiSetDrawFont(LineFont);
    GuiDrawText(20, 25, ElementBannerLines[1], black);
    GuiDrawText(20, 40, ElementBannerLines[2], black);
    GuiEndDrawing();
}

int LanguageBanner() {
    switch (LanguageIndex) {
    case 2: return 700;
    case 3: return 701;
    default: return 7;
    }
}

} // namespace

void RefreshElementBanner(int s, int w, int p) {
    ComposeLines(s, w, p);
    DrawBanner();
    if (FireDesignAvailableFlag == 0) {
        GuiSetControlImage(MainWindow, BannerImageControl, ElementBannerImage);
        MaterialTabPicture = NoFireDesignPicture;
    } else if (s != 0 && p != 0 && w != 0) {
        GuiSetControlImage(MainWindow, BannerImageControl, ElementBannerImage);
        MaterialTabPicture = SectionPictureHandle;
    } else {
        GuiSetControlImage(MainWindow, BannerImageControl, LanguageBanner());
        MaterialTabPicture = StartPicture;
    }
    if (GuiGetState(MainWindow, InputPanel) == 0)
        GuiSetControlImage(MainWindow, SketchImageControl, MaterialTabPicture);
}
