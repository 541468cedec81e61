// A person's actions simulated on real controls for the tests: the toolkit's own signals and
// event filters then produce the queued events, so the mapping itself is what gets tested.
#include "gui/gui_internal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QWheelEvent>

namespace {

// The event is aimed at the widget's centre, so a 100 by 40 widget is hit at (50, 20). On a
// release the button is still named as the cause, but the set of held buttons is empty, as the
// toolkit reports a real release. sendEvent delivers at once, so the handlers have run when this
// returns.
void SendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button) {
    QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent event(type, local, widget->mapToGlobal(local), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The widget a key press of that window goes to: its focused control, else the window.
QWidget *KeyReceiver(GuiWindowRec *rec) {
    // focusWidget() remembers the window's last focused child even while the window is not the
    // active one, so keys find their control without the desktop's real keyboard focus.
    QWidget *focus = rec->Widget->focusWidget();
    return focus ? focus : rec->Widget.data();
}

// The key code drives shortcuts and navigation, while the text is what an edit field inserts; a
// press with empty text therefore types nothing.
void SendKey(QWidget *widget, int key, Qt::KeyboardModifiers modifiers, const QString &text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

}  // namespace

void GuiSimulateClick(int window, int control, bool right_button) {
    GuiControlRec *c = GuiFindControl(window, control);
    // Clicks on disabled or hidden controls are dropped, as a person could not make them.
    if (!c || !c->Widget->isEnabled() || !c->Widget->isVisible()) return;
    if (c->Kind == GUI_CONTROL_PICTURE) {
        Qt::MouseButton button = right_button ? Qt::RightButton : Qt::LeftButton;
        SendMouse(c->Widget, QEvent::MouseButtonPress, button);
        if (c->Widget) SendMouse(c->Widget, QEvent::MouseButtonRelease, button);
        return;
    }
    // Past the pictures, the right button has no effect on a control.
    if (right_button) return;
    // click() runs the whole press and release, including the toggling of a check box, and emits
    // the button's own signals. A control that is no button fails the cast and is left alone.
    if (auto *button = qobject_cast<QAbstractButton *>(c->Widget.data())) button->click();
}

void GuiSimulateTyping(int window, int control, const std::string &text) {
    GuiControlRec *c = GuiFindControl(window, control);
    if (!c || c->Kind != GUI_CONTROL_EDIT || !c->Widget->isEnabled()) return;
    // A key's handler may destroy the control halfway through the text. This pointer turns null
    // then, and the loop checks it before each character instead of going back through the record.
    QPointer<QWidget> edit = c->Widget;
    for (QChar ch : Q(text)) {
        if (!edit) return;
        // A backspace character becomes the key itself: "ab\bc" sends a, b, Backspace, c.
        if (ch == '\b') {
            SendKey(edit, Qt::Key_Backspace, Qt::NoModifier, QString());
            continue;
        }
        // Key codes of letters are those of the capitals, so 'a' (0x61) is sent as 0x41. The case
        // survives in the text, and characters above 0x7e travel by their text alone.
        int key = ch.toUpper().unicode();
        if (key > 0x7e) key = Qt::Key_unknown;
        SendKey(edit, key, Qt::NoModifier, QString(ch));
    }
}

void GuiSimulatePaste(int window, int control, const std::string &text) {
    GuiControlRec *c = GuiFindControl(window, control);
    if (!c || c->Kind != GUI_CONTROL_EDIT || !c->Widget->isEnabled()) return;
    // The text stays on the clipboard afterwards; the field fetches it from there through its own
    // Ctrl+V handling.
    QApplication::clipboard()->setText(Q(text));
    SendKey(c->Widget, Qt::Key_V, Qt::ControlModifier, QString());
}

void GuiSimulateChoose(int window, int control, int index) {
    GuiControlRec *c = GuiFindControl(window, control);
    if (!c || !c->Widget->isEnabled()) return;
    if (c->Kind == GUI_CONTROL_COMBO) {
        auto *combo = static_cast<QComboBox *>(c->Widget.data());
        // An index outside the list is ignored; passing -1 on would clear the selection. Choosing
        // the entry already current emits no change signal.
        if (index >= 0 && index < combo->count()) combo->setCurrentIndex(index);
    } else if (c->Kind == GUI_CONTROL_TAB) {
        auto *tabs = static_cast<QTabWidget *>(c->Widget.data());
        if (index >= 0 && index < tabs->count()) tabs->setCurrentIndex(index);
    }
}

void GuiSimulateFocus(int window, int control) {
    GuiControlRec *c = GuiFindControl(window, control);
    GuiWindowRec *rec = GuiFindWindow(window);
    if (!c || !rec || !c->Widget->isEnabled()) return;
    // The window comes first: in an inactive window setFocus only notes the control for later, and
    // no focus event reaches it.
    GuiActivateNow(rec->Widget);
    // The mouse reason matters to edit fields, which select their whole text when the focus
    // arrives by Tab.
    c->Widget->setFocus(Qt::MouseFocusReason);
}

void GuiSimulateKey(int window, GuiKey key) {
    GuiWindowRec *rec = GuiFindWindow(window);
    if (!rec || !rec->Widget->isEnabled()) return;
    // The receiver is settled once, so press and release go to the same control even when the
    // press moves the focus, as Tab does.
    QWidget *receiver = KeyReceiver(rec);
    switch (key) {
    case GUI_KEY_RETURN: SendKey(receiver, Qt::Key_Return, Qt::NoModifier, "\r"); break;
    case GUI_KEY_TAB: SendKey(receiver, Qt::Key_Tab, Qt::NoModifier, "\t"); break;
    // The toolkit reports Shift+Tab as a key of its own, Backtab, with Shift still held.
    case GUI_KEY_SHIFT_TAB: SendKey(receiver, Qt::Key_Backtab, Qt::ShiftModifier, QString()); break;
    case GUI_KEY_ESCAPE: SendKey(receiver, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27))); break;
    case GUI_KEY_LEFT: SendKey(receiver, Qt::Key_Left, Qt::NoModifier, QString()); break;
    case GUI_KEY_RIGHT: SendKey(receiver, Qt::Key_Right, Qt::NoModifier, QString()); break;
    case GUI_KEY_UP: SendKey(receiver, Qt::Key_Up, Qt::NoModifier, QString()); break;
    case GUI_KEY_DOWN: SendKey(receiver, Qt::Key_Down, Qt::NoModifier, QString()); break;
    case GUI_KEY_F1: SendKey(receiver, Qt::Key_F1, Qt::NoModifier, QString()); break;
    case GUI_KEY_F12: SendKey(receiver, Qt::Key_F12, Qt::NoModifier, QString()); break;
    }
}

