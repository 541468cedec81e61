// Numbered top-level windows: opening and closing, enabling, title, position and size,
// showing, centring, and the close box reported as an event.
#include "gui/gui_internal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

// Having no parent makes it a top-level window. The number is its only link back to its record.
GuiWindowWidget::GuiWindowWidget(int number_, Qt::WindowFlags flags) : QWidget(nullptr, flags), number(number_) {}

void GuiWindowWidget::closeEvent(QCloseEvent *event) {
    // The flag is set by GuiCloseWindow, so a close started by the program goes through while one
    // from the user is only reported.
    if (closing_allowed) {
        event->accept();
        return;
    }
    // The program decides what the close box does; the window stays.
    event->ignore();
    GuiEvent request;
    request.Kind = GUI_EVENT_CLOSE_REQUEST;
    request.Window = number;
    GuiQueue(request);
}

// Toolbars moved onto another parent keep their size. A resize that comes before GuiOpenWindow has
// filed the record finds no toolbars to adjust.
void GuiWindowWidget::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Toolbars run along the whole top edge.
    if (GuiWindowRec *rec = GuiFindWindow(number))
        for (auto &[control, c] : rec->Controls)
            if (c.Kind == GUI_CONTROL_TOOLBAR && c.Widget && c.Widget->parentWidget() == this)
                c.Widget->resize(width(), GuiToolBarHeight());
}

// A record whose widget has been destroyed counts as no window, so callers may use rec->Widget
// without a check of their own right after this lookup.
GuiWindowRec *GuiFindWindow(int window) {
    auto found = g_gui_windows.find(window);
    if (found == g_gui_windows.end() || !found->second.Widget) return nullptr;
    return &found->second;
}

bool GuiOpenWindow(int window, int x, int y, int w, int h, const std::string &title, int flags) {
    // Checked before the old window is closed, so a refused call leaves a window already open
    // under this number untouched.
    if (!QApplication::instance() || w <= 0 || h <= 0) return false;
    // Opening a number that is in use replaces that window along with its controls.
    GuiCloseWindow(window);
    Qt::WindowFlags qt_flags = Qt::Window;
    if (flags & GUI_WINDOW_BORDERLESS) {
        qt_flags |= Qt::FramelessWindowHint;
    } else {
        // The customize hint switches off the toolkit's default title bar buttons, so each one
        // wanted has to be named.
        qt_flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (flags & GUI_WINDOW_CLOSE_BOX) qt_flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (flags & GUI_WINDOW_MINIMIZE_BOX) qt_flags |= Qt::WindowMinimizeButtonHint;
        if (flags & GUI_WINDOW_SIZABLE) qt_flags |= Qt::WindowMaximizeButtonHint;
        // The window manager learns "no close" only from a list of allowed functions, and the
        // toolkit writes that list only when some button is asked for; a fixed-size window cannot be
        // maximised anyway, so asking for that button only carries the missing close.
        if (!(flags & GUI_WINDOW_CLOSE_BOX) && !(flags & GUI_WINDOW_MINIMIZE_BOX))
            qt_flags |= Qt::WindowMaximizeButtonHint;
    }
    auto *widget = new GuiWindowWidget(window, qt_flags);
    // An accepted close only hides the widget; deleting it is left to GuiCloseWindow.
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    widget->setWindowTitle(Q(title));
    // setFixedSize makes the minimum and maximum size equal, which is how GuiSetWindowRect later
    // recognises a window of fixed size.
    if (flags & GUI_WINDOW_SIZABLE) widget->resize(w, h);
    else widget->setFixedSize(w, h);
    if (flags & GUI_WINDOW_CENTRED) {
        QRect screen =
            QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1024, 768);
        // The screen's origin is added because it need not be (0, 0). On a 1024 by 768 screen a
        // 400 by 300 window lands at (312, 234).
        widget->move(screen.x() + (screen.width() - w) / 2, screen.y() + (screen.height() - h) / 2);
    } else {
        widget->move(x, y);
    }
    // The record is filed before the window is shown, because the events that showing sets off
    // look the window up by its number.
    GuiWindowRec &rec = g_gui_windows[window];
    rec = GuiWindowRec{};
    rec.Widget = widget;
    if (!(flags & GUI_WINDOW_INVISIBLE)) {
        widget->show();
        GuiActivateNow(widget);
    }
    return true;
}

