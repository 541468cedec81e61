// The platform layer: numbered windows and controls with one event queue, numbered images and
// fonts with 2D drawing on images and printer pages, picture decoding, modal dialogs, printing,
// the single-instance lock and the desktop size. Only gui/*.cpp see the toolkit underneath; this
// header is plain C++ so that every subsystem can include it.
//
// Numbers: windows, images and fonts are numbered program-wide. Control numbers are counted per
// window: control 301 of window 3 and control 301 of window 0 are two different controls, and
// creating a control under a number that its window already holds replaces the old control.
//
// Events: only a person's actions queue events (clicks, typing, choosing, keyboard focus moving,
// shortcut keys, the wheel, the close box). Texts, states and selections that the program writes
// raise none. Focus events of entry fields are reported when a person moves the focus, when the
// program moves it with GuiSetFocus and when another window becomes active (the lost-focus
// handlers rely on that); focus that the toolkit moves on its own because the program disabled,
// hid, moved or removed a control, or switched a tab page, is not reported.
//
// Strings are UTF-8 everywhere. Coordinates are pixels relative to the parent (window inner
// area, scroll-area inner area, tab page or toolbar).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Application
// ---------------------------------------------------------------------------------------------

// Creates the toolkit application once (later calls do nothing) and returns true when the
// platform layer is usable. argc/argv may be 0/nullptr; the layer keeps its own copies.
bool GuiInit(int argc, char **argv);

// The program's end for the platform layer: closes every window, frees images and fonts and
// releases the toolkit. The process itself is ended by the caller (std::exit).
void GuiShutdown();

// Runs pending toolkit work once without waiting (repaints, layout). Events it produces are queued.
void GuiProcessPending();

// Saves a picture of a window's inner area (its controls as drawn now) as PNG. False when the
// window does not exist or the file cannot be written.
bool GuiGrabWindow(int window, const std::string &png_path);
// The same picture into image `image` (replacing an earlier one of that number).
bool GuiGrabWindowImage(int window, int image);

// ---------------------------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------------------------

enum GuiEventKind {
    GUI_EVENT_NONE = 0,
    GUI_EVENT_CONTROL = 1,        // an action on a control: Window, Control, Type, SubKind
    GUI_EVENT_COMMAND = 2,        // a toolbar button or keyboard shortcut: control = command number
    GUI_EVENT_CLOSE_REQUEST = 3,  // the close box of a window was used; the window stays open
    GUI_EVENT_WHEEL = 4,          // mouse wheel over a window that asked for wheel events
    GUI_EVENT_KEY = 5             // F1 or F12 pressed (no shortcut): control = the GuiKey. It only
                                  // wakes the loop so that it can look at GuiKeyDown.
};

// Event type of a control event. A click reports which button; the numbers of the clicks follow
// the convention that a left click is type 0.
enum GuiEventType {
    GUI_TYPE_LEFT_CLICK = 0,
    GUI_TYPE_RIGHT_CLICK = 1,
    GUI_TYPE_LEFT_DOUBLE_CLICK = 2,
    GUI_TYPE_RIGHT_DOUBLE_CLICK = 3,
    GUI_TYPE_CHANGE = 4,     // text typed, item chosen, tab page chosen
    GUI_TYPE_FOCUS = 5,      // the control gained the keyboard focus
    GUI_TYPE_LOST_FOCUS = 6  // the control lost the keyboard focus
};

// What happened, in more detail than the type.
enum GuiSubKind {
    GUI_SUB_NONE = 0,
    GUI_SUB_CLICKED = 1,            // button, check box, option, picture, picture button
    GUI_SUB_TEXT_CHANGED = 2,       // entry field: typed, pasted, deleted
    GUI_SUB_SELECTION_CHANGED = 3,  // drop-down list: another item chosen
    GUI_SUB_FOCUS_GAINED = 4,       // entry field gained the keyboard focus
    GUI_SUB_FOCUS_LOST = 5,         // entry field lost the keyboard focus
    GUI_SUB_PAGE_CHANGED = 6        // tab control: another page chosen
};

struct GuiEvent {
    GuiEventKind Kind = GUI_EVENT_NONE;
    int Window = -1;
    int Control = -1;  // control number; command number for GUI_EVENT_COMMAND
    GuiEventType Type = GUI_TYPE_LEFT_CLICK;
    GuiSubKind SubKind = GUI_SUB_NONE;
    int WheelDelta = 0;  // GUI_EVENT_WHEEL: signed distance, 120 per notch, > 0 away from the user
};

// Waits without a time-out until an event is queued and returns the oldest one. The toolkit's
// own work (painting, dialogs) runs while it waits.
GuiEvent GuiWaitEvent();

