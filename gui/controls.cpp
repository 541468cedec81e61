// Numbered controls of a window: creation into the window's current container (top level,
// scroll area, tab page or toolbar), replacement under the same number, option groups, and
// the signals of a person's actions turned into queued events.
#include "gui/gui_internal.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>

namespace {

// Creations share one path: Prepare clears the number and picks the parent, a Qt widget is built
// there, and GuiRegisterControl stamps it with these two properties, files its record and shows
// it. Signals are connected last, so the initial setup queues no event. Records hold guarded
// pointers that become null when Qt deletes a widget, and lookups drop such records.
// ContainerStack and OpenGroup carry over from one creation to the next, so the order of calls
// decides a control's parent and an option's group.
const char *kWindowProperty = "qdm_window";
const char *kControlProperty = "qdm_control";

// The widget new controls of the window go into.
QWidget *CurrentContainer(GuiWindowRec *rec) {
    while (!rec->ContainerStack.empty() && !rec->ContainerStack.back()) rec->ContainerStack.pop_back();
    // Containers deleted while still open have been dropped from the top by now, so creation falls
    // back to the nearest live one beneath, or to the window.
    if (rec->ContainerStack.empty()) return rec->Widget;
    return rec->ContainerStack.back();
}

// Removes the control of that number (with its children's records).
void RemoveExisting(GuiWindowRec *rec, int control) {
    // Deleting the focused widget moves the focus, which must not be reported as a person's
    // action.
    GuiQuietFocus quiet;
    auto found = rec->Controls.find(control);
    if (found == rec->Controls.end()) return;
    // Copied because the erase below destroys the record. The record goes first, so a lookup made
    // while the widget is being destroyed no longer finds the number.
    QPointer<QWidget> widget = found->second.Widget;
    rec->Controls.erase(found);
    if (widget) delete widget.data();
    // Deleting a container deletes the widgets inside it too, which nulls their pointers; this
    // drops their records.
    GuiPruneControls(rec);
}

// Common start of every creation: the window, the old control removed, the parent found.
QWidget *Prepare(int window, int control, GuiWindowRec **rec_out) {
    GuiWindowRec *rec = GuiFindWindow(window);
    if (!rec) return nullptr;
    // Must come before the container is chosen: if the old control is itself an open container,
    // its deletion nulls the stack entry, and CurrentContainer then skips it instead of returning
    // a dead parent.
    RemoveExisting(rec, control);
    *rec_out = rec;
    return CurrentContainer(rec);
}

// Text is placed at the top; if both flags are given, centring wins over right.
Qt::Alignment TextAlignment(int flags) {
    Qt::Alignment align = Qt::AlignTop;
    if (flags & GUI_TEXT_CENTRE) align |= Qt::AlignHCenter;
    else if (flags & GUI_TEXT_RIGHT) align |= Qt::AlignRight;
    else align |= Qt::AlignLeft;
    return align;
}

// The sunken border wins if both border flags are given.
void ApplyFrame(QFrame *frame, int flags) {
    if (flags & GUI_BORDER_SUNKEN) frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    else if (flags & GUI_BORDER) frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    else frame->setFrameStyle(QFrame::NoFrame);
}

// Queues the event when the widget signals, unless another control has taken its number since.
template <typename Widget, typename Signal>
void QueueOnSignal(Widget *widget, Signal signal, int window, int control, GuiEventType type, GuiSubKind sub) {
    // The widget is also the context object, so the connection ends with it. The lambda takes no
    // arguments, and Qt drops those a signal carries, which lets clicks, edits and index changes
    // share this function.
    QObject::connect(widget, signal, widget, [window, control, widget, type, sub]() {
        if (GuiControlWidget(window, control) == widget) GuiQueueControl(window, control, type, sub);
    });
}

void ConnectClicked(QAbstractButton *button, int window, int control) {
    // Qt emits clicked for a press by mouse or keyboard but not for setChecked, so GuiSetState
    // raises no event. A press from the keyboard is queued as a left click too.
    QueueOnSignal(button, &QAbstractButton::clicked, window, control, GUI_TYPE_LEFT_CLICK, GUI_SUB_CLICKED);
}

// A push button that a Return in the window does not press.
QPushButton *NewPushButton(QWidget *parent, int x, int y, int w, int h) {
    auto *button = new QPushButton(parent);
    button->setGeometry(x, y, w, h);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// --- registration -------------------------------------------------------------------------------

GuiControlRec *GuiRegisterControl(int window, GuiWindowRec *rec, int control, QWidget *widget, GuiControlKind kind,
                                  const std::string &text) {
    // The way back from a widget to its numbers, read by GuiWidgetNumbers.
    widget->setProperty(kWindowProperty, window);
    widget->setProperty(kControlProperty, control);
    GuiControlRec &c = rec->Controls[control];
    // The whole record is reset, so no pages, group or font of an earlier control under this
    // number survive. Fields such as Inner and Group must therefore be set after registration.
    c = GuiControlRec{};
    c.Widget = widget;
    c.Kind = kind;
    c.Text = text;
    // Qt leaves a child hidden if it is added to a parent already on screen, so it needs its own
    // show.
    widget->show();
    if (kind != GUI_CONTROL_OPTION) rec->OpenGroup = nullptr;  // any other control ends a group
    return &c;
}

// --- lookups ------------------------------------------------------------------------------------

GuiControlRec *GuiFindControl(int window, int control) {
    GuiWindowRec *rec = GuiFindWindow(window);
    if (!rec) return nullptr;
    auto found = rec->Controls.find(control);
    if (found == rec->Controls.end()) return nullptr;
    // Qt may have deleted the widget along with its parent. The stale record is erased here, so a
    // record that is returned has a live widget, which callers rely on when they use c->Widget
    // unchecked.
    if (!found->second.Widget) {
        rec->Controls.erase(found);
        return nullptr;
    }
    return &found->second;
}

QWidget *GuiControlWidget(int window, int control) {
    GuiControlRec *c = GuiFindControl(window, control);
    return c ? c->Widget.data() : nullptr;
}

bool GuiWidgetNumbers(const QWidget *widget, int *window, int *control) {
    if (!widget) return false;
    // A widget that was never registered has no such properties and gives invalid values.
    QVariant w = widget->property(kWindowProperty), c = widget->property(kControlProperty);
    if (!w.isValid() || !c.isValid()) return false;
    *window = w.toInt();
    *control = c.toInt();
    // The number may since have passed to another widget, so the record must point back to this
    // one. Both outputs are already written by then and mean something only when the result is
    // true.
    return GuiControlWidget(*window, *control) == widget;
}

void GuiPruneControls(GuiWindowRec *rec) {
    for (auto it = rec->Controls.begin(); it != rec->Controls.end();)
        it = it->second.Widget ? std::next(it) : rec->Controls.erase(it);
}

bool GuiControlExists(int window, int control) { return GuiFindControl(window, control) != nullptr; }

GuiControlKind GuiGetControlKind(int window, int control) {
    GuiControlRec *c = GuiFindControl(window, control);
    return c ? c->Kind : GUI_CONTROL_NONE;
}

void GuiRemoveControl(int window, int control) {
    if (GuiWindowRec *rec = GuiFindWindow(window)) RemoveExisting(rec, control);
}

// --- containers ---------------------------------------------------------------------------------

namespace {

// The widget that children of a container control go into.
QWidget *ContainerWidget(GuiControlRec *c, int page) {
    // Null means that the control cannot take children: it is of another kind, or the tab page
    // does not exist. The page number matters only for tab controls.
    switch (c->Kind) {
    case GUI_CONTROL_SCROLL_AREA: return c->Inner;
    case GUI_CONTROL_TOOLBAR: return c->Widget;
    case GUI_CONTROL_TAB:
        if (page < 0 || page >= int(c->Pages.size())) return nullptr;
        return c->Pages[size_t(page)];
    default: return nullptr;
    }
}

}  // namespace

bool GuiOpenControlList(int window, int container_control, int page) {
    GuiWindowRec *rec = GuiFindWindow(window);
    GuiControlRec *c = GuiFindControl(window, container_control);
    if (!rec || !c) return false;
    QWidget *target = ContainerWidget(c, page);
    if (!target) return false;
    // Lists nest, and each successful open needs its own GuiCloseControlList. Opening scroll area
    // 5, creating tab control 6 in it and opening its page 0 stacks the inner widget and then the
    // page; one close returns creation to the inner widget.
    rec->ContainerStack.push_back(target);
    // An option created next starts a new group, as it does after the list is closed.
    rec->OpenGroup = nullptr;
    return true;
}

void GuiCloseControlList(int window) {
    GuiWindowRec *rec = GuiFindWindow(window);
    if (!rec || rec->ContainerStack.empty()) return;
    rec->ContainerStack.pop_back();
    rec->OpenGroup = nullptr;
}

bool GuiSetControlParent(int window, int control, int container_control, int page) {
    GuiWindowRec *rec = GuiFindWindow(window);
    GuiControlRec *c = GuiFindControl(window, control);
    if (!rec || !c) return false;
    QWidget *target = nullptr;
    // A negative container number means the top level of the window.
    if (container_control < 0) {
        target = rec->Widget;
    } else {
        GuiControlRec *container = GuiFindControl(window, container_control);
        // A control cannot become its own parent.
        if (!container || container_control == control) return false;
        target = ContainerWidget(container, page);
    }
    if (!target) return false;
    GuiQuietFocus quiet;
    // setParent hides the widget and may move it, so place and hidden state are read first and put
    // back afterwards. The coordinates are kept as numbers and now count from the new container.
    // The record stays under the same number.
    QRect geometry = c->Widget->geometry();
    bool hidden = c->Widget->isHidden();
    c->Widget->setParent(target);
    c->Widget->setGeometry(geometry);
    c->Widget->setVisible(!hidden);
    c->Widget->raise();
    return true;
}

// --- creation -----------------------------------------------------------------------------------

bool GuiCreateButton(int window, int control, int x, int y, int w, int h, const std::string &text, int flags) {
    (void)flags;
    GuiWindowRec *rec;
    QWidget *parent = Prepare(window, control, &rec);
    if (!parent) return false;
    QPushButton *button = NewPushButton(parent, x, y, w, h);
    GuiControlRec *c = GuiRegisterControl(window, rec, control, button, GUI_CONTROL_BUTTON, text);
    // A new control has no font of its own yet, so -1 is passed for it; GuiSetControlFont makes
    // the text again once one is set.
    button->setText(GuiShownText(c->Text, -1));
    ConnectClicked(button, window, control);
    return true;
}

bool GuiCreatePictureButton(int window, int control, int x, int y, int w, int h, int image, int flags) {
    (void)flags;
    GuiWindowRec *rec;
    QWidget *parent = Prepare(window, control, &rec);
    if (!parent) return false;
    QPushButton *button = NewPushButton(parent, x, y, w, h);
    GuiRegisterControl(window, rec, control, button, GUI_CONTROL_PICTURE_BUTTON, "");
    // GuiSetControlImage takes the control by its number, so it has to follow the registration.
    GuiSetControlImage(window, control, image);
    ConnectClicked(button, window, control);
    return true;
}

bool GuiCreateCheckBox(int window, int control, int x, int y, int w, int h, const std::string &text, int flags) {
    (void)flags;
    GuiWindowRec *rec;
    QWidget *parent = Prepare(window, control, &rec);
    if (!parent) return false;
    auto *box = new QCheckBox(parent);
    box->setGeometry(x, y, w, h);
    GuiControlRec *c = GuiRegisterControl(window, rec, control, box, GUI_CONTROL_CHECK_BOX, text);
    box->setText(GuiShownText(c->Text, -1));
    ConnectClicked(box, window, control);
    return true;
}

bool GuiCreateOption(int window, int control, int x, int y, int w, int h, const std::string &text, int flags,
                     bool new_group) {
    (void)flags;
    GuiWindowRec *rec;
    QWidget *parent = Prepare(window, control, &rec);
    if (!parent) return false;
    auto *option = new QRadioButton(parent);
    option->setGeometry(x, y, w, h);
    option->setAutoExclusive(false);  // grouping is ours: consecutive options, any container
    // Options join the open group as long as they follow each other in one container. If 10 and 11
    // are options, 12 a label and 13 an option, then 10 and 11 form one group and 13 starts
    // another, because registering the label closed the first.
    if (new_group || !rec->OpenGroup || rec->OpenGroupContainer != parent) {
        // The group belongs to the window and not to an option, so it outlives the removal of any
        // of its buttons.
        rec->OpenGroup = new QButtonGroup(rec->Widget);
        rec->OpenGroup->setExclusive(true);
        rec->OpenGroupContainer = parent;
    }
    QPointer<QButtonGroup> group = rec->OpenGroup;
    GuiControlRec *c = GuiRegisterControl(window, rec, control, option, GUI_CONTROL_OPTION, text);
    // GuiSetState needs the group to clear an option that is set.
    c->Group = group;
    group->addButton(option);
    option->setText(GuiShownText(c->Text, -1));
    ConnectClicked(option, window, control);
    return true;
}

bool GuiCreateGroupBox(int window, int control, int x, int y, int w, int h, const std::string &text, int flags) {
    GuiWindowRec *rec;
    QWidget *parent = Prepare(window, control, &rec);
    if (!parent) return false;
    QWidget *widget;
    // The sunken form is a bare frame that shows no title.
    if (flags & GUI_BORDER_SUNKEN) {
        auto *frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        widget = frame;
    } else {
        auto *box = new QGroupBox(Q(text), parent);
        widget = box;
    }
    widget->setGeometry(x, y, w, h);
    // The box is a sibling of the controls it surrounds, not their parent; without this it would
    // take the clicks meant for those lying beneath it.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    GuiRegisterControl(window, rec, control, widget, GUI_CONTROL_GROUP_BOX, text);
    return true;
}

bool GuiCreateLabel(int window, int control, int x, int y, int w, int h, const std::string &text, int flags) {
    GuiWindowRec *rec;
    QWidget *parent = Prepare(window, control, &rec);
    if (!parent) return false;
    auto *label = new QLabel(parent);
    label->setGeometry(x, y, w, h);
    label->setAlignment(TextAlignment(flags));
    label->setWordWrap(true);
    // Otherwise QLabel guesses the format and would render a text such as "<b>" as markup instead
    // of showing it.
    label->setTextFormat(Qt::PlainText);
    ApplyFrame(label, flags);
    GuiControlRec *c = GuiRegisterControl(window, rec, control, label, GUI_CONTROL_LABEL, text);
    label->setText(GuiShownText(c->Text, -1));
    return true;
}

bool GuiCreatePicture(int window, int control, int x, int y, int w, int h, int image, int flags) {
    GuiWindowRec *rec;
    QWidget *parent = Prepare(window, control, &rec);
    if (!parent) return false;
    auto *picture = new QLabel(parent);
    // If either size is missing, both come from the image: 100 by 0 with an image of 32 by 16
    // gives 32 by 16. Without such an image the given size stands.
    if ((w <= 0 || h <= 0) && GuiFindImage(image)) {
        w = GuiImageWidth(image);
        h = GuiImageHeight(image);
    }
    ApplyFrame(picture, flags);
    picture->setGeometry(x, y, w, h);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GuiRegisterControl(window, rec, control, picture, GUI_CONTROL_PICTURE, "");
    GuiSetControlImage(window, control, image);
    return true;
}

namespace {

// A selection drawn in the field's own text colours does not show.
void ShowSelection(QLineEdit *edit, bool shown) {
    // Starts from the application's palette and not the field's present one, so showing the
    // selection again needs no saved colours.
    QPalette palette = QApplication::palette(edit);
    if (!shown) {
        // All three groups are changed, since a field without focus may be drawn in any of them.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Highlight, palette.color(group, QPalette::Base));
            palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
        }
    }
    edit->setPalette(palette);
}

// Entry fields show their selection only while they have the focus, as the desktop's fields do:
// otherwise every field whose text the program selected looks like the focused one.
class SelectionWithFocusOnly : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *object, QEvent *event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            ShowSelection(static_cast<QLineEdit *>(object), event->type() == QEvent::FocusIn);
        // The event goes on to the field; the filter only watches. The cast above requires that it
        // be installed on a QLineEdit.
        return false;
    }
};

}  // namespace

