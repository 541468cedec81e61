// The main window: its size by desktop, the scroll area with the result strip, the four input tabs
// and the sketch, and the toolbar with the controls placed on it. Every control at its fixed
// number, place, size, caption, items and font.
#include "app/app.h"
#include "gui/gui.h"

namespace {

// Turns tables of control descriptions into the main window's controls. BuildMainWindow opens the
// window hidden, creates the scroll area and opens its control list, so that the result strip, the
// input tabs and the sketch land inside it; the toolbar follows once that list is closed. Table
// rows and generated rows of seven fields or captions all end in CreateControl, which creates the
// control, fills it if it is a drop-down list, and sets its font and tooltip. A new control goes
// into whichever control list is open at that moment, so the order of opening and closing lists
// decides where it lives. The control numbers are shared with the rest of the program: the project
// file reads and writes its fields by them.
enum ControlKind {
    Label,
    CentredLabel,
    Edit,
    DigitsEdit,
    KeepSelectionEdit,
    ValueField,  // read-only result value without a frame
    Combo,
    Check,
    Option,
    GroupBox,
    SunkenBox,
    Picture,
    SunkenPicture,
    PictureButton,
    Button
};

// One control as the layout tables give it. The caption is LabelTable[labelLine] when labelLine is
// set, else `text`; `image` is the picture a picture control or picture button shows.
struct ControlLayout {
    // The number is more than an identity: FillComboItems and ApplyTooltip switch on it to find
    // the entries and the tooltip. Renumbering a control here without changing those two leaves a
    // list empty or a tooltip missing.
    int number;
    ControlKind kind;
    // Pixels counted from the corner of the container whose control list is open when the row is
    // created, so the same numbers mean different places on a tab page and in the scroll area.
    int x, y, w, h;
    int labelLine;
    const char *text;
    // 0 leaves the control with the font it was created with; only values above 0 are set.
    int font;
    // Read by the three picture kinds only. Rows of other kinds carry -1, which nothing looks at.
    int image;
};

// A list entry: LabelTable[labelLine] when set, else the literal text.
struct ListItem {
    int labelLine;
    const char *text;
};

// The table line wins over the literal, and a null literal becomes an empty string, so rows with a
// line number may pass nullptr. For example {3, nullptr} gives LabelTable[3] and {0, "0.00"} gives
// "0.00". The label is looked up at the moment of the call, so a control gets the wording the
// table holds while the window is being built.
std::string Caption(int labelLine, const char *text) {
    if (labelLine > 0) return LabelTable[labelLine];
    return text ? text : "";
}

// Position -1 appends, so the entries keep the order of the braces. The selection is set last
// because the entry must exist by then; it counts from 0, and -1 leaves nothing chosen.
void FillItems(int control, std::initializer_list<ListItem> items, int selected) {
    for (const ListItem &item : items) GuiAddItem(MainWindow, control, -1, Caption(item.labelLine, item.text));
    GuiSetState(MainWindow, control, selected);
}

void FillItemsFromLines(int control, int firstLine, int lastLine, int selected) {
    for (int line = firstLine; line <= lastLine; ++line) GuiAddItem(MainWindow, control, -1, LabelTable[line]);
    GuiSetState(MainWindow, control, selected);
}

// The fixed entries of each drop-down list of the main window and the entry chosen at first.
void FillComboItems(int control) {
    switch (control) {
    case 9:
        GuiAddItem(MainWindow, 9, -1, LabelTable[7]);
        FillItemsFromLines(9, 174, 181, 0);
        break;
    case 8: FillItems(8, {{0, ""}, {185, nullptr}, {186, nullptr}, {187, nullptr}}, 0); break;
    case 10: FillItems(10, {{9, nullptr}}, 0); break;
    case 11: FillItemsFromLines(11, 11, 13, 0); break;
    case 12: FillItemsFromLines(12, 15, 18, 0); break;
    case 13: FillItemsFromLines(13, 21, 23, 0); break;
    case 14: FillItems(14, {{0, "1"}, {0, "2"}}, 0); break;
    case 15: FillItemsFromLines(15, 189, 192, 0); break;
    case 16: FillItemsFromLines(16, 30, 31, 0); break;
    // Index and caption differ by one here: the starting selection 2 is the entry "3".
    case 3: FillItems(3, {{0, "1"}, {0, "2"}, {0, "3"}, {0, "4"}, {0, "5"}}, 2); break;
    case 5: FillItemsFromLines(5, 107, 110, 1); break;
    case 7:
        // The starting selection 4 is the fifth entry, "0,7 / 0,3". The decimal commas are display
        // text only; the project file stores the index.
        FillItems(7, {{0, "0,0 / 0,0"}, {0, "0,5 / 0,0"}, {0, "0,6 / 0,0"}, {0, "0,7 / 0,2"},
                      {0, "0,7 / 0,3"}, {0, "0,7 / 0,6"}, {0, "1,0 / 0,8"}}, 4);
        break;
    case 4: FillItemsFromLines(4, 77, 96, 0); break;
    case 320: FillItemsFromLines(320, 52, 53, 0); break;
    // The order is relied on elsewhere: the index of this list is saved with the project, and
    // SetSnowDuration turns 0 into the factors 0.5 and 0.0 and 1 into 0.7 and 0.2. List 320 is
    // bound in the same way, its index 0 standing for duration class 2 and its index 1 for class
    // 3.
    case 321: FillItems(321, {{0, "0,5 / 0,0"}, {0, "0,7 / 0,2"}}, 0); break;
    // Selection -1 lets the list start with no entry chosen, unlike the other lists here.
    case 17: FillItems(17, {{0, "1"}, {0, "1a"}, {0, "2"}, {0, "2a"}, {0, "3"}}, -1); break;
    default: break;
    }
}

// Tooltips of the controls that have one (the toolbar buttons get theirs with the button).
void ApplyTooltip(int control) {
    // CreateControl calls this for every control it makes, so most calls leave through the default
    // branch. The 0 is only a placeholder: each case replaces it, and a number without a case
    // returns before the table is read.
    int line = 0;
    switch (control) {
    case 247: line = 193; break;
    case 22: line = 55; break;
    case 325: line = 188; break;
    case 317: line = 167; break;
    case 318: line = 168; break;
    case 243: line = 169; break;
    case 24: line = 171; break;
    default: return;
    }
    GuiSetTooltip(MainWindow, control, LabelTable[line]);
}

// The caller must have opened the right control list first, as nothing here chooses the container.
// Fields that a kind does not use are ignored without notice: a caption given to a list, a frame
// or a picture never appears, and an image given to a label has no effect. Entries, font and
// tooltip are applied by number, which is why they come after the creation.
void CreateControl(const ControlLayout &c) {
    const int w = MainWindow;
    const std::string text = Caption(c.labelLine, c.text);
    switch (c.kind) {
    case Label: GuiCreateLabel(w, c.number, c.x, c.y, c.w, c.h, text); break;
    case CentredLabel: GuiCreateLabel(w, c.number, c.x, c.y, c.w, c.h, text, GUI_TEXT_CENTRE); break;
    case Edit: GuiCreateEdit(w, c.number, c.x, c.y, c.w, c.h, text); break;
    case DigitsEdit: GuiCreateEdit(w, c.number, c.x, c.y, c.w, c.h, text, GUI_EDIT_DIGITS); break;
    case KeepSelectionEdit:
        GuiCreateEdit(w, c.number, c.x, c.y, c.w, c.h, text, GUI_EDIT_KEEP_SELECTION);
        break;
    case ValueField:
        // The two flags are combined so that the field looks like a label but is still an edit
        // control, whose text the program can replace and the user cannot type over.
        GuiCreateEdit(w, c.number, c.x, c.y, c.w, c.h, text, GUI_EDIT_READ_ONLY | GUI_EDIT_NO_BORDER);
        break;
    case Combo:
        GuiCreateCombo(w, c.number, c.x, c.y, c.w, c.h);
        FillComboItems(c.number);
        break;
    case Check: GuiCreateCheckBox(w, c.number, c.x, c.y, c.w, c.h, text); break;
    case Option: GuiCreateOption(w, c.number, c.x, c.y, c.w, c.h, text); break;
    case GroupBox: GuiCreateGroupBox(w, c.number, c.x, c.y, c.w, c.h, ""); break;
    case SunkenBox: GuiCreateGroupBox(w, c.number, c.x, c.y, c.w, c.h, "", GUI_BORDER_SUNKEN); break;
    case Picture: GuiCreatePicture(w, c.number, c.x, c.y, c.w, c.h, c.image); break;
    case SunkenPicture: GuiCreatePicture(w, c.number, c.x, c.y, c.w, c.h, c.image, GUI_BORDER_SUNKEN); break;
    case PictureButton: GuiCreatePictureButton(w, c.number, c.x, c.y, c.w, c.h, c.image); break;
    case Button: GuiCreateButton(w, c.number, c.x, c.y, c.w, c.h, text); break;
    }
    if (c.font > 0) GuiSetControlFont(w, c.number, c.font);
    ApplyTooltip(c.number);
}

// The array length is deduced, so a row can be added to a table without keeping a count. Controls
// are created in table order, which matters for option buttons, since those that belong together
// must follow one another.
template <std::size_t N> void CreateControls(const ControlLayout (&layouts)[N]) {
    for (const ControlLayout &c : layouts) CreateControl(c);
}

// A row of seven entry fields, one per beam field (left cantilever, spans 1 to 5, right cantilever).
void CreateFieldRow(int firstControl, ControlKind kind, const int (&columns)[7], int y) {
    // The seven fields take consecutive numbers: a first number of 47 gives 47 to 53. ReadTexts
    // and WriteTexts in the project file code walk the same runs of seven, so a row must keep its
    // first number and may have no gap.
    for (int k = 0; k < 7; ++k) CreateControl({firstControl + k, kind, columns[k], y, 70, 25, 0, "", 1, -1});
}

// A row of seven centred captions over the beam fields.
void CreateCaptionRow(int firstControl, const int (&xs)[7], const int (&widths)[7], int y, int firstLine) {
    for (int k = 0; k < 7; ++k)
        CreateControl({firstControl + k, CentredLabel, xs[k], y, widths[k], 40, firstLine + k, nullptr, 1, -1});
}

// ---- Result strip (Y = 590 in the scroll area) ----------------------------------------------

constexpr int Y = 590;

// All heights are offsets from Y, so the strip moves as a whole when Y changes. The six upper
// boxes start at x = 14 and then every 162 pixels. Boxes 42 to 44 are lower than the first three
// to leave room for box 45, whose bottom edge, Y + 77, meets that of boxes 39 to 41. The picture
// pairs with images 6 and 5 share one place, so showing both of a pair would lay one over the
// other.
const ControlLayout ResultBoxes[] = {
    // Box 39: sagging moment and its utilisation.
    {39, GroupBox, 14, Y - 2, 161, 79, 0, "", 0, -1},
    {156, Label, 17, Y + 10, 22, 20, 0, "+M", 1, -1},
    {157, Label, 43, Y + 15, 43, 20, 3, nullptr, 3, -1},
    {158, Label, 82, Y + 10, 15, 20, 0, "=", 1, -1},
    {99, ValueField, 94, Y + 10, 79, 20, 0, "0.00", 1, -1},
    {152, Label, 17, Y + 40, 18, 30, 0, "h", 8, -1},
    {153, Label, 34, Y + 53, 16, 20, 0, "M", 1, -1},
    {154, Label, 50, Y + 58, 20, 14, 0, "max", 3, -1},
    {155, Label, 79, Y + 48, 15, 20, 0, "=", 2, -1},
    {98, ValueField, 94, Y + 48, 60, 20, 0, "0.00", 2, -1},
    {259, Picture, 154, Y + 51, 20, 20, 0, "", 0, 6},
    {258, Picture, 154, Y + 51, 20, 20, 0, "", 0, 5},
    // Box 40: hogging moment.
    {40, GroupBox, 176, Y - 2, 161, 79, 0, "", 0, -1},
    {159, Label, 179, Y + 10, 18, 20, 0, "-M", 1, -1},
    {160, Label, 202, Y + 15, 43, 20, 4, nullptr, 3, -1},
    {161, Label, 243, Y + 10, 15, 20, 0, "=", 1, -1},
    {101, ValueField, 256, Y + 10, 79, 20, 0, "0.00", 1, -1},
    {162, Label, 179, Y + 40, 18, 30, 0, "h", 8, -1},
    {163, Label, 196, Y + 53, 16, 20, 0, "M", 1, -1},
    {164, Label, 212, Y + 58, 20, 14, 0, "min", 3, -1},
    {165, Label, 241, Y + 48, 15, 20, 0, "=", 2, -1},
    {100, ValueField, 256, Y + 48, 60, 20, 0, "0.00", 2, -1},
    {261, Picture, 316, Y + 51, 20, 20, 0, "", 0, 6},
    {260, Picture, 316, Y + 51, 20, 20, 0, "", 0, 5},
    // Box 41: shear force.
    {41, GroupBox, 338, Y - 2, 161, 79, 0, "", 0, -1},
    {166, Label, 349, Y + 10, 16, 20, 0, "V", 1, -1},
    {167, Label, 363, Y + 15, 20, 20, 0, "d", 3, -1},
    {168, Label, 391, Y + 10, 15, 20, 0, "=", 1, -1},
    {103, ValueField, 406, Y + 10, 91, 20, 0, "0.00", 1, -1},
    {169, Label, 349, Y + 40, 18, 30, 0, "h", 8, -1},
    {170, Label, 366, Y + 53, 16, 20, 0, "Q", 1, -1},
    {172, Label, 391, Y + 48, 15, 20, 0, "=", 2, -1},
    {102, ValueField, 406, Y + 48, 60, 20, 0, "0.00", 2, -1},
    {263, Picture, 466, Y + 51, 20, 20, 0, "", 0, 6},
    {262, Picture, 466, Y + 51, 20, 20, 0, "", 0, 5},
    // Box 42: deflection check 1.
    {42, GroupBox, 500, Y - 2, 161, 61, 0, "", 0, -1},
    {178, Label, 506, Y + 6, 16, 20, 0, "w", 1, -1},
    {179, Label, 520, Y + 11, 30, 14, 0, "Q,inst", 3, -1},
    {180, Label, 556, Y + 6, 15, 20, 0, "=", 1, -1},
    {104, ValueField, 569, Y + 6, 73, 20, 0, "0", 1, -1},
    {298, Picture, 643, Y + 8, 16, 16, 0, "", 0, InfoIconPicture},
    {181, Label, 506, Y + 24, 153, 20, 0, "", 3, -1},
    {183, Label, 506, Y + 37, 16, 20, 0, "w", 1, -1},
    {184, Label, 520, Y + 42, 30, 14, 0, "Q,inst", 3, -1},
    {185, Label, 553, Y + 37, 15, 20, 0, "=", 1, -1},
    {182, Label, 566, Y + 37, 15, 20, 0, "L", 1, -1},
    {206, Label, 576, Y + 37, 15, 20, 0, "/", 1, -1},
    {105, ValueField, 580, Y + 37, 50, 20, 0, "300", 1, -1},
    {265, Picture, 640, Y + 39, 20, 20, 0, "", 0, 6},
    {264, Picture, 640, Y + 39, 20, 20, 0, "", 0, 5},
    // Box 43: deflection check 2.
    {43, GroupBox, 662, Y - 2, 161, 61, 0, "", 0, -1},
    {186, Label, 668, Y + 6, 16, 20, 0, "w", 1, -1},
    {187, Label, 682, Y + 11, 70, 20, 0, "fin-G,inst", 3, -1},
    {188, Label, 729, Y + 6, 15, 20, 0, "=", 1, -1},
    {106, ValueField, 738, Y + 6, 66, 20, 0, "0", 1, -1},
    {299, Picture, 805, Y + 8, 16, 16, 0, "", 0, InfoIconPicture},
    {189, Label, 668, Y + 24, 153, 20, 0, "", 3, -1},
    {191, Label, 668, Y + 37, 16, 20, 0, "w", 1, -1},
    {192, Label, 684, Y + 42, 40, 14, 0, "fin-G,i.", 3, -1},
    {193, Label, 721, Y + 37, 15, 20, 0, "=", 1, -1},
    {190, Label, 734, Y + 37, 15, 20, 0, "L", 1, -1},
    {207, Label, 744, Y + 37, 15, 20, 0, "/", 1, -1},
    {107, ValueField, 748, Y + 37, 50, 20, 0, "300", 1, -1},
    {267, Picture, 802, Y + 39, 20, 20, 0, "", 0, 6},
    {266, Picture, 802, Y + 39, 20, 20, 0, "", 0, 5},
    // Box 44: deflection check 3, its second row in bold.
    {44, GroupBox, 824, Y - 2, 162, 61, 0, "", 0, -1},
    {194, Label, 830, Y + 6, 16, 20, 0, "w", 1, -1},
    {195, Label, 844, Y + 11, 46, 20, 0, "fin", 3, -1},
    {196, Label, 877, Y + 6, 15, 20, 0, "=", 1, -1},
    {108, ValueField, 890, Y + 6, 76, 20, 0, "0", 1, -1},
    {300, Picture, 967, Y + 8, 16, 16, 0, "", 0, InfoIconPicture},
    {197, Label, 830, Y + 24, 153, 20, 0, "", 3, -1},
    {199, Label, 830, Y + 37, 16, 20, 0, "w", 11, -1},
    {200, Label, 845, Y + 42, 37, 14, 0, "fin", 31, -1},
    {201, Label, 884, Y + 37, 15, 20, 0, "=", 11, -1},
    {198, Label, 897, Y + 37, 15, 20, 0, "L", 11, -1},
    {208, Label, 908, Y + 37, 15, 20, 0, "/", 11, -1},
    {109, ValueField, 912, Y + 37, 50, 20, 0, "300", 11, -1},
    {269, Picture, 964, Y + 39, 20, 20, 0, "", 0, 6},
    {268, Picture, 964, Y + 39, 20, 20, 0, "", 0, 5},
    // Box 45: the vibration message.
    {45, GroupBox, 500, Y + 53, 486, 24, 0, "", 0, -1},
    {209, Label, 506, Y + 61, 440, 13, 0, "", 3, -1},
    {301, Picture, 967, Y + 61, 16, 16, 0, "", 0, InfoIconPicture},
    {270, Picture, 944, Y + 61, 20, 20, 0, "", 0, 6},
    {271, Picture, 944, Y + 61, 20, 20, 0, "", 0, 5},
};

// The banner frame and picture, then the result boxes on top of it, hidden until a calculation.
void CreateResultStrip() {
    // The picture is inset by 2 pixels on every side of the frame: 10 + 2 gives its x of 12, and
    // 980 - 4 its width of 976. These two are not in ResultBoxes, so the loop below does not hide
    // them and the banner fills the strip until results are shown.
    CreateControl({38, SunkenBox, 10, Y, 980, 80, 0, "", 0, -1});
    CreateControl({BannerImageControl, Picture, 12, Y + 2, 976, 76, 0, "", 0, 7});
    for (const ControlLayout &c : ResultBoxes) {
        CreateControl(c);
        GuiShowControl(MainWindow, c.number, false);
    }
}

// ---- Tab 0, Material ------------------------------------------------------------------------

const ControlLayout MaterialTab[] = {
    {202, Label, 20, 23, 145, 20, 6, nullptr, 1, -1},
    {9, Combo, 170, 18, 185, 220, 0, "", 1, -1},
    {8, Combo, 360, 18, 40, 100, 0, "", 1, -1},
    {302, Picture, 410, 23, 16, 16, 0, "", 0, InfoIconPicture},
    {203, Label, 20, 58, 145, 20, 8, nullptr, 1, -1},
    {10, Combo, 170, 53, 230, 340, 0, "", 1, -1},
    {303, Picture, 410, 58, 16, 16, 0, "", 0, InfoIconPicture},
    {225, Label, 20, 93, 145, 20, 10, nullptr, 1, -1},
    {11, Combo, 170, 88, 230, 340, 0, "", 1, -1},
    {304, Picture, 410, 93, 16, 16, 0, "", 0, InfoIconPicture},
    {226, Label, 20, 128, 145, 20, 14, nullptr, 1, -1},
    {12, Combo, 170, 123, 230, 340, 0, "", 1, -1},
    {305, Picture, 410, 128, 16, 16, 0, "", 0, InfoIconPicture},
    {227, Label, 20, 163, 145, 20, 20, nullptr, 1, -1},
    {13, Combo, 170, 158, 230, 340, 0, "", 1, -1},
    {306, Picture, 410, 163, 16, 16, 0, "", 0, InfoIconPicture},
    {147, Label, 443, 23, 130, 20, 25, nullptr, 1, -1},
    {14, Combo, 613, 18, 180, 100, 0, "", 1, -1},
    {284, Picture, 805, 23, 16, 16, 0, "", 0, InfoIconPicture},
    {228, Label, 443, 58, 155, 20, 26, nullptr, 1, -1},
    {15, Combo, 613, 53, 180, 340, 0, "", 1, -1},
    {247, PictureButton, 850, 35, 79, 68, 0, "", 0, 50},
    {229, Label, 443, 93, 160, 20, 29, nullptr, 1, -1},
    {16, Combo, 613, 88, 180, 340, 0, "", 1, -1},
    {308, Picture, 805, 93, 16, 16, 0, "", 0, InfoIconPicture},
    {204, Label, 443, 128, 145, 20, 32, nullptr, 1, -1},
    {111, KeepSelectionEdit, 613, 123, 335, 25, 0, "", 1, -1},
    {205, Label, 443, 163, 145, 20, 33, nullptr, 1, -1},
    {110, KeepSelectionEdit, 613, 158, 175, 25, 0, "", 1, -1},
    {248, Check, 805, 161, 130, 20, 182, nullptr, 3, -1},
    {246, Button, 940, 161, 20, 20, 0, "Q", 3, -1},
};

// ---- Tab 1, Geometrie -----------------------------------------------------------------------

void CreateGeometryTab() {
    const ControlLayout head[] = {
        {2, Label, 23, 23, 165, 20, 35, nullptr, 1, -1},
        {SpanCountChoice, Combo, 188, 18, 40, 160, 0, "", 1, -1},
        {18, Check, 298, 18, 135, 25, 36, nullptr, 1, -1},
        {19, Check, 518, 18, 128, 25, 37, nullptr, 1, -1},
        {30, Label, 23, 63, 170, 20, 38, nullptr, 1, -1},
        {31, GroupBox, 8, 48, 960, 135, 0, "", 0, -1},
    };
    CreateControls(head);
    // The columns are 140 pixels apart and the fields 70 wide. DigitsEdit keeps signs and decimal
    // separators out, so lengths are typed as whole numbers.
    CreateFieldRow(47, DigitsEdit, {23, 163, 303, 443, 583, 723, 863}, 143);
    CreateCaptionRow(114, {18, 163, 303, 443, 583, 723, 858}, {80, 75, 75, 75, 75, 75, 80}, 93, 39);
}

// ---- Tab 2, Streckenlasten (line loads) ------------------------------------------------------

constexpr int LineLoadColumns[7] = {157, 255, 353, 451, 549, 647, 745};

// Three bands lie under one another at y = 0, 75 and 150. The first is split: frame 33 ends at x =
// 825 and frame 46 runs from 829 to 968, the same right edge as the two wide frames below.
const ControlLayout LineLoadFrames[] = {
    {33, GroupBox, 8, 0, 817, 75, 0, "", 0, -1},
    {34, GroupBox, 8, 75, 960, 75, 0, "", 0, -1},
    {35, GroupBox, 8, 150, 960, 45, 0, "", 0, -1},
    {46, GroupBox, 829, 0, 139, 75, 0, "", 0, -1},
};

const ControlLayout LineLoadPermanentRow[] = {
    {126, Label, 18, 45, 109, 20, 72, nullptr, 1, -1},
    {127, Label, 125, 43, 8, 15, 0, "2", 3, -1},
    {128, Label, 29, 50, 35, 15, 73, nullptr, 3, -1},
    {286, Picture, 132, 47, 16, 16, 0, "", 0, InfoIconPicture},
};

// Symbols with an index or exponent are put together from several labels in different fonts, so
// moving one means moving its neighbours too. In the snow row two sets of controls claim the same
// stretch: 148 and 112 lie between x = 290 and 510, 319 to 323 between 306 and 544.
// SetSnowDuration reads the altitude in 112 under the DIN code and otherwise uses the saved
// choices of 320 and 321.
const ControlLayout LineLoadImposedRows[] = {
    {130, Label, 18, 92, 80, 20, 106, nullptr, 1, -1},
    {131, Label, 97, 90, 15, 15, 0, "2", 3, -1},
    {132, Label, 29, 97, 10, 15, 0, "k", 3, -1},
    {287, Picture, 132, 94, 16, 16, 0, "", 0, InfoIconPicture},
    {149, Label, 821, 92, 33, 20, 112, nullptr, 3, -1},
    {LiveLoadDurationChoice, Combo, 855, 88, 85, 90, 0, "", 3, -1},
    {289, Picture, 945, 92, 16, 16, 0, "", 0, InfoIconPicture},
    {173, Label, 821, 120, 10, 20, 0, "y", 9, -1},
    {174, Label, 831, 130, 24, 10, 0, "0 / 2", 5, -1},
    {7, Combo, 855, 119, 85, 90, 0, "", 3, -1},
    {290, Picture, 945, 123, 16, 16, 0, "", 0, InfoIconPicture},
    {288, Picture, 180, 125, 16, 16, 0, "", 0, InfoIconPicture},
    {LiveLoadByCategoryCheck, Check, 18, 123, 160, 20, 74, nullptr, 1, -1},
    {129, Label, 200, 123, 400, 20, 0, "q", 1, -1},
    {146, Label, 211, 128, 50, 20, 76, nullptr, 3, -1},
    {LiveLoadCategoryChoice, Combo, 262, 120, 260, 160, 0, "", 3, -1},
    {143, Label, 535, 124, 120, 20, 97, nullptr, 1, -1},
    {25, Option, 618, 124, 48, 20, 98, nullptr, 3, -1},
    {26, Option, 670, 124, 66, 20, 0, "0.80 kN/m", 3, -1},
    {27, Option, 747, 124, 65, 20, 0, "1.20 kN/m", 3, -1},
    {144, Label, 736, 123, 5, 9, 0, "2", 5, -1},
    {145, Label, 812, 123, 5, 9, 0, "2", 5, -1},
    // Snow row.
    {20, Check, 18, 166, 106, 20, 47, nullptr, 1, -1},
    {121, Label, 127, 166, 80, 20, 173, nullptr, 1, -1},
    {230, Label, 135, 174, 5, 15, 0, "1", 3, -1},
    {122, Label, 203, 163, 10, 15, 0, "2", 3, -1},
    {54, Edit, 215, 163, 60, 25, 0, "", 1, -1},
    {148, Label, 290, 166, 165, 20, 48, nullptr, 1, -1},
    {112, DigitsEdit, 460, 163, 50, 25, 0, "", 1, -1},
    {319, Label, 306, 170, 50, 20, 51, nullptr, 3, -1},
    {320, Combo, 340, 166, 95, 60, 0, "", 0, -1},
    {322, Label, 440, 166, 10, 20, 0, "y", 9, -1},
    {323, Label, 450, 176, 24, 10, 0, "0 / 2", 5, -1},
    {321, Combo, 474, 166, 70, 60, 0, "", 3, -1},
    {21, Check, 520, 166, 20, 20, 0, "", 0, -1},
    {234, Label, 540, 166, 100, 20, 49, nullptr, 1, -1},
    {235, Label, 551, 173, 5, 20, 0, "1", 3, -1},
    {231, Label, 640, 166, 200, 20, 50, nullptr, 1, -1},
    {17, Combo, 790, 163, 60, 160, 0, "", 1, -1},
    {232, Label, 865, 166, 10, 20, 0, "m", 12, -1},
    {233, Label, 876, 173, 10, 20, 0, "1", 3, -1},
    {113, Edit, 890, 163, 50, 25, 0, "", 1, -1},
    {291, Picture, 945, 168, 16, 16, 0, "", 0, InfoIconPicture},
    // Fill.
    {FillDesignCheck, Check, 838, 15, 92, 20, 54, nullptr, 1, -1},
    {210, Label, 838, 45, 15, 20, 0, "r", 12, -1},
    {124, Label, 851, 45, 80, 20, 56, nullptr, 1, -1},
    {125, Label, 906, 42, 15, 15, 0, "3", 3, -1},
    {55, DigitsEdit, 912, 43, 50, 25, 0, "", 1, -1},
    {285, Picture, 940, 17, 16, 16, 0, "", 0, InfoIconPicture},
};

void CreateLineLoadTab() {
    CreateControls(LineLoadFrames);
    CreateCaptionRow(211, {145, 252, 350, 448, 546, 644, 733}, {100, 80, 80, 80, 80, 80, 90}, 16, 58);
    // Loads use Edit and not DigitsEdit, so a decimal separator can be typed. This row takes the
    // numbers 56 to 62 and the imposed loads below take 63 to 69, both on the same columns, so
    // each beam field reads straight down.
    CreateFieldRow(56, Edit, LineLoadColumns, 43);
    CreateControls(LineLoadPermanentRow);
    CreateFieldRow(63, Edit, LineLoadColumns, 88);
    CreateControls(LineLoadImposedRows);
}

// ---- Tab 3, Einzellasten (point loads) -------------------------------------------------------

constexpr int PointLoadColumns[7] = {157, 258, 359, 460, 561, 662, 763};

// The four field rows fill the numbers 70 to 97 without a gap: permanent loads, their positions,
// variable loads, their positions. A load and its position are therefore always 7 apart, as 72 and
// 79 are for the third beam field. Number 98 already belongs to the result strip, so these rows
// cannot grow.
void CreatePointLoadTab() {
    const ControlLayout frames[] = {
        {36, GroupBox, 8, 0, 960, 112, 0, "", 0, -1},
        {37, GroupBox, 8, 113, 960, 82, 0, "", 0, -1},
    };
    const ControlLayout permanentRow[] = {
        {133, Label, 18, 49, 109, 20, 129, nullptr, 1, -1},
        {134, Label, 31, 54, 48, 15, 130, nullptr, 3, -1},
        {292, Picture, 132, 51, 16, 16, 0, "", 0, InfoIconPicture},
    };
    const ControlLayout permanentPositionRow[] = {
        {135, Label, 18, 83, 109, 20, 138, nullptr, 1, -1},
        {136, Label, 78, 88, 10, 15, 0, "k", 3, -1},
        {137, Label, 27, 88, 10, 15, 0, "F", 3, -1},
        {293, Picture, 132, 85, 16, 16, 0, "", 0, InfoIconPicture},
    };
    const ControlLayout variableRow[] = {
        {138, Label, 18, 132, 80, 20, 146, nullptr, 1, -1},
        {139, Label, 31, 137, 10, 15, 0, "k", 3, -1},
        {294, Picture, 132, 134, 16, 16, 0, "", 0, InfoIconPicture},
        {150, Label, 834, 133, 30, 20, 152, nullptr, 3, -1},
        {151, Label, 868, 133, 74, 20, 151, nullptr, 3, -1},
        {296, Picture, 943, 133, 16, 16, 0, "", 0, InfoIconPicture},
        {176, Label, 850, 165, 33, 20, 0, "y      :", 9, -1},
        {177, Label, 860, 175, 16, 8, 0, "0 / 2", 5, -1},
        {175, Label, 884, 167, 49, 20, 0, "0,7 / 0,3", 3, -1},
        {297, Picture, 943, 167, 16, 16, 0, "", 0, InfoIconPicture},
    };
    const ControlLayout variablePositionRow[] = {
        {140, Label, 18, 166, 109, 20, 160, nullptr, 1, -1},
        {141, Label, 78, 171, 10, 15, 0, "k", 3, -1},
        {142, Label, 27, 171, 10, 15, 0, "F", 3, -1},
        {295, Picture, 132, 168, 16, 16, 0, "", 0, InfoIconPicture},
    };
    CreateControls(frames);
    CreateCaptionRow(218, {145, 255, 356, 457, 558, 659, 753}, {100, 80, 80, 80, 80, 80, 90}, 15, 115);
    CreateFieldRow(70, Edit, PointLoadColumns, 45);
    CreateControls(permanentRow);
    CreateFieldRow(77, DigitsEdit, PointLoadColumns, 79);
    CreateControls(permanentPositionRow);
    CreateFieldRow(84, Edit, PointLoadColumns, 128);
    CreateControls(variableRow);
    CreateFieldRow(91, DigitsEdit, PointLoadColumns, 162);
    CreateControls(variablePositionRow);
}

// Opening and closing must pair up. If the page cannot be opened, nothing is created, because the
// controls would otherwise land in the scroll area whose list is still open around this call.
void CreateTabPage(int page, void (*create)()) {
    if (!GuiOpenControlList(MainWindow, InputPanel, page)) return;
    create();
    GuiCloseControlList(MainWindow);
}

void CreateInputPanel() {
    GuiCreateTabControl(MainWindow, InputPanel, 10, 0, 980, 230);
    GuiSetControlFont(MainWindow, InputPanel, 1);
    for (int line : {5, 34, 46, 114}) GuiAddTabPage(MainWindow, InputPanel, LabelTable[line]);
    // The lambda is needed because CreateControls takes the table as an argument, while
    // CreateTabPage accepts only a function without any. It captures nothing and so converts to a
    // plain function pointer.
    CreateTabPage(0, [] { CreateControls(MaterialTab); });
    CreateTabPage(1, CreateGeometryTab);
    CreateTabPage(2, CreateLineLoadTab);
    CreateTabPage(3, CreatePointLoadTab);
    GuiSetControlFont(MainWindow, InputPanel, 1);
}

// ---- Toolbar ---------------------------------------------------------------------------------

void CreateToolBar() {
    // Buttons stand in the order of these calls, not of their numbers, so 277 comes last. Loading
    // a project disables 275 and 276 by number.
    GuiCreateToolBar(MainWindow, MainToolBar);
    GuiAddToolBarStandardButton(MainWindow, MainToolBar, 273, GUI_STD_OPEN, LabelTable[161]);
    GuiAddToolBarButton(MainWindow, MainToolBar, 274, 42, LabelTable[162]);
    GuiAddToolBarSeparator(MainWindow, MainToolBar);
    GuiAddToolBarStandardButton(MainWindow, MainToolBar, 275, GUI_STD_PRINT, LabelTable[163]);
    GuiAddToolBarStandardButton(MainWindow, MainToolBar, 276, GUI_STD_PREVIEW, LabelTable[164]);
    GuiAddToolBarSeparator(MainWindow, MainToolBar);
    // The language names are literals and not lines of LabelTable, so each reads the same
    // whichever language is in force.
    GuiAddToolBarButton(MainWindow, MainToolBar, 278, 45, "deutsch");
    GuiAddToolBarButton(MainWindow, MainToolBar, 279, 46, "français");
    GuiAddToolBarButton(MainWindow, MainToolBar, 280, 47, "italiano");
    GuiAddToolBarSeparator(MainWindow, MainToolBar);
    GuiAddToolBarButton(MainWindow, MainToolBar, 277, 41, LabelTable[165]);
    GuiAddToolBarSeparator(MainWindow, MainToolBar);
}

// Created like every other control, then moved into the toolbar so that they stay in view while
// the work area scrolls; their places count from the toolbar's corner.
const ControlLayout ToolBarControls[] = {
    {324, Option, 225, 3, 55, 20, 183, nullptr, 0, -1},
    {325, Option, 285, 3, 100, 20, 184, nullptr, 0, -1},
    {316, Label, 425, 6, 100, 20, 166, nullptr, 3, -1},
    {317, Option, 525, 3, 40, 20, 0, "DIN", 3, -1},
    {318, Option, 575, 3, 30, 20, 0, "EC", 3, -1},
    {CalculateButton, PictureButton, 625, 0, 60, 26, 0, "", 0, CalculationNeededPicture},
    {24, Check, 725, 3, 90, 20, 170, nullptr, 3, -1},
    {253, Picture, 864, 1, 32, 32, 0, "", 0, 31},
    {254, Picture, 896, 1, 32, 32, 0, "", 0, 32},
    {255, Picture, 928, 1, 32, 32, 0, "", 0, 33},
    {256, Picture, 960, 1, 32, 32, 0, "", 0, 34},
};

// Needs CreateToolBar to have run, since the toolbar becomes the new parent. The controls keep
// their numbers and are still addressed through MainWindow after the move, as the preview does
// when it sets the picture of the calculate button.
void PlaceControlsOnToolBar() {
    // All are created first, so that the two option pairs form their groups as usual.
    for (const ControlLayout &c : ToolBarControls) CreateControl(c);
    for (const ControlLayout &c : ToolBarControls) GuiSetControlParent(MainWindow, c.number, MainToolBar);
}

} // namespace