// Non-blocking: runs pending toolkit work, then takes the oldest queued event into *event.
// Returns false (and leaves *event as GUI_EVENT_NONE) when none is queued.
bool GuiPollEvent(GuiEvent *event);

// Queues an event as if the platform had produced it (tests; also usable by the program).
void GuiPostEvent(const GuiEvent &event);

// Drops every queued event.
void GuiClearEvents();

// Keys for per-window shortcuts, simulated key presses and the key-state query.
enum GuiKey {
    GUI_KEY_RETURN = 1,
    GUI_KEY_TAB = 2,
    GUI_KEY_SHIFT_TAB = 3,
    GUI_KEY_ESCAPE = 4,
    GUI_KEY_LEFT = 5,
    GUI_KEY_RIGHT = 6,
    GUI_KEY_UP = 7,
    GUI_KEY_DOWN = 8,
    GUI_KEY_F1 = 9,
    GUI_KEY_F12 = 10
};

// A shortcut of one window: pressing the key while that window is active queues
// GUI_EVENT_COMMAND with the given command number, and the key does nothing else (a Tab does
// not move the focus, an arrow does not move the caret). Adding a key again replaces its command.
void GuiAddShortcut(int window, GuiKey key, int command);
void GuiRemoveShortcut(int window, GuiKey key);

// Whether the key is held down now, as far as the program's windows have seen it (F1, F12).
bool GuiKeyDown(GuiKey key);

// A window that asks for wheel events gets GUI_EVENT_WHEEL for the wheel over any of its
// controls, and its controls no longer scroll by themselves (the program scrolls).
void GuiSetWheelEvents(int window, bool wanted);

// ---------------------------------------------------------------------------------------------
// Windows
// ---------------------------------------------------------------------------------------------

enum GuiWindowFlags {
    GUI_WINDOW_TITLE = 1,      // title bar
    GUI_WINDOW_CLOSE_BOX = 2,  // system menu with close box
    GUI_WINDOW_MINIMIZE_BOX = 4,
    GUI_WINDOW_SIZABLE = 8,      // sizing frame
    GUI_WINDOW_BORDERLESS = 16,  // no border, no title bar
    GUI_WINDOW_INVISIBLE = 32,   // created hidden; GuiShowWindow shows it
    GUI_WINDOW_CENTRED = 64      // centred on the screen (x, y are ignored)
};

// Opens window `window` with inner size w x h at screen position (x, y) of its frame. A window of
// that number that is open already is closed first (with its controls). False when it cannot be
// created. The new window's controls are created at its top level until GuiOpenControlList.
bool GuiOpenWindow(int window, int x, int y, int w, int h, const std::string &title, int flags);

// Closes the window with its controls and shortcuts; events already queued stay queued.
void GuiCloseWindow(int window);
bool GuiWindowExists(int window);

// A disabled window takes no input: its controls and toolbar send nothing.
void GuiEnableWindow(int window, bool enabled);
bool GuiWindowEnabled(int window);

void GuiSetWindowTitle(int window, const std::string &title);
std::string GuiGetWindowTitle(int window);

// Position of the frame's top-left corner on the screen and the inner size.
void GuiSetWindowRect(int window, int x, int y, int w, int h);
int GuiWindowX(int window);
int GuiWindowY(int window);
int GuiWindowWidth(int window);
int GuiWindowHeight(int window);

void GuiShowWindow(int window, bool visible);
bool GuiWindowVisible(int window);

// Brings the window to the front and gives it the keyboard input.
void GuiActivateWindow(int window);

// Centres `window` over `other` (over the screen when `other` does not exist).
void GuiCentreWindowOn(int window, int other);

// ---------------------------------------------------------------------------------------------
// Where new controls go
// ---------------------------------------------------------------------------------------------

// New controls of a window go into its current container: the window's top level at first.
// GuiOpenControlList makes a scroll area's inner area, a page of a tab control (page >= 0) or a
// toolbar the current container of that window (a stack: GuiCloseControlList returns to the
// previous one). False when the control is not a container.
bool GuiOpenControlList(int window, int container_control, int page = -1);
void GuiCloseControlList(int window);

// Moves an existing control into another container of the same window (a toolbar, a tab page,
// a scroll area, or the window's top level with container_control -1); its x, y then count from
// the new container's corner.
bool GuiSetControlParent(int window, int control, int container_control, int page = -1);

// ---------------------------------------------------------------------------------------------
// Creating controls. Each returns false when the window does not exist or creation failed.
// ---------------------------------------------------------------------------------------------

