// Drawing on one target at a time, a numbered image or the current printer page: fills, exact
// one-pixel lines, boxes, pixels, text in numbered fonts with its extents, and pictures.
#include "gui/gui_internal.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Keeps one shared drawing target that every draw and text call goes through: an image painted by
// a painter made here, a printer page painted by the print job's painter, or a recorder that has a
// size but no painter. Starting a target first ends the previous one, even if the new start then
// fails. Line, box, text and picture calls check for an active target, note themselves in the
// drawn list while recording is on, and then paint only if there is a painter. Measuring text also
// works with no target, using the font chosen last.
struct Target {
    int image = -1;  // the image drawn on, -1 for the printer or the recorder
    bool active = false;
    bool recorder = false;  // paints nothing; painter is null
    int recorder_w = 0, recorder_h = 0;
    QPainter *painter = nullptr;  // ours for an image, the print job's for the printer
    // Set only for an image, where `painter` points to the same object; it stays empty for the
    // printer, so ending the target leaves the print job's painter open.
    std::unique_ptr<QPainter> own;
    int pen_width = 1;
    bool dashed = false;
    int font = -1;
    bool text_transparent = true;
    uint32_t text_background = GuiRgb(255, 255, 255);
};

Target g_target;
// Independent of the recorder target: painting on an image is also noted while this is on, and a
// recorder target notes nothing while it is off.
bool g_recording = false;
std::vector<GuiDrawn> g_drawn;

void Record(GuiDrawnKind kind, int x, int y, int w, int h) {
    if (!g_recording) return;
    GuiDrawn d;
    d.Kind = kind;
    d.X = x, d.Y = y, d.W = w, d.H = h;
    g_drawn.push_back(d);
}

// Whether drawing calls may paint: a target is active and it is not the recorder.
bool Painting() { return g_target.active && g_target.painter; }

QColor ToColor(uint32_t c) { return QColor(GuiRed(c), GuiGreen(c), GuiBlue(c)); }

// Falls back to the default font when no font was chosen yet (-1) or the chosen number is no
// longer found.
QFont CurrentFont() {
    const GuiFontRec *f = GuiFindFont(g_target.font);
    return f ? f->Font : GuiDefaultFont();
}

// Sets single pixels along the line from (x1, y1) to (x2, y2) (Bresenham), the last one only
// when `last` is set, so that lines meet their pixels exactly as the drawings expect.
void PixelLine(int x1, int y1, int x2, int y2, uint32_t colour, bool last) {
    QPainter *p = g_target.painter;
    p->setPen(Qt::NoPen);
    const QColor color = ToColor(colour);
    if (x1 == x2 || y1 == y2) {  // straight runs in one rectangle
        int dx = x2 > x1 ? 1 : (x2 < x1 ? -1 : 0), dy = y2 > y1 ? 1 : (y2 < y1 ? -1 : 0);
        // Pulls the end back one step along the run: (0,0) to (5,0) without its last pixel fills x
        // 0 to 4, a rectangle 5 wide.
        if (!last) x2 -= dx, y2 -= dy;
        if (!last && x1 - dx == x2 && y1 - dy == y2) return;  // a line of length 1 without its end
        p->fillRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1, color);
        return;
    }
    // `err` weighs the two directions, with `dy` kept negative, so one loop serves all slopes.
    // From (0,0) to (4,2), dx=4, dy=-2 and err=2, which paints (0,0), (1,1), (2,1), (3,2), (4,2).
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        bool end = x1 == x2 && y1 == y2;
        if (end && !last) break;
        p->fillRect(x1, y1, 1, 1, color);
        if (end) break;
        // Both tests must use the value from before either step, so it is saved first; when both
        // pass, the move is diagonal.
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
}

void PenLine(int x1, int y1, int x2, int y2, uint32_t colour) {
    QPainter *p = g_target.painter;
    QPen pen(ToColor(colour));
    pen.setWidth(g_target.pen_width == 1 ? 0 : g_target.pen_width);  // 0: one device pixel
    pen.setStyle(g_target.dashed ? Qt::DashLine : Qt::SolidLine);
    pen.setCapStyle(Qt::RoundCap);
    p->setPen(pen);
    p->drawLine(x1, y1, x2, y2);
}

}  // namespace

void GuiEndDrawingOn(int image) {
    // Without the `image >= 0` test, a call with -1 would match the printer or recorder, which
    // both carry that number.
    if (g_target.active && g_target.image == image && image >= 0) GuiEndDrawing();
}

void GuiEndDrawingPrinter() {
    if (g_target.active && g_target.image < 0 && !g_target.recorder) GuiEndDrawing();
}

