// The Tab key on a tab page: the focus moves through the page's fields in reading order (rows
// from top to bottom, left to right in a row) and wraps around on the page, instead of following
// the order of creation out of the page to the toolbar.
#include "gui/gui_internal.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// The tab page holding the widget, nullptr when it lies on none.
QWidget *PageOf(QWidget *widget) {
    for (QWidget *w = widget; w; w = w->parentWidget())
        for (auto &[number, rec] : g_gui_windows)
            for (auto &[control, c] : rec.Controls)
                if (c.Kind == GUI_CONTROL_TAB)
                    for (const QPointer<QWidget> &page : c.Pages)
                        if (page && page.data() == w) return w;
    return nullptr;
}

bool TakesTab(const QWidget *w) {
    return w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// Controls whose middles lie within this many pixels of a row's first one stand in that row.
constexpr int kRowTolerance = 12;

std::vector<QWidget *> ReadingOrder(QWidget *page) {
    std::vector<QWidget *> fields;
    for (QWidget *w : page->findChildren<QWidget *>())
        if (TakesTab(w)) fields.push_back(w);
    auto middle = [page](const QWidget *w) { return w->mapTo(page, QPoint(0, w->height() / 2)).y(); };
    std::stable_sort(fields.begin(), fields.end(), [&](QWidget *a, QWidget *b) { return middle(a) < middle(b); });
    // Rows: then each row left to right.
    for (std::size_t start = 0; start < fields.size();) {
        std::size_t end = start + 1;
        while (end < fields.size() && middle(fields[end]) - middle(fields[start]) <= kRowTolerance) ++end;
        std::stable_sort(fields.begin() + long(start), fields.begin() + long(end), [page](QWidget *a, QWidget *b) {
            return a->mapTo(page, QPoint(0, 0)).x() < b->mapTo(page, QPoint(0, 0)).x();
        });
        start = end;
    }
    return fields;
}

}  // namespace

bool GuiTabWithinPage(QWidget *focused, bool forward) {
    QWidget *page = PageOf(focused);
    if (!page) return false;
    const std::vector<QWidget *> fields = ReadingOrder(page);
    if (fields.empty()) return false;
    auto at = std::find(fields.begin(), fields.end(), focused);
    if (at == fields.end()) return false;
    const long n = long(fields.size()), i = long(at - fields.begin());
    QWidget *next = fields[std::size_t(((forward ? i + 1 : i - 1) % n + n) % n)];
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