enum GuiControlFlags {
    GUI_TEXT_CENTRE = 1,            // label: centred text
    GUI_TEXT_RIGHT = 2,             // label and entry field: right-aligned
    GUI_BORDER = 4,                 // label, picture: thin border
    GUI_BORDER_SUNKEN = 8,          // picture, group box, label: sunken border ("sunken box")
    GUI_EDIT_DIGITS = 16,           // entry field: accepts the digits 0 to 9 only (typed or pasted)
    GUI_EDIT_READ_ONLY = 32,        // entry field: cannot be edited
    GUI_EDIT_NO_BORDER = 64,        // entry field: no frame
    GUI_EDIT_KEEP_SELECTION = 128,  // entry field: selection stays visible without the focus
    GUI_EDIT_PASSWORD = 256         // entry field: shows bullets
};

// Kinds of control, as GuiGetControlKind reports them.
enum GuiControlKind {
    GUI_CONTROL_NONE = 0,
    GUI_CONTROL_BUTTON,
    GUI_CONTROL_PICTURE_BUTTON,
    GUI_CONTROL_CHECK_BOX,
    GUI_CONTROL_OPTION,
    GUI_CONTROL_GROUP_BOX,
    GUI_CONTROL_LABEL,
    GUI_CONTROL_PICTURE,
    GUI_CONTROL_EDIT,
    GUI_CONTROL_COMBO,
    GUI_CONTROL_TAB,
    GUI_CONTROL_SCROLL_AREA,
    GUI_CONTROL_TOOLBAR
};

// Push button with a caption.
bool GuiCreateButton(int window, int control, int x, int y, int w, int h, const std::string &text, int flags = 0);
// Push button showing image `image` (the picture as it is now; -1 or a missing image: none).
bool GuiCreatePictureButton(int window, int control, int x, int y, int w, int h, int image, int flags = 0);
// Check box; state 0 at creation.
bool GuiCreateCheckBox(int window, int control, int x, int y, int w, int h, const std::string &text, int flags = 0);
// Option (radio button). Options created one after another in the same container of a window
// form one group: setting one clears the others. Any other control created in between, or
// new_group, starts a new group. State 0 at creation.
bool GuiCreateOption(int window, int control, int x, int y, int w, int h, const std::string &text, int flags = 0,
                     bool new_group = false);
// Group box: a frame, with a caption when text is not empty (GUI_BORDER_SUNKEN: a sunken box).
// It lies over the controls made before it and under those made after it, and takes no clicks.
bool GuiCreateGroupBox(int window, int control, int x, int y, int w, int h, const std::string &text, int flags = 0);
// Static text (GUI_TEXT_CENTRE, GUI_TEXT_RIGHT, GUI_BORDER, GUI_BORDER_SUNKEN).
bool GuiCreateLabel(int window, int control, int x, int y, int w, int h, const std::string &text, int flags = 0);
// Picture control showing image `image` as it is now (-1: empty). w or h 0: the image's own size.
// Reports left and right clicks.
bool GuiCreatePicture(int window, int control, int x, int y, int w, int h, int image, int flags = 0);
// Single-line entry field (GUI_EDIT_* flags, GUI_TEXT_RIGHT).
bool GuiCreateEdit(int window, int control, int x, int y, int w, int h, const std::string &text, int flags = 0);
// Drop-down list of fixed items, none selected at creation. h is the height of the open list;
// the closed control takes the height its font needs.
bool GuiCreateCombo(int window, int control, int x, int y, int w, int h, int flags = 0);
// Tab control; pages are added with GuiAddTabPage; page 0 shown. Its font (GuiSetControlFont)
// is that of the page captions only, not of the controls on the pages.
bool GuiCreateTabControl(int window, int control, int x, int y, int w, int h, int flags = 0);
// Scroll area: a viewport of w x h over an inner area of inner_w x inner_h; `step` pixels per
// arrow click. GUI_BORDER_SUNKEN gives it a frame; without flags it has none.
bool GuiCreateScrollArea(int window, int control, int x, int y, int w, int h, int inner_w, int inner_h, int step,
                         int flags = 0);
// Toolbar along the top edge of the window, as wide as the window and GuiToolBarHeight() high.
bool GuiCreateToolBar(int window, int control);

bool GuiControlExists(int window, int control);
GuiControlKind GuiGetControlKind(int window, int control);
// Destroys the control (and every control inside it).
void GuiRemoveControl(int window, int control);

// ---------------------------------------------------------------------------------------------
// Common control operations. On a missing control they do nothing and return 0 / "" / false.
// None of them raises an event.
// ---------------------------------------------------------------------------------------------

// Caption of buttons, check boxes, options, labels, group boxes; text of entry fields; the text
// of the selected item of a drop-down list (GuiSetText on a list selects the item with exactly
// that text, if any); the caption of the current page of a tab control.
void GuiSetText(int window, int control, const std::string &text);
std::string GuiGetText(int window, int control);

