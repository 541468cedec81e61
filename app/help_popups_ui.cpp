// The help popups of the information icons: which lines each icon shows under which design code,
// where the popup stands relative to the main window, and the popup window with its pale yellow
// picture, its close icon and the Esc shortcut.
#include "app/app.h"
#include "program/conventions.h"
#include "catalogue/catalogue.h"
#include "gui/gui.h"
#include "input/input.h"

#include <vector>

HelpPopupRecord HelpPopupRequest;

namespace {

enum CodeVariant { AnyCode, DinOnly, EcOnly };

// A run of TextTable lines; {0, 0} is an empty line.
struct LineRun {
    int First, Last;
};
constexpr LineRun Blank = {0, 0};

struct HelpIconRow {
    int Icon;
    CodeVariant Variant;
    std::vector<LineRun> Lines;
    float OffsetX, OffsetY, Width;
};

const std::vector<HelpIconRow> &HelpIconRows() {
    static const std::vector<HelpIconRow> rows = {
        {284, DinOnly, {{12, 14}, Blank, {15, 18}}, 350, 120, 485},
        {284, EcOnly, {{19, 21}, Blank, {22, 24}, Blank, {25, 26}}, 250, 120, 620},
        {285, AnyCode, {{27, 27}, Blank, {28, 33}, {970, 970}}, 545, 90, 400},
        {286, AnyCode, {{34, 36}}, 150, 150, 280},
        {287, AnyCode, {{37, 37}}, 150, 200, 260},
        {288, DinOnly, {{38, 43}, Blank, {44, 47}}, 200, 230, 490},
        {288, EcOnly, {{48, 54}, Blank, {55, 58}}, 200, 230, 450},
        {289, DinOnly,
         {{59, 60}, Blank, {61, 65}, Blank, {66, 67}, Blank, {68, 68}, Blank, {69, 77}, Blank, {78, 78}, Blank,
          {79, 81}, Blank},
         450, 100, 505},
        {289, EcOnly, {{82, 83}, Blank, {84, 88}, Blank, {89, 90}, Blank, {91, 95}}, 450, 100, 500},
        {290, DinOnly, {{96, 106}, Blank, {107, 111}}, 400, 100, 550},
        {290, EcOnly, {{112, 124}, Blank, {125, 126}}, 400, 100, 550},
        {291, DinOnly, {{127, 130}, Blank, {131, 132}, Blank, {133, 143}}, 365, 270, 585},
        {291, EcOnly, {{144, 147}, Blank, {148, 149}, Blank, {150, 152}, Blank, {153, 154}}, 365, 270, 620},
        {292, AnyCode, {{155, 156}, Blank, {157, 163}}, 150, 150, 370},
        {293, AnyCode, {{164, 165}}, 150, 185, 180},
        {294, AnyCode, {{166, 166}, Blank, {167, 173}}, 150, 235, 370},
        {295, AnyCode, {{174, 175}}, 150, 270, 180},
        {296, DinOnly, {{176, 179}}, 720, 235, 355},
        {296, EcOnly, {{180, 183}}, 720, 235, 355},
        {297, DinOnly, {{184, 187}}, 630, 270, 355},
        {297, EcOnly, {{188, 191}}, 630, 270, 355},
        {298, DinOnly, {{192, 195}}, 195, 545, 470},
        {298, EcOnly, {{196, 199}}, 195, 545, 510},
        {299, DinOnly, {{200, 203}}, 357, 545, 470},
        {299, EcOnly, {{204, 207}}, 357, 545, 490},
        {300, DinOnly, {{208, 211}}, 499, 545, 490},
        {300, EcOnly, {{1098, 1101}}, 499, 545, 490},
        {301, DinOnly, {{212, 216}}, 404, 580, 585},
        {301, EcOnly, {{217, 218}, Blank, {219, 220}, Blank, {221, 223}}, 404, 580, 585},
        {302, AnyCode, {{232, 234}, {1093, 1095}}, 400, 133, 500},
        {303, AnyCode, {{235, 237}}, 400, 168, 500},
        {304, AnyCode, {{238, 239}}, 400, 203, 500},
        {305, AnyCode, {{240, 243}}, 400, 238, 605},
        {306, AnyCode, {{244, 244}, Blank, {245, 247}}, 400, 273, 580},
        {308, DinOnly, {{253, 254}}, 350, 190, 460},
        {308, EcOnly, {{255, 256}, Blank}, 350, 190, 460},
    };
    return rows;
}

// The row of the icon for the code in force; nullptr when neither code option is set.
const HelpIconRow *FindHelpIconRow(int icon) {
    const DesignCodeChoice code = ChosenDesignCode();
    const bool din = code == DesignCodeDin;
    const bool ec = code == DesignCodeEc;
    for (const HelpIconRow &row : HelpIconRows()) {
        if (row.Icon != icon) continue;
        if (row.Variant == AnyCode || (row.Variant == DinOnly && din) || (row.Variant == EcOnly && ec))
            return &row;
    }
    return nullptr;
}

void FillHelpPopupRequest(const HelpIconRow &row) {
    GuiActivateWindow(MainWindow);
    HelpPopupRequest.HelpAnchorX = float(GuiWindowX(MainWindow));
    HelpPopupRequest.HelpAnchorY = float(GuiWindowY(MainWindow));
    std::vector<std::string> lines(1);  // slot 0 stays unused
    for (const LineRun &run : row.Lines) {
        if (run.First == 0) {
            lines.emplace_back();
            continue;
        }
        for (int line = run.First; line <= run.Last; ++line) lines.push_back(TextTable[line]);
    }
    HelpPopupRequest.HelpLineCount = int32_t(lines.size() - 1);
    HelpPopupRequest.HelpLines = std::move(lines);
    HelpPopupRequest.HelpOffsetX = row.OffsetX;
    HelpPopupRequest.HelpOffsetY = row.OffsetY;
    HelpPopupRequest.HelpWidth = row.Width;
    HelpPopupRequest.HelpHeight = 20.0f * float(HelpPopupRequest.HelpLineCount) + 30.0f;
}

constexpr uint32_t Black = GuiRgb(0, 0, 0);
constexpr int CloseIconPicture = 5;  // picture 5 of the status icons

// Pale yellow with a one-pixel black frame two pixels inside the edge, the lines, the close icon
// and the Esc hint.
void DrawHelpPicture(int width, int height) {
    if (!GuiCreateImage(HelpPopupImage, width, height) || !GuiBeginDrawingImage(HelpPopupImage)) {
        IsMaterialTabComplete();
        return;
    }
    GuiFillTarget(GuiRgb(250, 250, 140));
    GuiSetPen(1);
    GuiDrawLineWH(2, 2, width - 4, 0, Black);
    GuiDrawLineWH(2, height - 2, width - 4, 0, Black);
    GuiDrawLineWH(2, 2, 0, height - 4, Black);
    GuiDrawLineWH(width - 2, 2, 0, height - 4, Black);
    GuiSetDrawFont(32);
    GuiSetTextBackground(true);
    const HelpPopupRecord &r = HelpPopupRequest;
    for (int i = 1; i <= r.HelpLineCount && std::size_t(i) < r.HelpLines.size(); ++i)
        GuiDrawText(10, 20 * (i - 1) + 10, r.HelpLines[std::size_t(i)], Black);
    GuiDrawImage(CloseIconPicture, width - 20, height - 20);
    // Refreshes the element choice the popup does not use, as the catalogue expects of it.
    IsMaterialTabComplete();
    GuiSetDrawFont(3);
    GuiDrawText(width - 110, height - 18, TextTable[858], Black);
    GuiEndDrawing();
}

} // namespace

