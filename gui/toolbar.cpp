// The toolbar: a strip along the top edge of a window with numbered command buttons placed from
// the left; other controls can be moved onto it and keep their own coordinates there.
#include "gui/gui_internal.h"

#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QToolButton>

namespace {

const int kToolBarHeight = 30;
// Centred in the strip, a button has (30 - 24) / 2 = 3 pixels above and below it.
const int kButtonSize = 24;
const int kSeparatorWidth = 6;

// A number that belongs to another kind of control counts as no toolbar, which turns the functions
// built on this lookup into no-ops.
GuiControlRec *ToolBarOf(int window, int control) {
    GuiControlRec *c = GuiFindControl(window, control);
    return c && c->Kind == GUI_CONTROL_TOOLBAR ? c : nullptr;
}

// Entries whose button is gone are passed over. If a command number occurs twice, the first button
// added is the one found.
QToolButton *ButtonOf(int window, int toolbar, int command) {
    GuiControlRec *c = ToolBarOf(window, toolbar);
    if (!c) return nullptr;
    for (auto &b : c->ToolButtons)
        if (b.Command == command && b.Button) return b.Button;
    return nullptr;
}

// Small drawn pictures for the standard buttons, so that they look alike on every desktop.
QPixmap StandardPicture(GuiStandardImage which) {
    QPixmap pixmap(16, 16);
    // A new pixmap's contents are undefined, so it is cleared before drawing; what stays unpainted
    // lets the button show through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    switch (which) {
    case GUI_STD_OPEN:
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(1, 4, 13, 10);
        p.drawLine(1, 4, 5, 2);
        p.drawLine(5, 2, 8, 4);
        break;
    case GUI_STD_SAVE:
        p.setBrush(QColor(70, 90, 170));
        p.drawRect(1, 1, 13, 13);
        p.setBrush(Qt::white);
        p.drawRect(4, 2, 7, 4);
        break;
    case GUI_STD_PRINT:
        // The order counts, as later shapes cover earlier ones: the sheet going in, the body over
        // its lower edge, then the printed sheet over the body.
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 7, 5);
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(1, 6, 13, 6);
        p.setBrush(Qt::white);
        p.drawRect(4, 10, 7, 4);
        break;
    case GUI_STD_PREVIEW:
        p.setBrush(Qt::white);
        p.drawRect(1, 1, 9, 13);
        // Without a fill, the page stays visible through the lens.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(7, 7, 5, 5);
        p.drawLine(12, 12, 15, 15);
        break;
    }
    return pixmap;
}

// A disabled button's picture as the desktop shows it: grey and pale, plainly not to be used (the
// toolkit's own disabled picture barely differs from the enabled one).
QPixmap Greyed(const QPixmap &picture) {
    // The loop below reads each pixel as a 32-bit QRgb, which needs this format. Its colours are
    // not premultiplied by alpha, so they can be changed while the alpha stays.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // The weights add up to 32, so white stays 255.
            const int grey = (qRed(p) * 11 + qGreen(p) * 16 + qBlue(p) * 5) / 32;
            // Squeezes 0 to 255 into 150 to 240. The folder's yellow (240, 200, 80) has grey 195
            // and becomes 150 + 68 = 218.
            const int pale = 150 + grey * 90 / 255;
            line[x] = qRgba(pale, pale, pale, qAlpha(p));
        }
    }
    return QPixmap::fromImage(image);
}