// State: check box and option 1 = set, 0 = clear (clearing the set option of a group leaves the
// group with none set); drop-down list: index of the selected item, -1 none; tab control: index
// of the page shown.
void GuiSetState(int window, int control, int state);
int GuiGetState(int window, int control);

void GuiEnableControl(int window, int control, bool enabled);
bool GuiControlEnabled(int window, int control);
// Shows or hides the control. GuiControlVisible tells whether the control itself is set visible
// (whether its window is shown does not matter).
void GuiShowControl(int window, int control, bool visible);
bool GuiControlVisible(int window, int control);

// Font by number (GuiLoadFont); a missing font leaves the control's font unchanged.
void GuiSetControlFont(int window, int control, int font);
void GuiSetTooltip(int window, int control, const std::string &text);
std::string GuiGetTooltip(int window, int control);

void GuiSetControlRect(int window, int control, int x, int y, int w, int h);
int GuiControlX(int window, int control);
int GuiControlY(int window, int control);
int GuiControlWidth(int window, int control);
int GuiControlHeight(int window, int control);

// Gives the control the keyboard focus (its window is activated too). Queues focus events like a
// person's Tab key would.
void GuiSetFocus(int window, int control);
// The control with the keyboard focus in that window, -1 when none of its numbered controls.
int GuiGetFocus(int window);

// Where the letters of a caption land as drawn (labels, check boxes, options, push buttons, whose
// caption is cut when it is wider than what the style leaves inside the frame): one rectangle per
// run of text (runs end at two or more blanks), in coordinates of the control's parent, left to
// right; the box or circle of a check box or option; the narrowest horizontal scale a line was
// condensed to (1 when none), and whether letters fall outside the control (cut). The program
// places indices behind the text they belong to with it.
struct GuiTextRun {
    int x = 0, y = 0, w = 0, h = 0;
};
struct GuiTextInk {
    std::vector<GuiTextRun> runs;
    GuiTextRun indicator;  // w == 0: none
    double scale = 1.0;
    bool cut = false;
};
GuiTextInk GuiCaptionInk(int window, int control);
// Moves control `index` (an exponent or subscript label, a caption or a picture that follows)
// so that what it shows first stands `gap` pixels behind the run of letters of caption `base`
// left of the index's place; an index label grows to hold its letters. With `at_least` it is
// moved only to the right.
void GuiPlaceBehind(int window, int base, int index, int gap = 1, bool at_least = false);
// A caption whose control reaches into the field to its right ends `gap` pixels before it, so
// that its text is fitted to the room left instead of running into the field.
void GuiEndCaptionBefore(int window, int caption, int field, int gap = 2);

// Picture and picture button: show image `image` as it is now (later drawing on the image shows
// only after the next call). -1 empties the control.
void GuiSetControlImage(int window, int control, int image);

// ---------------------------------------------------------------------------------------------
// Entry fields
// ---------------------------------------------------------------------------------------------

// Most characters the field takes from typing or pasting; 0 = no limit (the default).
void GuiSetTextLimit(int window, int control, int max_chars);
// Selects characters start..end (0-based character positions, start == end places the caret;
// a position beyond the text stands for its end; -1 for start removes the selection and keeps
// the caret). The caret ends up at `end`.
void GuiSetEditSelection(int window, int control, int start, int end);
// The selection's start and end (start <= end; both the caret position when nothing is selected).
void GuiGetEditSelection(int window, int control, int *start, int *end);
void GuiSelectAllText(int window, int control);
// Whether the field as drawn now shows a selection: only while it has the focus, unless it keeps
// its selection visible (GUI_EDIT_KEEP_SELECTION).
bool GuiEditShowsSelection(int window, int control);
// One-line fields: the line holding character position `pos` (always 0), and the character
// position of the first character of line `line` (0 for line 0; -1 for any other line).
int GuiEditLineFromChar(int window, int control, int pos);
int GuiEditLineIndex(int window, int control, int line);

// ---------------------------------------------------------------------------------------------
// Drop-down lists
// ---------------------------------------------------------------------------------------------

// Inserts an item before position `index` (-1 or beyond the end: appends). The selection stays
// on the same item.
void GuiAddItem(int window, int control, int index, const std::string &text);
void GuiRemoveItem(int window, int control, int index);
void GuiClearItems(int window, int control);
int GuiCountItems(int window, int control);
std::string GuiGetItemText(int window, int control, int index);

// ---------------------------------------------------------------------------------------------
// Tab controls
// ---------------------------------------------------------------------------------------------

// Appends a page with that caption and returns its index (-1 on failure). It does not become
// the current container: use GuiOpenControlList(window, tab, page).
int GuiAddTabPage(int window, int control, const std::string &caption);
void GuiSetTabPageCaption(int window, int control, int page, const std::string &caption);
std::string GuiGetTabPageCaption(int window, int control, int page);
int GuiCountTabPages(int window, int control);

