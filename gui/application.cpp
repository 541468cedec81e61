// Application start and end, the one event queue, and the application-wide filter that turns
// key presses, focus changes, clicks on pictures and wheel turns into queued events.
#include "gui/gui_internal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cstring>

// Keeps the toolkit's application object, the registries of windows, images and fonts, and one
// queue through which input reaches the program. GuiInit creates the application and installs a
// filter on it. While Qt events are processed, that filter translates the relevant ones into
// GuiEvent records, which GuiWaitEvent and GuiPollEvent hand out oldest first. GuiInit must
// therefore come before any window work, and GuiShutdown empties all the shared state before it
// deletes the application.
std::map<int, GuiWindowRec> g_gui_windows;
std::map<int, QImage> g_gui_images;
std::map<int, GuiFontRec> g_gui_fonts;
// A counter, not a flag: while it is above 0, Focus drops focus changes instead of queuing them.
int g_gui_quiet_focus = 0;

namespace {

QApplication *g_app = nullptr;
int g_argc = 1;
// QApplication keeps referring to argc and argv for its whole life, so the count, the texts and
// the pointers are globals and not locals of GuiInit.
std::vector<std::string> g_arg_texts;
std::vector<char *> g_argv;
std::deque<GuiEvent> g_queue;
// Both arrays are indexed by key code; slot 0 stays unused because KeyOf returns 0 for a key that
// is not ours.
bool g_key_seen[16] = {};
bool g_key_forced[16] = {};

// Which of our keys a key event is, 0 when none.
int KeyOf(const QKeyEvent *key) {
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return GUI_KEY_RETURN;
    case Qt::Key_Backtab: return GUI_KEY_SHIFT_TAB;
    // Shift+Tab can arrive as Key_Backtab or as Key_Tab with the Shift modifier; both give the
    // same code.
    case Qt::Key_Tab: return (key->modifiers() & Qt::ShiftModifier) ? GUI_KEY_SHIFT_TAB : GUI_KEY_TAB;
    case Qt::Key_Escape: return GUI_KEY_ESCAPE;
    case Qt::Key_Left: return GUI_KEY_LEFT;
    case Qt::Key_Right: return GUI_KEY_RIGHT;
    case Qt::Key_Up: return GUI_KEY_UP;
    case Qt::Key_Down: return GUI_KEY_DOWN;
    case Qt::Key_F1: return GUI_KEY_F1;
    case Qt::Key_F12: return GUI_KEY_F12;
    default: return 0;
    }
}

// The program window a widget belongs to, -1 for none.
int WindowOf(const QWidget *widget) {
    if (!widget) return -1;
    const QWidget *top = widget->window();
    for (auto &[number, rec] : g_gui_windows)
        if (rec.Widget && rec.Widget.data() == top) return number;
    return -1;
}