// Looks at the field as drawn: whether any pixel has the desktop's selection colour.
bool GuiEditShowsSelection(int window, int control) {
    GuiControlRec *c = GuiFindControl(window, control);
    if (!c || c->Kind != GUI_CONTROL_EDIT || !c->Widget) return false;
    auto *edit = static_cast<QLineEdit *>(c->Widget.data());
    // The colour comes from the application's palette because the field's own may have its
    // highlight replaced by ShowSelection.
    const QRgb highlight = QApplication::palette(edit).color(QPalette::Active, QPalette::Highlight).rgb();
    // A fixed format makes the pixels comparable; the mask below leaves out the alpha byte.
    const QImage picture = edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFFu) == (highlight & 0xFFFFFFu)) return true;
    return false;
}

bool GuiCreateEdit(int window, int control, int x, int y, int w, int h, const std::string &text, int flags) {
    GuiWindowRec *rec;
    QWidget *parent = Prepare(window, control, &rec);
    if (!parent) return false;
    auto *edit = new QLineEdit(parent);
    edit->setGeometry(x, y, w, h);
    // The pattern also accepts an empty field, so a person can delete the last digit.
    if (flags & GUI_EDIT_DIGITS)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    edit->setReadOnly(flags & GUI_EDIT_READ_ONLY);
    edit->setFrame(!(flags & GUI_EDIT_NO_BORDER));
    if (flags & GUI_TEXT_RIGHT) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (flags & GUI_EDIT_PASSWORD) edit->setEchoMode(QLineEdit::Password);
    edit->setText(Q(text));
    edit->setCursorPosition(0);
    if (!(flags & GUI_EDIT_KEEP_SELECTION)) {
        // The filter is a child of the field and is deleted with it. A new field has no focus yet,
        // so its selection starts hidden.
        edit->installEventFilter(new SelectionWithFocusOnly(edit));
        ShowSelection(edit, false);
    }
    // The record's text stays empty, because GuiGetText reads the field itself.
    GuiRegisterControl(window, rec, control, edit, GUI_CONTROL_EDIT, "");
    // textEdited is emitted for a person's edits and not for setText.
    QueueOnSignal(edit, &QLineEdit::textEdited, window, control, GUI_TYPE_CHANGE, GUI_SUB_TEXT_CHANGED);
    return true;
}