void GuiCloseWindow(int window) {
    auto found = g_gui_windows.find(window);
    if (found == g_gui_windows.end()) return;
    // Copied out first, because erasing the entry destroys the record that holds the pointer.
    QPointer<GuiWindowWidget> widget = found->second.Widget;
    g_gui_windows.erase(found);  // its controls report nothing while they go
    if (widget) {
        widget->closing_allowed = true;
        widget->hide();
        // Deleted at once rather than later, so the widget and its child controls are gone when
        // this returns.
        delete widget.data();
    }
}

bool GuiWindowExists(int window) { return GuiFindWindow(window) != nullptr; }

void GuiEnableWindow(int window, bool enabled) {
    // The guard must stay in scope across setEnabled, since disabling a window can move the focus.
    GuiQuietFocus quiet;
    if (GuiWindowRec *rec = GuiFindWindow(window)) rec->Widget->setEnabled(enabled);
}

bool GuiWindowEnabled(int window) {
    GuiWindowRec *rec = GuiFindWindow(window);
    // A missing window and a disabled one give the same answer.
    return rec && rec->Widget->isEnabled();
}

void GuiSetWindowTitle(int window, const std::string &title) {
    if (GuiWindowRec *rec = GuiFindWindow(window)) rec->Widget->setWindowTitle(Q(title));
}

std::string GuiGetWindowTitle(int window) {
    GuiWindowRec *rec = GuiFindWindow(window);
    return rec ? S(rec->Widget->windowTitle()) : std::string();
}

void GuiSetWindowRect(int window, int x, int y, int w, int h) {
    GuiWindowRec *rec = GuiFindWindow(window);
    if (!rec) return;
    rec->Widget->move(x, y);
    // A width or height of zero or less moves the window and keeps its size.
    if (w > 0 && h > 0) {
        // On a fixed-size window a plain resize would be held to the old size by the equal limits,
        // so the limits themselves are moved.
        if (rec->Widget->minimumSize() == rec->Widget->maximumSize()) rec->Widget->setFixedSize(w, h);
        else rec->Widget->resize(w, h);
    }
}

int GuiWindowX(int window) {
    GuiWindowRec *rec = GuiFindWindow(window);
    // pos() includes the window frame, matching what move() sets, while the width and height
    // further down leave the frame out. A missing window yields 0.
    return rec ? rec->Widget->pos().x() : 0;
}

int GuiWindowY(int window) {
    GuiWindowRec *rec = GuiFindWindow(window);
    return rec ? rec->Widget->pos().y() : 0;
}

int GuiWindowWidth(int window) {
    GuiWindowRec *rec = GuiFindWindow(window);
    return rec ? rec->Widget->width() : 0;
}

int GuiWindowHeight(int window) {
    GuiWindowRec *rec = GuiFindWindow(window);
    return rec ? rec->Widget->height() : 0;
}

void GuiShowWindow(int window, bool visible) {
    GuiWindowRec *rec = GuiFindWindow(window);
    if (!rec) return;
    rec->Widget->setVisible(visible);
    // Showing also brings the window to the front of the program's attention; hiding activates
    // nothing else here.
    if (visible) GuiActivateNow(rec->Widget);
}

bool GuiWindowVisible(int window) {
    GuiWindowRec *rec = GuiFindWindow(window);
    return rec && rec->Widget->isVisible();
}

void GuiActivateWindow(int window) {
    if (GuiWindowRec *rec = GuiFindWindow(window)) GuiActivateNow(rec->Widget);
}

// Without the other window the primary screen is the area to centre on, and without a screen an
// assumed 1024 by 768 one.
void GuiCentreWindowOn(int window, int other) {
    GuiWindowRec *rec = GuiFindWindow(window);
    if (!rec) return;
    QRect area;
    if (GuiWindowRec *over = GuiFindWindow(other)) area = over->Widget->frameGeometry();
    else if (QGuiApplication::primaryScreen()) area = QGuiApplication::primaryScreen()->geometry();
    else area = QRect(0, 0, 1024, 768);
    // move() places the frame, so the size has to include title bar and borders. A 200 by 100
    // frame over one of 600 by 400 at (100, 100) goes to (300, 250); a frame larger than the area
    // sticks out equally on both sides.
    QSize size = rec->Widget->frameGeometry().size();
    rec->Widget->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}