// ---------------------------------------------------------------------------------------------
// Scroll areas
// ---------------------------------------------------------------------------------------------

void GuiSetScrollAreaInner(int window, int control, int inner_w, int inner_h);
// Scroll positions in pixels, clamped to the scrollable range.
int GuiGetScrollX(int window, int control);
int GuiGetScrollY(int window, int control);
void GuiSetScrollX(int window, int control, int x);
void GuiSetScrollY(int window, int control, int y);

// ---------------------------------------------------------------------------------------------
// Toolbar
// ---------------------------------------------------------------------------------------------

// Height of every toolbar in pixels (30).
int GuiToolBarHeight();

// The platform's own pictures for the standard toolbar buttons.
enum GuiStandardImage { GUI_STD_OPEN = 1, GUI_STD_SAVE = 2, GUI_STD_PRINT = 3, GUI_STD_PREVIEW = 4 };

// Appends a button that queues GUI_EVENT_COMMAND `command` when clicked. The image is taken as
// it is now; a missing image leaves the button blank.
void GuiAddToolBarButton(int window, int toolbar, int command, int image, const std::string &tooltip);
void GuiAddToolBarStandardButton(int window, int toolbar, int command, GuiStandardImage picture,
                                 const std::string &tooltip);
void GuiAddToolBarSeparator(int window, int toolbar);
void GuiSetToolBarTooltip(int window, int toolbar, int command, const std::string &tooltip);
std::string GuiGetToolBarTooltip(int window, int toolbar, int command);
void GuiEnableToolBarButton(int window, int toolbar, int command, bool enabled);
bool GuiToolBarButtonEnabled(int window, int toolbar, int command);

// ---------------------------------------------------------------------------------------------
// Fonts
// ---------------------------------------------------------------------------------------------

enum GuiFontFlags {
    GUI_FONT_BOLD = 1,
    GUI_FONT_UNDERLINE = 2,
    GUI_FONT_ITALIC = 4,
    GUI_FONT_HIGH_QUALITY = 8  // smoothed (anti-aliased) rendering
};

// Loads font `font` (replacing an earlier one of that number): face and size in points of the
// screen (pixel height = points x GuiScreenDpiY() / 72, rounded). "Arial" and "Tahoma" map to the
// installed free faces; in a "Symbol" font the Latin letters show as the Greek letters of the
// symbol code page (h eta, y psi, r rho, m mu, ...). False when it cannot be created.
bool GuiLoadFont(int font, const std::string &face, double points, int flags = 0);
// The same with the em height in device pixels of the target it is drawn on (printer fonts).
bool GuiLoadFontPixels(int font, const std::string &face, int pixels, int flags = 0);
bool GuiFontExists(int font);
void GuiFreeFont(int font);
// The text as a Symbol font shows it (UTF-8 Greek letters); other text unchanged.
std::string GuiSymbolText(const std::string &text);

// ---------------------------------------------------------------------------------------------
// Images (numbered canvases and decoded pictures)
// ---------------------------------------------------------------------------------------------

// Colours are 0x00BBGGRR, as GuiRgb builds them.
constexpr uint32_t GuiRgb(int r, int g, int b) {
    return uint32_t(r & 255) | (uint32_t(g & 255) << 8) | (uint32_t(b & 255) << 16);
}
constexpr int GuiRed(uint32_t c) { return int(c & 255); }
constexpr int GuiGreen(uint32_t c) { return int((c >> 8) & 255); }
constexpr int GuiBlue(uint32_t c) { return int((c >> 16) & 255); }

// Creates image `image` of w x h pixels filled black, replacing an earlier one of that number.
// False when w or h is not positive or the memory cannot be had (the number is then free).
bool GuiCreateImage(int image, int w, int h);
void GuiFreeImage(int image);
bool GuiImageExists(int image);
int GuiImageWidth(int image);
int GuiImageHeight(int image);
// Colour of one pixel (0 outside the image or for a missing image).
uint32_t GuiImagePixel(int image, int x, int y);
// Image `dst` := a copy of the w x h rectangle of `src` at (x, y); parts outside `src` are black.
bool GuiCopyImageRect(int src, int dst, int x, int y, int w, int h);
// Image `dst` := a copy of the whole of `src`.
bool GuiCopyImage(int src, int dst);
// Image `dst` := `src` scaled to w x h.
bool GuiScaleImage(int src, int dst, int w, int h);
bool GuiSaveImagePng(int image, const std::string &path);

// Decodes a BMP, ICO (first image) or JPEG picture file held in memory into image `image`. The
// format is taken from the data's first bytes. JPEG goes through libjpeg with its error exit
// turned into a return, so a damaged picture fails alone. False on failure; the number is then
// free.
bool GuiDecodeImage(int image, const unsigned char *data, size_t size);