// Sees every event before its receiver does. Returning true swallows the event, returning false
// lets Qt deliver it as usual.
class EventFilter : public QObject {
public:
    bool eventFilter(QObject *object, QEvent *event) override {
        // A key released while another program had the keyboard was never seen: forget held keys.
        if (event->type() == QEvent::ApplicationDeactivate) std::memset(g_key_seen, 0, sizeof g_key_seen);
        // Qt also sends input to QWindow objects, which are not widgets; the cast below holds for
        // widgets alone.
        if (!object->isWidgetType()) return false;
        auto *widget = static_cast<QWidget *>(object);
        switch (event->type()) {
        case QEvent::KeyPress: return KeyPress(widget, static_cast<QKeyEvent *>(event));
        case QEvent::KeyRelease: {
            int key = KeyOf(static_cast<QKeyEvent *>(event));
            // A held key can produce repeated release and press pairs; skipping the repeated
            // releases keeps it marked as down until it is really let go.
            if (key && !static_cast<QKeyEvent *>(event)->isAutoRepeat()) g_key_seen[key] = false;
            return false;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut: Focus(widget, static_cast<QFocusEvent *>(event)); return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return Mouse(widget, static_cast<QMouseEvent *>(event));
        case QEvent::Wheel: return Wheel(widget, static_cast<QWheelEvent *>(event));
        default: return false;
        }
    }

private:
    static bool KeyPress(QWidget *widget, QKeyEvent *event) {
        int key = KeyOf(event);
        if (!key) return false;
        // Noted before the window lookup, so GuiKeyDown also knows keys pressed in a widget
        // outside the program's windows.
        g_key_seen[key] = true;
        int window = WindowOf(widget);
        GuiWindowRec *rec = GuiFindWindow(window);
        if (!rec) return false;
        // A window's own shortcut comes first: with Tab bound to a command, the focus step below
        // is not reached.
        auto found = rec->Shortcuts.find(key);
        if (found == rec->Shortcuts.end()) {
            if ((key == GUI_KEY_TAB || key == GUI_KEY_SHIFT_TAB) && !(event->modifiers() & Qt::ControlModifier))
                return GuiTabWithinPage(QApplication::focusWidget() ? QApplication::focusWidget() : widget,
                                        key == GUI_KEY_TAB);
            if ((key == GUI_KEY_F1 || key == GUI_KEY_F12) && !event->isAutoRepeat()) {
                GuiEvent pressed;
                pressed.Kind = GUI_EVENT_KEY;
                pressed.Window = window;
                pressed.Control = key;
                GuiQueue(pressed);
            }
            return false;
        }
        // Auto-repeat is not filtered here, so a held shortcut key queues its command again with
        // every repeat.
        GuiEvent command;
        command.Kind = GUI_EVENT_COMMAND;
        command.Window = window;
        command.Control = found->second;
        GuiQueue(command);
        return true;  // the key does nothing else, as an accelerator
    }

    static void Focus(QWidget *widget, QFocusEvent *event) {
        // A drop-down list opening its popup moves no focus as far as the program is concerned.
        if (event->reason() == Qt::PopupFocusReason || g_gui_quiet_focus > 0) return;
        int window, control;
        if (!GuiWidgetNumbers(widget, &window, &control)) return;
        GuiControlRec *rec = GuiFindControl(window, control);
        // Focus changes are reported for edit controls alone.
        if (!rec || rec->Kind != GUI_CONTROL_EDIT) return;
        bool in = event->type() == QEvent::FocusIn;
        GuiQueueControl(window, control, in ? GUI_TYPE_FOCUS : GUI_TYPE_LOST_FOCUS,
                        in ? GUI_SUB_FOCUS_GAINED : GUI_SUB_FOCUS_LOST);
    }

    static bool Mouse(QWidget *widget, QMouseEvent *event) {
        int window, control;
        if (!GuiWidgetNumbers(widget, &window, &control)) return false;
        GuiControlRec *rec = GuiFindControl(window, control);
        // The filter runs ahead of Qt's own check for disabled widgets, so it must test this
        // itself; isEnabled is also false when the enclosing window is disabled.
        if (!rec || rec->Kind != GUI_CONTROL_PICTURE || !widget->isEnabled()) return false;
        // Qt delivers the first press of a double click as an ordinary press, so the program
        // receives a click event and then the double-click event.
        bool dbl = event->type() == QEvent::MouseButtonDblClick;
        GuiEventType type;
        if (event->button() == Qt::LeftButton) type = dbl ? GUI_TYPE_LEFT_DOUBLE_CLICK : GUI_TYPE_LEFT_CLICK;
        else if (event->button() == Qt::RightButton) type = dbl ? GUI_TYPE_RIGHT_DOUBLE_CLICK : GUI_TYPE_RIGHT_CLICK;
        else return false;
        GuiQueueControl(window, control, type, GUI_SUB_CLICKED);
        return true;
    }

    static bool Wheel(QWidget *widget, QWheelEvent *event) {
        int window = WindowOf(widget);
        GuiWindowRec *rec = GuiFindWindow(window);
        if (!rec || !rec->WheelEvents) return false;
        GuiEvent wheel;
        wheel.Kind = GUI_EVENT_WHEEL;
        wheel.Window = window;
        // In eighths of a degree: a usual wheel notch gives 120 or -120.
        wheel.WheelDelta = event->angleDelta().y();
        GuiQueue(wheel);
        return true;  // the program scrolls by itself
    }
};

EventFilter *g_filter = nullptr;

}  // namespace

// --- application ------------------------------------------------------------------------------

bool GuiInit(int argc, char **argv) {
    if (g_app) return true;
    if (QApplication::instance()) return false;  // someone else owns the toolkit
    g_arg_texts.clear();
    for (int i = 0; i < argc && argv && argv[i]; ++i) g_arg_texts.emplace_back(argv[i]);
    // QApplication needs at least one argument, the program name.
    if (g_arg_texts.empty()) g_arg_texts.emplace_back("qdm");
    g_argv.clear();
    // The pointers are taken only after the last text is added; a later growth of g_arg_texts
    // could move the strings and leave them dangling.
    for (auto &text : g_arg_texts) g_argv.push_back(text.data());
    g_argv.push_back(nullptr);
    g_argc = int(g_arg_texts.size());
    g_app = new QApplication(g_argc, g_argv.data());
    // Closing the only open window must not end the application; that is left to GuiShutdown.
    QApplication::setQuitOnLastWindowClosed(false);
    GuiInstallStyle();
    QApplication::setFont(GuiDefaultFont());
    GuiInstallEventFilter();
    return true;
}