void HandleInformationIcon() {
    if (CurrentEventType != GUI_TYPE_LEFT_CLICK) return;
    const HelpIconRow *row = FindHelpIconRow(CurrentEventControl);
    if (!row) return;
    FillHelpPopupRequest(*row);
    ShowHelpPopup();
}

void ShowHelpPopup() {
    const HelpPopupRecord &r = HelpPopupRequest;
    const int x = RoundToInt(r.HelpAnchorX + r.HelpOffsetX);
    const int y = RoundToInt(r.HelpAnchorY + r.HelpOffsetY);
    const int width = RoundToInt(r.HelpWidth);
    const int height = RoundToInt(r.HelpHeight);
    GuiEnableWindow(MainWindow, false);
    const std::string title = "   TARVOLIN QDM v" + ProgramVersion + TextTable[857];
    if (!GuiOpenWindow(HelpPopupWindow, x, y, width, height, title, GUI_WINDOW_BORDERLESS)) {
        // Nothing could close a popup that never opened: the main window must take input again.
        GuiEnableWindow(MainWindow, true);
        return;
    }
    GuiAddShortcut(HelpPopupWindow, GUI_KEY_ESCAPE, HelpCloseCommand);
    DrawHelpPicture(width, height);
    // The picture goes in first so that the close icon lies on top of it and takes the clicks.
    GuiCreatePicture(HelpPopupWindow, HelpPictureControl, 0, 0, 0, 0, HelpPopupImage);
    GuiCreatePicture(HelpPopupWindow, HelpCloseIconControl, width - 20, height - 20, 16, 16, CloseIconPicture);
    GuiActivateWindow(HelpPopupWindow);
}

// The close icon and the Esc shortcut both end here.
void CloseHelpPopup() {
    GuiEnableWindow(MainWindow, true);
    GuiCloseWindow(HelpPopupWindow);
}