// ---------------------------------------------------------------------------------------------
// Drawing on a target: an image or the current printer page
// ---------------------------------------------------------------------------------------------

// Selects the target of the drawing calls below until GuiEndDrawing. Starting a new target ends
// the previous one. False when the image does not exist / no print job is running.
bool GuiBeginDrawingImage(int image);
bool GuiBeginDrawingPrinter();
// A target of w x h pixels that paints nothing: with GuiTestRecordDrawing on, the calls are only
// recorded; texts are measured in the fonts' own pixel sizes. False when w or h is not positive.
bool GuiBeginDrawingRecorder(int w, int h);
void GuiEndDrawing();
bool GuiDrawing();
// Size of the current target in pixels (0 when none).
int GuiTargetWidth();
int GuiTargetHeight();

// Pen for lines and outlines: width in pixels (1 = single pixels), solid or dashed.
void GuiSetPen(int width, bool dashed = false);
// Font for GuiDrawText / GuiTextWidth (a missing font keeps the previous one).
void GuiSetDrawFont(int font);
// Text background: transparent (the default after GuiBegin...) or filled with `colour`.
void GuiSetTextBackground(bool transparent, uint32_t colour = GuiRgb(255, 255, 255));

void GuiFillTarget(uint32_t colour);
void GuiDrawPixel(int x, int y, uint32_t colour);
uint32_t GuiGetPixel(int x, int y);
// Line from (x1, y1) to (x2, y2), both end points drawn.
void GuiDrawLine(int x1, int y1, int x2, int y2, uint32_t colour);
// Line from (x, y) to (x + w, y + h), the end point itself not drawn (w, h may be 0 or negative).
void GuiDrawLineWH(int x, int y, int w, int h, uint32_t colour);
// Rectangle of w x h pixels at (x, y): filled, or its outline drawn with the pen.
void GuiDrawBox(int x, int y, int w, int h, uint32_t colour, bool filled = true);
// Text with the top-left corner of its character cell at (x, y), in the font chosen last.
void GuiDrawText(int x, int y, const std::string &text, uint32_t colour);
// Extent of the text in the font chosen last, in pixels of the current target (or of the
// screen when nothing is being drawn).
int GuiTextWidth(const std::string &text);
int GuiTextHeight(const std::string &text);
// Where the ink of each visible character of the text lands when it is drawn at (0, 0) in the
// font chosen last, in pixels of the current target; blanks have none. Tests use it to tell a
// text whose letters are hidden from one that only shares its cell with blanks.
std::vector<GuiTextRun> GuiTextLetterInk(const std::string &text);
// Draws image `image` at (x, y) in its own size, or stretched to w x h when w and h are > 0.
void GuiDrawImage(int image, int x, int y, int w = 0, int h = 0);

// ---------------------------------------------------------------------------------------------
// Modal services. Each shows a dialog and returns when it is closed; with the test hooks on
// (GuiTestSetModalHooks) nothing is shown: answers come from the queue, what would have been
// shown is recorded.
// ---------------------------------------------------------------------------------------------

enum GuiMessageButtons { GUI_MB_OK = 0, GUI_MB_YES_NO = 1, GUI_MB_YES_NO_CANCEL = 2 };
enum GuiMessageIcon {
    GUI_ICON_NONE = 0,
    GUI_ICON_INFO = 1,
    GUI_ICON_WARNING = 2,
    GUI_ICON_ERROR = 3,
    GUI_ICON_QUESTION = 4
};
enum GuiAnswer { GUI_ANSWER_OK = 1, GUI_ANSWER_CANCEL = 2, GUI_ANSWER_YES = 6, GUI_ANSWER_NO = 7 };

// Returns the button chosen (closing the box counts as Cancel with Yes/No/Cancel, as No with
// Yes/No and as OK with OK).
int GuiMessageBox(const std::string &title, const std::string &text, GuiMessageButtons buttons,
                  GuiMessageIcon icon = GUI_ICON_NONE);

// Asks for one line of text; true with *answer set when confirmed, false when cancelled.
bool GuiInputPrompt(const std::string &title, const std::string &prompt, const std::string &default_text, bool masked,
                    std::string *answer);

// File dialogs: the chosen path, "" when cancelled. `filter` is either "Name (*.ext)|*.ext|..."
// pairs or a plain pattern such as "*.qdm". No extension is added, and the plain save dialog asks
// nothing about replacing (GuiSaveFileDialogAsking does). An empty start path opens the dialog in the
// folder of the last file chosen in this run, else in the user's home.
std::string GuiOpenFileDialog(const std::string &title, const std::string &start_path, const std::string &filter);
std::string GuiSaveFileDialog(const std::string &title, const std::string &start_path, const std::string &filter);
// The save dialog that asks before an existing file is replaced: `complete` turns the name chosen
// into the path that will be written (the program's extension), `own_path` is the file the
// document came from, which is replaced without a question. No shows the dialog again. Returns the
// name as chosen, "" when the dialog was cancelled.
std::string GuiSaveFileDialogAsking(const std::string &title, const std::string &start_path, const std::string &filter,
                                    std::string (*complete)(const std::string &), const std::string &own_path);