bool GuiCreateCombo(int window, int control, int x, int y, int w, int h, int flags) {
    (void)flags;
    GuiWindowRec *rec;
    QWidget *parent = Prepare(window, control, &rec);
    if (!parent) return false;
    auto *combo = new QComboBox(parent);
    combo->setEditable(false);
    int shown = combo->sizeHint().height();
    // The given height covers the opened list, so the closed control takes its natural height
    // unless a smaller one is asked for: with a natural height of 24, h of 200 or 0 gives 24 and h
    // of 20 gives 20.
    combo->setGeometry(x, y, w, h > 0 && h < shown ? h : shown);
    // The rest of the height decides how many items the opened list shows, at least three. With a
    // font height of 16 an item counts 18: 200 gives 11 items, and 40 gives 2, raised to 3.
    combo->setMaxVisibleItems(std::max(3, h / std::max(1, combo->fontMetrics().height() + 2)));
    GuiRegisterControl(window, rec, control, combo, GUI_CONTROL_COMBO, "");
    // This signal also comes when the program changes the choice, so code that alters the list
    // must block signals, as GuiAddItem and GuiSetState do.
    QueueOnSignal(combo, &QComboBox::currentIndexChanged, window, control, GUI_TYPE_CHANGE, GUI_SUB_SELECTION_CHANGED);
    return true;
}

