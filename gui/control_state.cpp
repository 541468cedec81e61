// Operations common to every kind of control: text, state, enabling, showing, font, tooltip,
// position and size, keyboard focus. None of them raises an event.
#include "gui/gui_internal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

// --- common operations --------------------------------------------------------------------------

void GuiSetText(int window, int control, const std::string &text) {
    // Buttons, check boxes, options, labels and group boxes keep the requested string in c->Text,
    // because the widget may show a different form of it. Fields, lists and tab controls keep
    // theirs in the widget alone. GuiGetText reads from the same places.
    GuiControlRec *c = GuiFindControl(window, control);
    if (!c) return;
    QSignalBlocker block(c->Widget);
    switch (c->Kind) {
    case GUI_CONTROL_BUTTON:
    case GUI_CONTROL_CHECK_BOX:
    case GUI_CONTROL_OPTION:
        c->Text = text;
        static_cast<QAbstractButton *>(c->Widget.data())->setText(GuiShownText(text, c->Font));
        break;
    case GUI_CONTROL_LABEL:
        c->Text = text;
        static_cast<QLabel *>(c->Widget.data())->setText(GuiShownText(text, c->Font));
        break;
    case GUI_CONTROL_GROUP_BOX:
        c->Text = text;
        // A sunken group box is a plain QFrame without a title, so the cast gives null and the
        // text stays in the record only.
        if (auto *box = qobject_cast<QGroupBox *>(c->Widget.data())) box->setTitle(Q(text));
        break;
    case GUI_CONTROL_EDIT: {
        auto *edit = static_cast<QLineEdit *>(c->Widget.data());
        edit->setText(Q(text));
        // setText leaves the caret at the end; moving it to 0 shows the beginning of a text longer
        // than the field.
        edit->setCursorPosition(0);
        break;
    }
    case GUI_CONTROL_COMBO: {
        auto *combo = static_cast<QComboBox *>(c->Widget.data());
        // For a list the text chooses an item and never adds one. The whole item must match,
        // including case; without a match the present choice stays.
        int index = combo->findText(Q(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) combo->setCurrentIndex(index);
        break;
    }
    case GUI_CONTROL_TAB: {
        auto *tabs = static_cast<QTabWidget *>(c->Widget.data());
        // The text of a tab control is the caption of its current page; without pages the index is
        // -1 and nothing happens.
        if (tabs->currentIndex() >= 0) tabs->setTabText(tabs->currentIndex(), Q(text));
        break;
    }
    default: c->Text = text; break;
    }
}

std::string GuiGetText(int window, int control) {
    GuiControlRec *c = GuiFindControl(window, control);
    if (!c) return std::string();
    switch (c->Kind) {
    case GUI_CONTROL_EDIT: return S(static_cast<QLineEdit *>(c->Widget.data())->text());
    case GUI_CONTROL_COMBO: return S(static_cast<QComboBox *>(c->Widget.data())->currentText());
    case GUI_CONTROL_TAB: {
        auto *tabs = static_cast<QTabWidget *>(c->Widget.data());
        return tabs->currentIndex() >= 0 ? S(tabs->tabText(tabs->currentIndex())) : std::string();
    }
    // The string as it was set, not the form GuiShownText made for display.
    default: return c->Text;
    }
}

void GuiSetState(int window, int control, int state) {
    GuiControlRec *c = GuiFindControl(window, control);
    if (!c) return;
    GuiQuietFocus quiet;  // a tab page hidden by the program takes the focus with it silently
    QSignalBlocker block(c->Widget);
    switch (c->Kind) {
    case GUI_CONTROL_CHECK_BOX: static_cast<QCheckBox *>(c->Widget.data())->setChecked(state != 0); break;
    case GUI_CONTROL_OPTION: {
        auto *option = static_cast<QRadioButton *>(c->Widget.data());
        // Setting an option clears the one set before it in its group, through the exclusive
        // QButtonGroup.
        if (state != 0) {
            option->setChecked(true);
        } else if (option->isChecked()) {
            // An exclusive group refuses to clear its set button; clearing leaves none set.
            QButtonGroup *group = c->Group;
            if (group) group->setExclusive(false);
            option->setChecked(false);
            if (group) group->setExclusive(true);
        }
        break;
    }
    case GUI_CONTROL_COMBO: {
        auto *combo = static_cast<QComboBox *>(c->Widget.data());
        // An index outside the list clears the choice, whereas a tab control below ignores it:
        // state 7 leaves a list of three items with none chosen, but a control of three pages on
        // its present page.
        combo->setCurrentIndex(state >= 0 && state < combo->count() ? state : -1);
        break;
    }
    case GUI_CONTROL_TAB: {
        auto *tabs = static_cast<QTabWidget *>(c->Widget.data());
        if (state >= 0 && state < tabs->count()) tabs->setCurrentIndex(state);
        break;
    }
    default: break;
    }
}

// Lists and tab controls return an index, with -1 for none chosen or no pages; a missing control
// gives 0, the same as an unchecked box.
int GuiGetState(int window, int control) {
    GuiControlRec *c = GuiFindControl(window, control);
    if (!c) return 0;
    switch (c->Kind) {
    case GUI_CONTROL_CHECK_BOX:
    case GUI_CONTROL_OPTION: return static_cast<QAbstractButton *>(c->Widget.data())->isChecked() ? 1 : 0;
    case GUI_CONTROL_COMBO: return static_cast<QComboBox *>(c->Widget.data())->currentIndex();
    case GUI_CONTROL_TAB: return static_cast<QTabWidget *>(c->Widget.data())->currentIndex();
    default: return 0;
    }
}

void GuiEnableControl(int window, int control, bool enabled) {
    GuiQuietFocus quiet;
    if (QWidget *w = GuiControlWidget(window, control)) w->setEnabled(enabled);
}

bool GuiControlEnabled(int window, int control) {
    QWidget *w = GuiControlWidget(window, control);
    GuiWindowRec *rec = GuiFindWindow(window);
    // Counts the control and its containers up to the window, but not the window itself: a control
    // in a disabled scroll area is disabled, while one in a disabled window keeps its own state.
    return w && rec && w->isEnabledTo(rec->Widget);
}

void GuiShowControl(int window, int control, bool visible) {
    GuiQuietFocus quiet;
    if (QWidget *w = GuiControlWidget(window, control)) w->setVisible(visible);
}

bool GuiControlVisible(int window, int control) {
    QWidget *w = GuiControlWidget(window, control);
    // Asks for the control's own setting, so a control on a tab page that is not current, or in a
    // window not yet shown, still counts as visible.
    return w && !w->isHidden();
}

void GuiSetControlFont(int window, int control, int font) {
    GuiControlRec *c = GuiFindControl(window, control);
    const GuiFontRec *f = GuiFindFont(font);
    // An unknown font changes nothing, not even the recorded number.
    if (!c || !f) return;
    c->Font = font;
    // Qt passes a widget's font on to its children. Scroll areas and toolbars therefore only
    // record the number, since setting the font on them would also change controls inside that
    // have none of their own.
    if (c->Kind == GUI_CONTROL_TAB)
        static_cast<QTabWidget *>(c->Widget.data())->tabBar()->setFont(f->Font);  // the captions only
    else if (c->Kind != GUI_CONTROL_SCROLL_AREA && c->Kind != GUI_CONTROL_TOOLBAR) c->Widget->setFont(f->Font);
    QSignalBlocker block(c->Widget);
    // The shown text depends on the font, so it is made again from c->Text and not from the
    // caption, which was made for the old font.
    switch (c->Kind) {
    case GUI_CONTROL_BUTTON:
    case GUI_CONTROL_CHECK_BOX:
    case GUI_CONTROL_OPTION:
        static_cast<QAbstractButton *>(c->Widget.data())->setText(GuiShownText(c->Text, font));
        break;
    case GUI_CONTROL_LABEL: static_cast<QLabel *>(c->Widget.data())->setText(GuiShownText(c->Text, font)); break;
    case GUI_CONTROL_COMBO: {
        // The closed list takes the height its new font needs.
        auto *combo = static_cast<QComboBox *>(c->Widget.data());
        QRect g = combo->geometry();
        // sizeHint follows the font set above, so this has to come after setFont. A smaller height
        // given at creation is not kept.
        combo->setGeometry(g.x(), g.y(), g.width(), combo->sizeHint().height());
        break;
    }
    default: break;
    }
}

void GuiSetTooltip(int window, int control, const std::string &text) {
    if (QWidget *w = GuiControlWidget(window, control)) w->setToolTip(Q(text));
}

std::string GuiGetTooltip(int window, int control) {
    QWidget *w = GuiControlWidget(window, control);
    return w ? S(w->toolTip()) : std::string();
}

// The position is relative to the control's container, not to the window. Inside a scroll area it
// is relative to the inner widget, so scrolling does not change it.
void GuiSetControlRect(int window, int control, int x, int y, int w, int h) {
    if (QWidget *widget = GuiControlWidget(window, control)) widget->setGeometry(x, y, w, h);
}

int GuiControlX(int window, int control) {
    QWidget *w = GuiControlWidget(window, control);
    return w ? w->x() : 0;
}

int GuiControlY(int window, int control) {
    QWidget *w = GuiControlWidget(window, control);
    return w ? w->y() : 0;
}

int GuiControlWidth(int window, int control) {
    QWidget *w = GuiControlWidget(window, control);
    return w ? w->width() : 0;
}

int GuiControlHeight(int window, int control) {
    QWidget *w = GuiControlWidget(window, control);
    return w ? w->height() : 0;
}

void GuiSetFocus(int window, int control) {
    QWidget *w = GuiControlWidget(window, control);
    GuiWindowRec *rec = GuiFindWindow(window);
    if (!w || !rec) return;
    // A window not yet shown is not activated; Qt remembers the focus request and honours it when
    // the window becomes active.
    if (rec->Widget->isVisible()) GuiActivateNow(rec->Widget);
    w->setFocus(Qt::OtherFocusReason);
}

int GuiGetFocus(int window) {
    GuiWindowRec *rec = GuiFindWindow(window);
    if (!rec) return -1;
    // The window's own focus widget, which Qt keeps even while another window is active.
    QWidget *focus = rec->Widget->focusWidget();
    // The focus may be on an inner part of a control, which carries no numbers, so the search
    // climbs to the nearest widget that does. Reaching the window means no control has the focus.
    for (QWidget *w = focus; w && w != rec->Widget; w = w->parentWidget()) {
        int win, control;
        if (GuiWidgetNumbers(w, &win, &control) && win == window) return control;
    }
    return -1;
}