// Language of the toolkit's own dialog texts ("de", "fr", "it"; "en" is the toolkit's own): the
// message-box buttons, the input prompt's buttons and the whole file dialog, whose list shows
// sizes, types and dates in the Swiss locale of that language. False when no
// translation of that language is installed (the dialogs then speak English).
bool GuiSetLanguage(const std::string &code);
std::string GuiLanguage();
// The file dialog's list row of `name` in `folder` as the dialog shows it now: name, size, type
// and date modified (empty when the entry is not listed within a few seconds).
std::vector<std::string> GuiTestFileListRow(const std::string &folder, const std::string &name);

// Opens a web address in the default browser, without a shell. Its result is not reported.
void GuiOpenUrl(const std::string &url);

// ---------------------------------------------------------------------------------------------
// Printing
// ---------------------------------------------------------------------------------------------

// The print dialog (one copy, no page range). True when a printer was chosen; it stays the
// printer of the next print job.
bool GuiPrintDialog();
// Printable area of the chosen printer in device pixels and its resolution (0 with no printer).
int GuiPrinterWidth();
int GuiPrinterHeight();
int GuiPrinterDpiY();
// Starts a print job with that document name on the chosen printer; its first page is open.
bool GuiBeginPrintJob(const std::string &document_name);
// Finishes the current page and opens the next one.
bool GuiNewPrinterPage();
// Ends the print job (the last page is finished). Ends drawing on the printer first. False when
// the printer reported an error at any point of the job (the output is then incomplete). A print to
// a file that fails removes the file it created.
bool GuiEndPrintJob();
// Why the last print job that failed to begin or to end failed, where that is known.
enum GuiPrintCause { GUI_PRINT_CAUSE_UNKNOWN = 0, GUI_PRINT_NO_ROOM, GUI_PRINT_CANNOT_CREATE };
GuiPrintCause GuiPrintFailureCause();

// ---------------------------------------------------------------------------------------------
// Desktop and screen
// ---------------------------------------------------------------------------------------------

// Size of the primary screen in pixels: the whole screen, or the part not taken by panels.
int GuiDesktopWidth(bool available = false);
int GuiDesktopHeight(bool available = false);
// Logical vertical resolution of the screen in pixels per inch.
int GuiScreenDpiY();

// ---------------------------------------------------------------------------------------------
// Single instance
// ---------------------------------------------------------------------------------------------

enum GuiInstanceResult { GUI_INSTANCE_FIRST = 0, GUI_INSTANCE_EXISTS = 1, GUI_INSTANCE_FAILED = 2 };

// Takes the per-user lock named `name` (a file lock the system drops when the process ends, so a
// crashed run never blocks the next start): FIRST when this process now holds it, EXISTS when
// it is held already (by another process, or by an earlier request of this one), FAILED when
// the lock file cannot be opened. The lock is held until GuiReleaseInstanceLock or the process ends. The file is $XDG_RUNTIME_DIR/<name>.lock, or
// /tmp/<name>-<uid>.lock without a runtime directory.
GuiInstanceResult GuiAcquireInstanceLock(const std::string &name);
void GuiReleaseInstanceLock();
// The lock file GuiAcquireInstanceLock would use for `name`.
std::string GuiInstanceLockPath(const std::string &name);

// ---------------------------------------------------------------------------------------------
// Test hooks: simulating a person, answering modal services, overriding the platform
// ---------------------------------------------------------------------------------------------

// A person's actions on real controls; the events come through the toolkit's own signals.
// Click: buttons, check boxes, options, picture buttons (left click), pictures (left or right).
void GuiSimulateClick(int window, int control, bool right_button = false);
// Types text into an entry field character by character at the caret (the field's rules apply).
void GuiSimulateTyping(int window, int control, const std::string &text);
// Pastes text into an entry field at the caret in one piece, through the clipboard and Ctrl+V.
void GuiSimulatePaste(int window, int control, const std::string &text);
// Chooses item `index` of a drop-down list, or page `index` of a tab control.
void GuiSimulateChoose(int window, int control, int index);
// Clicks into an entry field so that it gets the keyboard focus.
void GuiSimulateFocus(int window, int control);
// Presses and releases a key in the window (at its focused control).
void GuiSimulateKey(int window, GuiKey key);
// Only presses (down) or only releases (up) a key in the window, to hold keys together.
void GuiSimulateKeyHold(int window, GuiKey key, bool down);
// Turns the wheel over the window by `delta` (120 per notch).
void GuiSimulateWheel(int window, int delta);
// Uses the window's close box.
void GuiSimulateCloseBox(int window);
// Clicks a toolbar button.
void GuiSimulateToolBarClick(int window, int toolbar, int command);