void AddButton(int window, int toolbar, int command, const QPixmap &picture, const std::string &tooltip) {
    GuiControlRec *c = ToolBarOf(window, toolbar);
    if (!c) return;
    // The bar is the button's parent and destroys it along with itself.
    auto *button = new QToolButton(c->Widget);
    button->setGeometry(c->ToolNextX, (kToolBarHeight - kButtonSize) / 2, kButtonSize, kButtonSize);
    button->setAutoRaise(true);
    // A click must not take the focus from the field the user is in.
    button->setFocusPolicy(Qt::NoFocus);
    if (!picture.isNull()) {
        QIcon icon(picture);
        icon.addPixmap(Greyed(picture), QIcon::Disabled);
        button->setIcon(icon);
        button->setIconSize(QSize(16, 16));
    }
    button->setToolTip(Q(tooltip));
    // A child added to a parent already on screen stays hidden until it is shown explicitly.
    button->show();
    // ToolNextX is the running left edge for the next item: two buttons and a separator move it by
    // 24 + 24 + 6 = 54.
    c->ToolNextX += kButtonSize;
    c->ToolButtons.push_back({command, button});
    // The handler keeps numbers rather than the record, which may be gone by the time of a click.
    // With the button as context, the connection ends when the button does.
    QObject::connect(button, &QToolButton::clicked, button, [window, toolbar, command, button]() {
        // Only the button currently found under these numbers reports; one whose toolbar was
        // removed or replaced stays silent.
        if (ButtonOf(window, toolbar, command) != button) return;
        GuiEvent event;
        event.Kind = GUI_EVENT_COMMAND;
        event.Window = window;
        // The event carries the command number in the control field, not the toolbar's number.
        event.Control = command;
        GuiQueue(event);
    });
}

}  // namespace

int GuiToolBarHeight() { return kToolBarHeight; }

bool GuiCreateToolBar(int window, int control) {
    GuiWindowRec *rec = GuiFindWindow(window);
    if (!rec) return false;
    // Frees the number first, so creating a toolbar again under it starts with an empty strip.
    GuiRemoveControl(window, control);
    auto *bar = new QFrame(rec->Widget);
    bar->setFrameStyle(QFrame::NoFrame);
    // Without a background of its own the strip would let controls beneath it show through.
    bar->setAutoFillBackground(true);
    // The width fits the window as it is now; GuiWindowWidget::resizeEvent keeps it in step later.
    bar->setGeometry(0, 0, rec->Widget->width(), kToolBarHeight);
    GuiRegisterControl(window, rec, control, bar, GUI_CONTROL_TOOLBAR, "");
    bar->raise();
    return true;
}

void GuiAddToolBarButton(int window, int toolbar, int command, int image, const std::string &tooltip) {
    AddButton(window, toolbar, command, GuiImagePixmap(image), tooltip);
}

void GuiAddToolBarStandardButton(int window, int toolbar, int command, GuiStandardImage picture,
                                 const std::string &tooltip) {
    AddButton(window, toolbar, command, StandardPicture(picture), tooltip);
}

void GuiAddToolBarSeparator(int window, int toolbar) {
    GuiControlRec *c = ToolBarOf(window, toolbar);
    if (!c) return;
    auto *line = new QFrame(c->Widget);
    line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    // The 2-pixel line sits in the middle of its 6-pixel gap, from x + 2 to x + 4, with 4 pixels
    // free above and below.
    line->setGeometry(c->ToolNextX + kSeparatorWidth / 2 - 1, 4, 2, kToolBarHeight - 8);
    line->show();
    c->ToolNextX += kSeparatorWidth;
}

void GuiSetToolBarTooltip(int window, int toolbar, int command, const std::string &tooltip) {
    if (QToolButton *button = ButtonOf(window, toolbar, command)) button->setToolTip(Q(tooltip));
}

// An empty result means either no such button or a button without a tooltip.
std::string GuiGetToolBarTooltip(int window, int toolbar, int command) {
    QToolButton *button = ButtonOf(window, toolbar, command);
    return button ? S(button->toolTip()) : std::string();
}

void GuiEnableToolBarButton(int window, int toolbar, int command, bool enabled) {
    if (QToolButton *button = ButtonOf(window, toolbar, command)) button->setEnabled(enabled);
}

bool GuiToolBarButtonEnabled(int window, int toolbar, int command) {
    QToolButton *button = ButtonOf(window, toolbar, command);
    GuiWindowRec *rec = GuiFindWindow(window);
    // Asks whether the button would be usable if the window were enabled. A window disabled for
    // the moment does not change the answer, but a disabled toolbar does.
    return button && rec && button->isEnabledTo(rec->Widget);
}

void GuiSimulateToolBarClick(int window, int toolbar, int command) {
    // click() does nothing on a disabled button; otherwise it takes the same route as a real click
    // and queues the command event.
    if (QToolButton *button = ButtonOf(window, toolbar, command)) button->click();
}
