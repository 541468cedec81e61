// Where a caption's letters land: the runs of text of a label, check box, option or push button as
// the style draws them, for placing indices behind their text and for finding captions cut or covered.
#include "gui/gui_internal.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace {

// The rectangle and flags the widget hands to the style for its caption, and the box or circle.
bool CaptionRect(QWidget *widget, GuiControlKind kind, QRect *rect, int *flags, GuiTextInk *ink) {
    if (kind == GUI_CONTROL_LABEL) {
        auto *label = static_cast<QLabel *>(widget);
        *rect = label->contentsRect();
        *flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return true;
    }
    if (kind != GUI_CONTROL_CHECK_BOX && kind != GUI_CONTROL_OPTION) return false;
    QStyleOptionButton option;
    option.initFrom(widget);
    option.text = static_cast<QAbstractButton *>(widget)->text();
    const bool check = kind == GUI_CONTROL_CHECK_BOX;
    *rect = widget->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                            &option, widget);
    *flags = Qt::AlignLeft | Qt::AlignVCenter;
    const QRect box = widget->style()->subElementRect(
        check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, widget);
    ink->indicator = {widget->x() + box.x(), widget->y() + box.y(), box.width(), box.height()};
    return true;
}

// Adds the runs of one drawn line: text between gaps of two or more blanks, blanks trimmed.
void AddRuns(const QFontMetricsF &metrics, const GuiCaptionLine &line, const QPoint &origin, GuiTextInk *ink) {
    const qreal needed = metrics.horizontalAdvance(line.text) * line.scale;
    qreal left = line.rect.left();
    if (line.flags & Qt::AlignHCenter) left += (line.rect.width() - needed) / 2.0;
    if (line.flags & Qt::AlignRight) left = line.rect.right() + 1 - needed;
    int top = line.rect.top();
    const int height = int(std::ceil(metrics.height()));
    if (line.flags & Qt::AlignVCenter) top += (line.rect.height() - height) / 2;
    if (left < line.rect.left() - 0.5 || left + needed > line.rect.right() + 1.5) ink->cut = true;
    const QString &text = line.text;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
        qsizetype end = i;
        while (end < text.size() &&
               !(text[end] == QLatin1Char(' ') && (end + 1 >= text.size() || text[end + 1] == QLatin1Char(' '))))
            ++end;
        if (end > i) {
            const qreal x = left + metrics.horizontalAdvance(text.left(i)) * line.scale;
            const qreal w = metrics.horizontalAdvance(text.mid(i, end - i)) * line.scale;
            ink->runs.push_back(
                {origin.x() + int(std::floor(x)), origin.y() + top, int(std::ceil(x + w) - std::floor(x)), height});
        }
        i = end;
    }
}

// A push button draws its caption in one line, centred in the contents the style leaves inside
// its frame and margins, never condensed: letters beyond those contents touch or cross the frame.
GuiTextInk ButtonInk(QWidget *widget) {
    GuiTextInk ink;
    auto *button = static_cast<QAbstractButton *>(widget);
    if (button->text().isEmpty()) return ink;
    QStyleOptionButton option;
    option.initFrom(widget);
    option.text = button->text();
    const QRect rect = widget->style()->subElementRect(QStyle::SE_PushButtonContents, &option, widget);
    const QFontMetricsF metrics(widget->font());
    const qreal width = metrics.horizontalAdvance(button->text());
    const qreal left = rect.left() + (rect.width() - width) / 2.0;
    const int height = int(std::ceil(metrics.height()));
    ink.cut = width > rect.width();
    ink.runs.push_back({widget->x() + int(std::floor(left)), widget->y() + rect.top() + (rect.height() - height) / 2,
                        int(std::ceil(width)), height});
    return ink;
}

}  // namespace