bool GuiBeginDrawingImage(int image) {
    GuiEndDrawing();
    QImage *img = GuiFindImage(image);
    if (!img) return false;
    // The painter works directly on the found image, so drawing must end before that image is
    // destroyed.
    g_target.own = std::make_unique<QPainter>();
    if (!g_target.own->begin(img)) {
        g_target.own.reset();
        return false;
    }
    g_target.painter = g_target.own.get();
    g_target.image = image;
    g_target.active = true;
    return true;
}

bool GuiBeginDrawingPrinter() {
    GuiEndDrawing();
    QPainter *p = GuiPrintJobPainter();
    if (!p || !p->isActive()) return false;
    g_target.painter = p;
    g_target.image = -1;
    g_target.active = true;
    return true;
}

bool GuiBeginDrawingRecorder(int w, int h) {
    GuiEndDrawing();
    if (w <= 0 || h <= 0) return false;
    g_target.recorder = true;
    g_target.recorder_w = w;
    g_target.recorder_h = h;
    g_target.active = true;
    return true;
}

// May be called with nothing active. Pen and text transparency return to their defaults, while the
// font and text background colour carry over to the next target. As each start comes through here,
// a pen set before the start is lost.
void GuiEndDrawing() {
    g_target.recorder = false;
    if (g_target.own) g_target.own->end();
    g_target.own.reset();
    g_target.painter = nullptr;
    g_target.active = false;
    g_target.image = -1;
    g_target.pen_width = 1;
    g_target.dashed = false;
    g_target.text_transparent = true;
}

bool GuiDrawing() { return g_target.active; }

int GuiTargetWidth() {
    if (!g_target.active) return 0;
    // The recorder is tested before the image number, since its -1 would otherwise lead to the
    // printer's size.
    if (g_target.recorder) return g_target.recorder_w;
    if (g_target.image >= 0) return GuiImageWidth(g_target.image);
    return GuiPrinterWidth();
}

int GuiTargetHeight() {
    if (!g_target.active) return 0;
    if (g_target.recorder) return g_target.recorder_h;
    if (g_target.image >= 0) return GuiImageHeight(g_target.image);
    return GuiPrinterHeight();
}

void GuiSetPen(int width, bool dashed) {
    g_target.pen_width = width < 1 ? 1 : width;
    g_target.dashed = dashed;
}

void GuiSetDrawFont(int font) {
    if (GuiFindFont(font)) g_target.font = font;
}

void GuiSetTextBackground(bool transparent, uint32_t colour) {
    g_target.text_transparent = transparent;
    g_target.text_background = colour;
}

void GuiFillTarget(uint32_t colour) {
    if (!Painting()) return;
    g_target.painter->fillRect(QRect(0, 0, GuiTargetWidth(), GuiTargetHeight()), ToColor(colour));
}

void GuiDrawPixel(int x, int y, uint32_t colour) {
    if (Painting()) g_target.painter->fillRect(x, y, 1, 1, ToColor(colour));
}

// Only an image can be read back; the printer, the recorder and no target all give 0.
uint32_t GuiGetPixel(int x, int y) {
    if (!g_target.active || g_target.image < 0) return 0;
    return GuiImagePixel(g_target.image, x, y);
}

void GuiDrawLine(int x1, int y1, int x2, int y2, uint32_t colour) {
    if (!g_target.active) return;
    // Stored as start and offset, so (2,3) to (7,3) is noted as w=5, h=0, in the same form as a
    // line given by its size.
    Record(GUI_DRAWN_LINE, x1, y1, x2 - x1, y2 - y1);
    if (!Painting()) return;
    // Exact pixels on images; on the printer a one-pixel pen line (pixels there are too small to
    // matter and a run of single pixels would bloat the print job).
    if (g_target.pen_width == 1 && !g_target.dashed && g_target.image >= 0) PixelLine(x1, y1, x2, y2, colour, true);
    else PenLine(x1, y1, x2, y2, colour);
}

void GuiDrawLineWH(int x, int y, int w, int h, uint32_t colour) {
    if (!g_target.active || (w == 0 && h == 0)) return;
    Record(GUI_DRAWN_LINE, x, y, w, h);
    if (!Painting()) return;
    if (g_target.pen_width == 1 && !g_target.dashed && g_target.image >= 0)
        PixelLine(x, y, x + w, y + h, colour, false);
    else PenLine(x, y, x + w, y + h, colour);
}

