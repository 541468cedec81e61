// Shared records of the platform layer's .cpp files: the window and control tables, images,
// fonts, the drawing target and the event queue. Seen only inside gui/.
#pragma once
#include "gui/gui.h"

#include <QButtonGroup>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QPrinter;
class QToolButton;

// A top-level window of the program: it reports its close box instead of closing.
class GuiWindowWidget : public QWidget {
public:
    GuiWindowWidget(int number, Qt::WindowFlags flags);
    int number;
    bool closing_allowed = false;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

struct GuiToolButtonRec {
    int Command = 0;
    QPointer<QToolButton> Button;
};

struct GuiControlRec {
    QPointer<QWidget> Widget;
    GuiControlKind Kind = GUI_CONTROL_NONE;
    std::string Text;  // caption as the program wrote it (a Symbol font shows it mapped)
    int Font = -1;
    QPointer<QButtonGroup> Group;               // options
    std::vector<QPointer<QWidget>> Pages;       // tab control
    QPointer<QWidget> Inner;                    // scroll area's inner widget
    std::vector<GuiToolButtonRec> ToolButtons;  // toolbar
    int ToolNextX = 2;                          // toolbar: where the next button goes
};

struct GuiWindowRec {
    QPointer<GuiWindowWidget> Widget;
    std::map<int, GuiControlRec> Controls;
    std::vector<QPointer<QWidget>> ContainerStack;  // current container is the last; empty: window
    std::map<int, int> Shortcuts;                   // GuiKey -> command
    bool WheelEvents = false;
    // Option grouping: the group that an option created next in this container joins.
    QPointer<QButtonGroup> OpenGroup;
    QPointer<QWidget> OpenGroupContainer;
};

struct GuiFontRec {
    QFont Font;
    bool Symbol = false;
};

extern std::map<int, GuiWindowRec> g_gui_windows;
extern std::map<int, QImage> g_gui_images;
extern std::map<int, GuiFontRec> g_gui_fonts;

// Lookups; nullptr when missing (or when the widget is already gone).
GuiWindowRec *GuiFindWindow(int window);
GuiControlRec *GuiFindControl(int window, int control);
QWidget *GuiControlWidget(int window, int control);
// The window and control a widget is registered as; false for unregistered widgets.
bool GuiWidgetNumbers(const QWidget *widget, int *window, int *control);

// Focus changes that the toolkit makes on its own while the program enables, hides, moves or
// removes controls are not a person's doing: no focus events are queued meanwhile.
extern int g_gui_quiet_focus;
struct GuiQuietFocus {
    GuiQuietFocus() { ++g_gui_quiet_focus; }
    ~GuiQuietFocus() { --g_gui_quiet_focus; }
    GuiQuietFocus(const GuiQuietFocus &) = delete;
    GuiQuietFocus &operator=(const GuiQuietFocus &) = delete;
};

// Event queue and the key-state record.
void GuiQueue(const GuiEvent &event);
void GuiQueueControl(int window, int control, GuiEventType type, GuiSubKind sub);
void GuiInstallEventFilter();
// The controls' look: Windows-like indicator sizes, caption spacing and line breaking.
void GuiInstallStyle();
// Tab (forward) or Shift+Tab from a control on a tab page: the focus goes to the page's next
// field in reading order, wrapping around. False when the control lies on no tab page.
bool GuiTabWithinPage(QWidget *focused, bool forward);
// One line of a caption as the style draws it: its rectangle, alignment flags and the horizontal
// scale (below 1 when condensed to fit).
struct GuiCaptionLine {
    QRect rect;
    QString text;
    int flags = 0;
    qreal scale = 1.0;
};
bool GuiCaptionLaidOut(const QString &text, const QRect &rect);
std::vector<GuiCaptionLine> GuiLayoutCaption(const QFont &font, const QRect &rect, int flags, const QString &text);
void GuiResetKeyState();

// Fonts
QFont GuiDefaultFont();
const GuiFontRec *GuiFindFont(int font);
// What a control with that font shows for the text.
QString GuiShownText(const std::string &text, int font);

// Images
QImage *GuiFindImage(int image);
QPixmap GuiImagePixmap(int image);
bool GuiDecodeJpeg(const unsigned char *data, size_t size, QImage *out);
void GuiEndDrawingOn(int image);  // ends drawing when that image is the target
void GuiEndDrawingPrinter();      // ends drawing when the printer is the target

// Printing: the painter of the running print job (nullptr when none).
QPainter *GuiPrintJobPainter();
void GuiResetPrinting();
// Records the start of a new printer page while drawing is recorded.
void GuiRecordPrinterPage();

// Dialog hooks state cleared at shutdown.
void GuiResetModalHooks();
bool GuiModalHooksOn();
void GuiTestRecordShown(const GuiShown &shown);
// Drops the toolkit translation before the application goes.
void GuiResetLanguage();
// Shows the file dialog's list with sizes, types and dates in the program's language and locale.
class QFileDialog;
void GuiLocaliseFileDialog(QFileDialog &dialog);

// Makes a window the active one at once (also on the offscreen platform).
void GuiActivateNow(QWidget *top);

// Registers a freshly made widget under its number and shows it; the caller has set its
// geometry. Any control but an option ends the open option group.
GuiControlRec *GuiRegisterControl(int window, GuiWindowRec *rec, int control, QWidget *widget, GuiControlKind kind,
                                  const std::string &text);

// Drops every record of a window's controls whose widget is gone.
void GuiPruneControls(GuiWindowRec *rec);

inline QString Q(const std::string &s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
inline std::string S(const QString &s) { return s.toUtf8().toStdString(); }