bool GuiCreateTabControl(int window, int control, int x, int y, int w, int h, int flags) {
    (void)flags;
    GuiWindowRec *rec;
    QWidget *parent = Prepare(window, control, &rec);
    if (!parent) return false;
    auto *tabs = new QTabWidget(parent);
    tabs->setGeometry(x, y, w, h);
    GuiRegisterControl(window, rec, control, tabs, GUI_CONTROL_TAB, "");
    // Also emitted when the first page is added, which is why GuiAddTabPage blocks signals.
    QueueOnSignal(tabs, &QTabWidget::currentChanged, window, control, GUI_TYPE_CHANGE, GUI_SUB_PAGE_CHANGED);
    return true;
}

bool GuiCreateScrollArea(int window, int control, int x, int y, int w, int h, int inner_w, int inner_h, int step,
                         int flags) {
    GuiWindowRec *rec;
    QWidget *parent = Prepare(window, control, &rec);
    if (!parent) return false;
    auto *area = new QScrollArea(parent);
    area->setGeometry(x, y, w, h);
    // The inner widget keeps the size given here; a resizable one would be fitted to the area.
    area->setWidgetResizable(false);
    area->setFrameStyle((flags & (GUI_BORDER | GUI_BORDER_SUNKEN)) ? (QFrame::Panel | QFrame::Sunken)
                                                                   : QFrame::NoFrame);
    auto *inner = new QWidget;
    inner->resize(std::max(1, inner_w), std::max(1, inner_h));
    // The area takes ownership, so deleting it also deletes the inner widget and the controls in
    // it.
    area->setWidget(inner);
    // A step of 0 or less leaves Qt's own step in place.
    if (step > 0) {
        area->horizontalScrollBar()->setSingleStep(step);
        area->verticalScrollBar()->setSingleStep(step);
    }
    GuiControlRec *c = GuiRegisterControl(window, rec, control, area, GUI_CONTROL_SCROLL_AREA, "");
    // GuiOpenControlList and GuiSetControlParent place children in this widget, so that they
    // scroll with it.
    c->Inner = inner;
    return true;
}
