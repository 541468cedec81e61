// Requests particular to one kind of control: entry-field selection and limits, drop-down list
// items, tab pages and scroll positions.
#include "gui/gui_internal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>

// --- entry fields -------------------------------------------------------------------------------

namespace {

// Each request here finds its control by window and control number and checks the kind before
// casting the widget. A number that is absent or belongs to another kind makes a setter do nothing
// and a getter return a neutral value such as 0, -1 or an empty string. Changes that would make a
// field, a list or a tab control signal run under a QSignalBlocker, because those signals are what
// queues events for a person's actions.
QLineEdit *EditOf(int window, int control) {
    GuiControlRec *c = GuiFindControl(window, control);
    return c && c->Kind == GUI_CONTROL_EDIT ? static_cast<QLineEdit *>(c->Widget.data()) : nullptr;
}

}  // namespace

void GuiSetTextLimit(int window, int control, int max_chars) {
    if (QLineEdit *edit = EditOf(window, control)) {
        QSignalBlocker block(edit);
        // A limit of 0 or less puts back 32767, the length QLineEdit has by default. A limit
        // shorter than the present text cuts the text.
        edit->setMaxLength(max_chars > 0 ? max_chars : 32767);
    }
}

void GuiSetEditSelection(int window, int control, int start, int end) {
    QLineEdit *edit = EditOf(window, control);
    if (!edit) return;
    QSignalBlocker block(edit);
    int length = int(edit->text().size());
    // A negative end, or one past the text, means the end of the text: with "abcdef", 2 and -1
    // select the four letters from "c" on.
    end = end < 0 || end > length ? length : end;
    // A negative start drops the selection and leaves the caret where it is.
    if (start < 0) {
        edit->deselect();
        return;
    }
    start = start > length ? length : start;
    // Compared after both ends are clamped: with "abc", 7 and 9 both become 3, which puts a bare
    // caret behind the last letter.
    if (start == end) {
        edit->deselect();
        edit->setCursorPosition(end);
    } else {
        edit->setSelection(start, end - start);  // the caret goes to `end`
    }
}

// Without a selection both results are the caret position. A selection is reported from its left
// end, even if it was made backwards with the caret at the start. Either pointer may be null.
void GuiGetEditSelection(int window, int control, int *start, int *end) {
    int s = 0, e = 0;
    if (QLineEdit *edit = EditOf(window, control)) {
        if (edit->hasSelectedText()) {
            s = edit->selectionStart();
            e = s + int(edit->selectedText().size());
        } else {
            s = e = edit->cursorPosition();
        }
    }
    if (start) *start = s;
    if (end) *end = e;
}

void GuiSelectAllText(int window, int control) {
    if (QLineEdit *edit = EditOf(window, control)) {
        QSignalBlocker block(edit);
        edit->selectAll();
    }
}

int GuiEditLineFromChar(int window, int control, int pos) {
    (void)window, (void)control, (void)pos;
    return 0;
}

int GuiEditLineIndex(int window, int control, int line) {
    if (!EditOf(window, control)) return -1;
    return line == 0 ? 0 : -1;
}

// --- drop-down lists ----------------------------------------------------------------------------

namespace {

QComboBox *ComboOf(int window, int control) {
    GuiControlRec *c = GuiFindControl(window, control);
    return c && c->Kind == GUI_CONTROL_COMBO ? static_cast<QComboBox *>(c->Widget.data()) : nullptr;
}

}  // namespace

void GuiAddItem(int window, int control, int index, const std::string &text) {
    QComboBox *combo = ComboOf(window, control);
    if (!combo) return;
    QSignalBlocker block(combo);
    // Taken before the insertion, so that the same item stays chosen afterwards. With item 2
    // chosen, inserting at 1 or 2 moves the choice to 3, and inserting at 3 leaves it at 2.
    int selected = combo->currentIndex();
    if (index < 0 || index > combo->count()) index = combo->count();
    combo->insertItem(index, Q(text));
    // Qt selects the first item added to an empty list; the program has chosen nothing yet.
    combo->setCurrentIndex(selected < 0 ? -1 : (index <= selected ? selected + 1 : selected));
}