// Holds a key down as far as GuiKeyDown is concerned; false ends the hold (keys really held
// still count).
void GuiTestSetKeyDown(GuiKey key, bool down);
// Pretends less memory for images: creating, copying or scaling into an image of more than `bytes`
// bytes (4 per pixel) fails as when the memory runs out; 0 ends the pretence.
void GuiTestSetImageMemoryLimit(long long bytes);
// Pretends a desktop of w x h (both the whole and the available size); w <= 0 ends the pretence.
void GuiTestSetDesktopSize(int w, int h);
// Points the single-instance lock at this file instead of the per-user one ("" ends that).
void GuiTestSetInstanceLockPath(const std::string &path);

// The numbered controls placed directly in a container: the window's top level (container -1), a
// tab page, a scroll area's inner area or a toolbar.
std::vector<int> GuiTestControlsIn(int window, int container, int page = -1);

// The installed face a control's text is drawn in: family, style and pixel size.
std::string GuiTestControlFace(int window, int control);

// Modal hooks. While on, no dialog is shown and no browser started.
void GuiTestSetModalHooks(bool on);  // on: also forgets the folder last used, as a new run

enum GuiShownKind {
    GUI_SHOWN_MESSAGE = 1,
    GUI_SHOWN_INPUT = 2,
    GUI_SHOWN_OPEN_FILE = 3,
    GUI_SHOWN_SAVE_FILE = 4,
    GUI_SHOWN_PRINT = 5,
    GUI_SHOWN_URL = 6
};
// What a modal service would have shown.
struct GuiShown {
    GuiShownKind Kind = GUI_SHOWN_MESSAGE;
    std::string Title;        // message / input / file dialogs
    std::string Text;         // message text, input prompt, URL
    std::string DefaultText;  // input default; file dialog start path
    std::string Filter;       // file dialogs
    int Buttons = 0;          // GuiMessageButtons
    int Icon = 0;             // GuiMessageIcon
    bool Masked = false;      // input prompt
};
const std::vector<GuiShown> &GuiTestShown();
void GuiTestClearShown();

// Queued answers, each used once by the next service of its kind. An empty queue answers
// OK / Cancel (message box: the first button; input and file dialogs: cancelled; print: cancelled).
void GuiTestQueueMessageAnswer(int answer);
void GuiTestQueueInputAnswer(bool confirmed, const std::string &text);
void GuiTestQueueFileAnswer(const std::string &path);  // "" answers Cancel
// The texts the real dialog of that kind shows now, built as it is shown: the message box's
// buttons (of `buttons`), the input prompt's OK and Cancel, the file dialog's Look in, File name,
// Files of type, accept and cancel labels.
std::vector<std::string> GuiTestDialogTexts(GuiShownKind kind, int buttons = GUI_MB_OK);
// The next print dialog chooses a PDF file as printer (A4, `dpi` pixels per inch); "" cancels.
void GuiTestQueuePrintAnswer(const std::string &pdf_path, int dpi = 300);
// Makes the next print job fail as a printer would: the job cannot begin (page 0), or the
// begin of its page `page` (2, 3, ...) fails. -1 ends the pretence.
void GuiTestFailPrintJobAt(int page);

// Recording of what is drawn: while on, every drawing call on any target (image, printer page,
// recorder) is kept in order with its device position and the font selected, so tests can check
// strings and positions instead of pixels. New printer pages are recorded too.
enum GuiDrawnKind {
    GUI_DRAWN_TEXT = 1,
    GUI_DRAWN_LINE = 2,
    GUI_DRAWN_BOX = 3,
    GUI_DRAWN_IMAGE = 4,
    GUI_DRAWN_PAGE = 5
};
struct GuiDrawn {
    GuiDrawnKind Kind = GUI_DRAWN_TEXT;
    int X = 0, Y = 0;     // text: top left of the cell; line: start; box, image: top left
    int W = 0, H = 0;     // line: end point minus start; box, image: size (image: 0 for own size)
    std::string Text;     // text as the program passed it (before any Symbol mapping)
    int Font = -1;        // font selected for a text
    bool Opaque = false;  // text drawn with a filled cell
    int Image = -1;       // image drawn
};
void GuiTestRecordDrawing(bool on);
const std::vector<GuiDrawn> &GuiTestDrawn();
void GuiTestClearDrawn();