// A desktop 1024 or more wide gives the full 1000 pixels; a narrower one leaves a margin of 20, so
// 800 gives 780.
int MainWindowWidthFor(int desktopWidth) { return desktopWidth >= 1024 ? 1000 : desktopWidth - 20; }
// The same rule for the height, with a margin of 90: a desktop 768 high gives 708, one of 600
// gives 510.
int MainWindowHeightFor(int desktopHeight) { return desktopHeight >= 768 ? 708 : desktopHeight - 90; }
// On a low desktop the 30 pixels above the scroll area are taken off as well: 600 gives a window
// height of 510 and an area of 480.
int MainScrollAreaHeightFor(int desktopHeight) {
    int h = MainWindowHeightFor(desktopHeight);
    return desktopHeight >= 768 ? h : h - 30;
}

// LabelTable and ProgramVersion must be filled before this runs, since the title and the captions
// are taken from them here. If the window cannot be opened, the function returns with nothing
// created and reports no error.
void BuildMainWindow() {
    const int dw = GuiDesktopWidth();
    const int dh = GuiDesktopHeight();
    const int w = MainWindowWidthFor(dw);
    const int h = MainWindowHeightFor(dh);
    const std::string title = "   TARVOLIN QDM v" + ProgramVersion + "  -  " + LabelTable[1];
    // Built hidden and shown once complete, so the window appears in one piece.
    if (!GuiOpenWindow(MainWindow, 0, 0, w, h, title,
                       GUI_WINDOW_TITLE | GUI_WINDOW_CLOSE_BOX | GUI_WINDOW_MINIMIZE_BOX |
                           GUI_WINDOW_CENTRED | GUI_WINDOW_INVISIBLE))
        return;
    // The visible part follows the desktop, but the inner area stays 1000 by 708, so the fixed
    // places in the tables hold on every screen and a small window scrolls over them. The area
    // starts at y = 30 to leave the toolbar its strip.
    GuiCreateScrollArea(MainWindow, MainScrollArea, 0, 30, w, MainScrollAreaHeightFor(dh), 1000, 708, 30);
    if (GuiOpenControlList(MainWindow, MainScrollArea)) {
        CreateResultStrip();
        CreateInputPanel();
        // The three parts stack down the inner area without touching: the input tabs from 0 to
        // 230, the sketch from 240 to 576 and the result strip from 590 to 670. Making one taller
        // means moving those below it.
        CreateControl({SketchImageControl, SunkenPicture, 10, 240, 980, 336, 0, "", 0, SystemSketchImage});
        GuiCloseControlList(MainWindow);
    }
    // Runs after the scroll area's list is closed, so that the toolbar and its controls do not
    // become part of the scrolled content.
    CreateToolBar();
    PlaceControlsOnToolBar();
    PlaceMainWindowIndices();
    GuiShowWindow(MainWindow, true);
}