void GuiDrawBox(int x, int y, int w, int h, uint32_t colour, bool filled) {
    if (!g_target.active) return;
    // A negative size extends left or up: x=10, w=-4 becomes x=6, w=4, covering x 6 to 9.
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
    if (w == 0 || h == 0) return;
    Record(GUI_DRAWN_BOX, x, y, w, h);
    if (!Painting()) return;
    QPainter *p = g_target.painter;
    const QColor color = ToColor(colour);
    if (filled) {
        p->fillRect(x, y, w, h, color);
        return;
    }
    if (g_target.dashed) {
        QPen pen(color);
        pen.setStyle(Qt::DashLine);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        // A one-pixel outline drawn by drawRect covers one pixel more than the size given, hence
        // the minus one to stay inside the box.
        p->drawRect(x, y, w - 1, h - 1);
        return;
    }
    // The outline lies inside the box, pen width thick.
    int t = std::min(g_target.pen_width, std::min(w, h));
    // The thickness is capped by the smaller side, so a 10 by 3 box with pen 5 gets t=3 and is
    // simply filled.
    p->fillRect(x, y, w, t, color);
    p->fillRect(x, y + h - t, w, t, color);
    p->fillRect(x, y, t, h, color);
    p->fillRect(x + w - t, y, t, h, color);
}

void GuiDrawText(int x, int y, const std::string &text, uint32_t colour) {
    if (!g_target.active || text.empty()) return;
    if (g_recording) {
        Record(GUI_DRAWN_TEXT, x, y, 0, 0);
        // `back()` is the entry just added, which holds only because recording was tested first;
        // otherwise the list could be empty.
        g_drawn.back().Text = text;
        g_drawn.back().Font = g_target.font;
        g_drawn.back().Opaque = !g_target.text_transparent;
    }
    if (!Painting()) return;
    QPainter *p = g_target.painter;
    QFont font = CurrentFont();
    QString shown = GuiShownText(text, g_target.font);
    p->setFont(font);
    // Measured for the painter's own device, because a printer's resolution gives other sizes than
    // the screen's.
    QFontMetrics metrics(font, p->device());
    if (!g_target.text_transparent)
        p->fillRect(x, y, metrics.horizontalAdvance(shown), metrics.height(), ToColor(g_target.text_background));
    p->setPen(ToColor(colour));
    // `y` is the top of the text, but drawText wants the baseline, so the ascent is added.
    p->drawText(x, y + metrics.ascent(), shown);
}

int GuiTextWidth(const std::string &text) {
    QFont font = CurrentFont();
    QString shown = GuiShownText(text, g_target.font);
    if (Painting()) return QFontMetrics(font, g_target.painter->device()).horizontalAdvance(shown);
    return QFontMetrics(font).horizontalAdvance(shown);
}

// Boxes are relative to the top left corner where GuiDrawText would start. Spaces and letters
// without ink are left out, so entries need not line up with letter positions in the text.
std::vector<GuiTextRun> GuiTextLetterInk(const std::string &text) {
    const QFont font = CurrentFont();
    const QString shown = GuiShownText(text, g_target.font);
    const QFontMetrics metrics = Painting() ? QFontMetrics(font, g_target.painter->device()) : QFontMetrics(font);
    std::vector<GuiTextRun> ink;
    for (int i = 0; i < shown.size(); ++i) {
        if (shown[i].isSpace()) continue;
        const QRect box = metrics.boundingRect(shown[i]);
        if (box.isEmpty()) continue;
        const int before = metrics.horizontalAdvance(shown.left(i));
        // The box's y counts from the baseline and is negative above it: ascent 12 and y -9 give 3
        // below the top.
        ink.push_back({before + box.x(), metrics.ascent() + box.y(), box.width(), box.height()});
    }
    return ink;
}

// The height of one line in the current font, the same for every text, even an empty one.
int GuiTextHeight(const std::string &text) {
    (void)text;
    QFont font = CurrentFont();
    if (Painting()) return QFontMetrics(font, g_target.painter->device()).height();
    return QFontMetrics(font).height();
}

void GuiDrawImage(int image, int x, int y, int w, int h) {
    QImage *img = GuiFindImage(image);
    if (!g_target.active || !img) return;
    if (g_recording) {
        Record(GUI_DRAWN_IMAGE, x, y, w, h);
        g_drawn.back().Image = image;
    }
    if (!Painting()) return;
    QPainter *p = g_target.painter;
    // Scales only when both sizes are positive; otherwise, even with just one of them zero, the
    // picture is drawn at its own size. The note above keeps the sizes as passed.
    if (w > 0 && h > 0) {
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
        p->drawImage(QRect(x, y, w, h), *img);
    } else {
        p->drawImage(x, y, *img);
    }
}

void GuiTestRecordDrawing(bool on) { g_recording = on; }
// Refers to the live list, so later drawing or clearing changes what the caller sees and can
// invalidate its iterators.
const std::vector<GuiDrawn> &GuiTestDrawn() { return g_drawn; }
void GuiTestClearDrawn() { g_drawn.clear(); }

// Needs no active target, and adds a page mark between the drawn entries only while recording is
// on.
void GuiRecordPrinterPage() { Record(GUI_DRAWN_PAGE, 0, 0, 0, 0); }