void GuiRemoveItem(int window, int control, int index) {
    QComboBox *combo = ComboOf(window, control);
    if (!combo || index < 0 || index >= combo->count()) return;
    QSignalBlocker block(combo);
    int selected = combo->currentIndex();
    combo->removeItem(index);
    // Removing the chosen item leaves none chosen, where Qt would pick a neighbour. Otherwise the
    // choice follows its item: with 3 chosen, removing 1 gives 2.
    if (selected == index) combo->setCurrentIndex(-1);
    else combo->setCurrentIndex(index < selected ? selected - 1 : selected);
}

void GuiClearItems(int window, int control) {
    if (QComboBox *combo = ComboOf(window, control)) {
        QSignalBlocker block(combo);
        combo->clear();
    }
}

int GuiCountItems(int window, int control) {
    QComboBox *combo = ComboOf(window, control);
    return combo ? combo->count() : 0;
}

std::string GuiGetItemText(int window, int control, int index) {
    QComboBox *combo = ComboOf(window, control);
    if (!combo || index < 0 || index >= combo->count()) return std::string();
    return S(combo->itemText(index));
}

// --- tab controls -------------------------------------------------------------------------------

int GuiAddTabPage(int window, int control, const std::string &caption) {
    GuiControlRec *c = GuiFindControl(window, control);
    if (!c || c->Kind != GUI_CONTROL_TAB) return -1;
    auto *tabs = static_cast<QTabWidget *>(c->Widget.data());
    // Qt makes the first page of an empty tab control current, which would signal a page change.
    QSignalBlocker block(tabs);
    auto *page = new QWidget;
    int index = tabs->addTab(page, Q(caption));
    // addTab appends, so a page sits in Pages at the same index as its tab. ContainerWidget relies
    // on this when it picks the page for new children.
    c->Pages.push_back(page);
    return index;
}

void GuiSetTabPageCaption(int window, int control, int page, const std::string &caption) {
    GuiControlRec *c = GuiFindControl(window, control);
    if (!c || c->Kind != GUI_CONTROL_TAB) return;
    auto *tabs = static_cast<QTabWidget *>(c->Widget.data());
    if (page >= 0 && page < tabs->count()) tabs->setTabText(page, Q(caption));
}

std::string GuiGetTabPageCaption(int window, int control, int page) {
    GuiControlRec *c = GuiFindControl(window, control);
    if (!c || c->Kind != GUI_CONTROL_TAB) return std::string();
    auto *tabs = static_cast<QTabWidget *>(c->Widget.data());
    return page >= 0 && page < tabs->count() ? S(tabs->tabText(page)) : std::string();
}

int GuiCountTabPages(int window, int control) {
    GuiControlRec *c = GuiFindControl(window, control);
    if (!c || c->Kind != GUI_CONTROL_TAB) return 0;
    return static_cast<QTabWidget *>(c->Widget.data())->count();
}

// --- scroll areas -------------------------------------------------------------------------------

namespace {

QScrollArea *AreaOf(int window, int control) {
    GuiControlRec *c = GuiFindControl(window, control);
    return c && c->Kind == GUI_CONTROL_SCROLL_AREA ? static_cast<QScrollArea *>(c->Widget.data()) : nullptr;
}

}  // namespace

// The area does not resize its inner widget, so this size decides how far it scrolls.
void GuiSetScrollAreaInner(int window, int control, int inner_w, int inner_h) {
    GuiControlRec *c = GuiFindControl(window, control);
    if (c && c->Kind == GUI_CONTROL_SCROLL_AREA && c->Inner)
        c->Inner->resize(std::max(1, inner_w), std::max(1, inner_h));
}

int GuiGetScrollX(int window, int control) {
    QScrollArea *area = AreaOf(window, control);
    return area ? area->horizontalScrollBar()->value() : 0;
}

int GuiGetScrollY(int window, int control) {
    QScrollArea *area = AreaOf(window, control);
    return area ? area->verticalScrollBar()->value() : 0;
}

// The scroll bar clamps the value to its range, so GuiGetScrollX may return less than was asked
// for here.
void GuiSetScrollX(int window, int control, int x) {
    if (QScrollArea *area = AreaOf(window, control)) area->horizontalScrollBar()->setValue(x);
}

void GuiSetScrollY(int window, int control, int y) {
    if (QScrollArea *area = AreaOf(window, control)) area->verticalScrollBar()->setValue(y);
}