// Sends one half of a keystroke, so a test can act while the key is down. The receiver is looked
// up on each call, so the release goes to whichever control has the focus by then.
void GuiSimulateKeyHold(int window, GuiKey key, bool down) {
    GuiWindowRec *rec = GuiFindWindow(window);
    if (!rec || !rec->Widget->isEnabled()) return;
    // Only F1 and F12 can be held; any other key yields 0 and sends nothing.
    int code = key == GUI_KEY_F1 ? Qt::Key_F1 : key == GUI_KEY_F12 ? Qt::Key_F12 : 0;
    if (!code) return;
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, code, Qt::NoModifier);
    QApplication::sendEvent(KeyReceiver(rec), &event);
}

void GuiSimulateWheel(int window, int delta) {
    GuiWindowRec *rec = GuiFindWindow(window);
    if (!rec || !rec->Widget->isEnabled()) return;
    QPointF local(rec->Widget->width() / 2.0, rec->Widget->height() / 2.0);
    // The wheel turns over the middle of the window, so the child lying there gets the event, or
    // the window itself when that spot is bare.
    QWidget *target = rec->Widget->childAt(local.toPoint());
    if (!target) target = rec->Widget;
    // The position must be in the target's own coordinates: the middle (200, 150) of a window
    // becomes (150, 50) in a child placed at (50, 100).
    QPointF at = target->mapFrom(rec->Widget.data(), local);
    // The delta goes in as the vertical angle in eighths of a degree: 120 is one notch of a common
    // wheel, and positive values turn it away from the user.
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

void GuiSimulateCloseBox(int window) {
    // close() ends in GuiWindowWidget::closeEvent, which refuses and queues a close request, so
    // the window is still there afterwards.
    if (GuiWindowRec *rec = GuiFindWindow(window)) rec->Widget->close();
}