void GuiShutdown() {
    if (!g_app) return;
    GuiEndDrawing();
    GuiResetPrinting();
    // The numbers are copied first, so that closing a window can change g_gui_windows without
    // upsetting the loop.
    std::vector<int> numbers;
    for (auto &entry : g_gui_windows) numbers.push_back(entry.first);
    for (int number : numbers) GuiCloseWindow(number);
    g_gui_windows.clear();
    g_gui_images.clear();
    g_gui_fonts.clear();
    // Emptied after the windows are closed, so events queued by the closing are dropped too.
    g_queue.clear();
    GuiResetModalHooks();
    GuiResetKeyState();
    GuiResetLanguage();
    g_app->removeEventFilter(g_filter);
    delete g_filter;
    g_filter = nullptr;
    // Deleted last, since widgets, images and fonts belong to a living application. With g_app
    // null again, GuiInit can start afresh.
    delete g_app;
    g_app = nullptr;
}

void GuiProcessPending() {
    if (g_app) QApplication::processEvents(QEventLoop::AllEvents);
}

bool GuiGrabWindow(int window, const std::string &png_path) {
    GuiWindowRec *rec = GuiFindWindow(window);
    if (!rec) return false;
    GuiProcessPending();
    return rec->Widget->grab().save(Q(png_path), "PNG");
}

bool GuiGrabWindowImage(int window, int image) {
    GuiWindowRec *rec = GuiFindWindow(window);
    if (!rec) return false;
    GuiProcessPending();
    // Replaces an image already held under this number; the RGB32 format carries no transparency.
    g_gui_images[image] = rec->Widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return true;
}

// Needs g_app to be set; a second call keeps the filter already installed.
void GuiInstallEventFilter() {
    if (g_filter) return;
    g_filter = new EventFilter;
    g_app->installEventFilter(g_filter);
}

void GuiActivateNow(QWidget *top) {
    if (!top) return;
    // Determined once, at the first call, so the application must already exist by then.
    static const bool headless =
        QGuiApplication::platformName() == "offscreen" || QGuiApplication::platformName() == "minimal";
    if (!headless) top->raise();
    top->activateWindow();
    // The offscreen and minimal platforms activate asynchronously or not at all; focus events
    // need the window active now.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(top);
    QT_WARNING_POP
}

// --- the queue ----------------------------------------------------------------------------------

void GuiQueue(const GuiEvent &event) { g_queue.push_back(event); }

void GuiQueueControl(int window, int control, GuiEventType type, GuiSubKind sub) {
    GuiEvent event;
    event.Kind = GUI_EVENT_CONTROL;
    event.Window = window;
    event.Control = control;
    event.Type = type;
    event.SubKind = sub;
    g_queue.push_back(event);
}

// Blocks until an event is queued. One round of Qt processing may queue nothing, for example after
// a mere repaint, hence the loop. Without an application and with an empty queue it returns a
// default event instead of waiting forever.
GuiEvent GuiWaitEvent() {
    while (g_queue.empty()) {
        if (!g_app) return GuiEvent{};
        QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }
    GuiEvent event = g_queue.front();
    g_queue.pop_front();
    return event;
}

// Never blocks. With a null pointer the oldest event is still removed, just not handed over.
bool GuiPollEvent(GuiEvent *event) {
    GuiProcessPending();
    if (g_queue.empty()) {
        if (event) *event = GuiEvent{};
        return false;
    }
    if (event) *event = g_queue.front();
    g_queue.pop_front();
    return true;
}

void GuiPostEvent(const GuiEvent &event) { g_queue.push_back(event); }

void GuiClearEvents() { g_queue.clear(); }

// --- shortcuts and keys -------------------------------------------------------------------------

void GuiAddShortcut(int window, GuiKey key, int command) {
    // Binding a key a second time replaces its command; an unknown window is ignored.
    if (GuiWindowRec *rec = GuiFindWindow(window)) rec->Shortcuts[key] = command;
}

void GuiRemoveShortcut(int window, GuiKey key) {
    if (GuiWindowRec *rec = GuiFindWindow(window)) rec->Shortcuts.erase(key);
}

// The state follows the events processed so far, so a loop that watches a key must keep processing
// events to notice a change.
bool GuiKeyDown(GuiKey key) {
    int k = int(key);
    if (k <= 0 || k >= 16) return false;
    return g_key_forced[k] || g_key_seen[k];
}

// Kept apart from the real keys: a release or a switch to another program does not clear a forced
// key, and passing false does not hide one that is really held.
void GuiTestSetKeyDown(GuiKey key, bool down) {
    int k = int(key);
    if (k <= 0 || k >= 16) return;
    g_key_forced[k] = down;
}

void GuiResetKeyState() {
    std::memset(g_key_seen, 0, sizeof g_key_seen);
    std::memset(g_key_forced, 0, sizeof g_key_forced);
}

void GuiSetWheelEvents(int window, bool wanted) {
    // While this is off, Wheel leaves the turn to the widget under the pointer and queues nothing.
    if (GuiWindowRec *rec = GuiFindWindow(window)) rec->WheelEvents = wanted;
}