GuiTextInk GuiCaptionInk(int window, int control) {
    GuiTextInk ink;
    GuiControlRec *c = GuiFindControl(window, control);
    if (!c || !c->Widget) return ink;
    QWidget *widget = c->Widget;
    if (c->Kind == GUI_CONTROL_BUTTON) return ButtonInk(widget);
    QRect rect;
    int flags = 0;
    if (!CaptionRect(widget, c->Kind, &rect, &flags, &ink)) return ink;
    const QString text = c->Kind == GUI_CONTROL_LABEL ? static_cast<QLabel *>(widget)->text()
                                                      : static_cast<QAbstractButton *>(widget)->text();
    if (text.isEmpty() || !GuiCaptionLaidOut(text, rect)) return ink;
    const QFontMetrics metrics(widget->font());
    const QPoint origin = widget->pos();
    for (const GuiCaptionLine &line : GuiLayoutCaption(widget->font(), rect, flags, text)) {
        ink.scale = std::min(ink.scale, double(line.scale));
        if (line.rect.top() + metrics.height() > rect.bottom() + 1) ink.cut = true;
        AddRuns(QFontMetricsF(widget->font()), line, origin, &ink);
    }
    return ink;
}

std::vector<int> GuiTestControlsIn(int window, int container, int page) {
    std::vector<int> found;
    GuiWindowRec *rec = GuiFindWindow(window);
    if (!rec) return found;
    QWidget *parent = rec->Widget;
    if (container >= 0) {
        GuiControlRec *c = GuiFindControl(window, container);
        if (!c) return found;
        parent = c->Kind == GUI_CONTROL_TAB && page >= 0 && page < int(c->Pages.size()) ? c->Pages[page].data()
                 : c->Inner                                                             ? c->Inner.data()
                                                                                        : c->Widget.data();
    }
    for (auto &[number, c] : rec->Controls)
        if (c.Widget && c.Widget->parentWidget() == parent) found.push_back(number);
    return found;
}

namespace {

// The run of the base's letters that the index follows: the last one starting left of it.
const GuiTextRun *RunBefore(const GuiTextInk &base, int x) {
    const GuiTextRun *found = nullptr;
    for (const GuiTextRun &run : base.runs)
        if (run.x <= x) found = &run;
    return found;
}

}  // namespace

void GuiPlaceBehind(int window, int base, int index, int gap, bool at_least) {
    if (!GuiControlExists(window, base) || !GuiControlExists(window, index)) return;
    const GuiTextInk baseInk = GuiCaptionInk(window, base), indexInk = GuiCaptionInk(window, index);
    int x = GuiControlX(window, index), y = GuiControlY(window, index);
    int w = GuiControlWidth(window, index), h = GuiControlHeight(window, index);
    // What shows first of the index: an option's circle, its letters, or a picture as a whole.
    const GuiTextRun whole{x, y, w, h};
    const GuiTextRun *first = indexInk.indicator.w > 0 ? &indexInk.indicator
                              : !indexInk.runs.empty() ? &indexInk.runs[0]
                                                       : &whole;
    const GuiTextRun *run = RunBefore(baseInk, x);
    if (!run) return;
    // The index's own letters must show whole and uncondensed: its control grows to hold them.
    if (!indexInk.runs.empty() && indexInk.indicator.w == 0) {
        const GuiTextRun &last = indexInk.runs.back();
        w = std::max(w, int(std::ceil((last.x + last.w - x) / indexInk.scale)));
        h = std::max(h, last.y + last.h - y);
    }
    const int shift = run->x + run->w + gap - first->x;
    if (at_least && shift < 0) return;
    GuiSetControlRect(window, index, x + shift, y, w, h);
}

void GuiEndCaptionBefore(int window, int caption, int field, int gap) {
    if (!GuiControlExists(window, caption) || !GuiControlExists(window, field)) return;
    const int x = GuiControlX(window, caption), room = GuiControlX(window, field) - gap - x;
    if (room <= 0 || GuiControlWidth(window, caption) <= room) return;
    GuiSetControlRect(window, caption, x, GuiControlY(window, caption), room, GuiControlHeight(window, caption));
}
