// Numbered fonts: the program's faces mapped to installed free fonts, sizes in screen points or
// device pixels, and the Symbol face shown as Greek letters.
#include "gui/gui_internal.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

// The program names faces that are not free; metric-compatible or close free faces stand in.
QString InstalledFace(const std::string &face) {
    if (face == "Arial" || face == "arial") return "Liberation Sans";
    if (face == "Tahoma" || face == "tahoma") return "DejaVu Sans";
    if (face == "Symbol" || face == "symbol") return "DejaVu Sans";
    return Q(face);
}

bool CondensedCutInstalled() {
    static const bool installed = QFontDatabase::styles("DejaVu Sans").contains("Condensed");
    return installed;
}

// Tahoma is the narrow sibling of the face DejaVu Sans follows: its semi-condensed cut matches
// Tahoma's widths, so the captions laid out for Tahoma fit their controls.
QFont FaceFont(const std::string &face) {
    QFont font(InstalledFace(face));
    // Set for every face: an unset width would be taken over from the application's (Tahoma) font.
    // Without the installed condensed cut the toolkit would imitate it, one way on controls and
    // another on pictures, so the face is then taken at its own width everywhere.
    const bool tahoma = face == "Tahoma" || face == "tahoma";
    font.setStretch(tahoma && CondensedCutInstalled() ? QFont::SemiCondensed : QFont::Unstretched);
    return font;
}

bool IsSymbolFace(const std::string &face) { return face == "Symbol" || face == "symbol"; }

bool MakeFont(int font, const std::string &face, int pixels, int flags) {
    if (pixels <= 0) return false;
    GuiFontRec rec;
    rec.Font = FaceFont(face);
    rec.Font.setPixelSize(pixels);
    rec.Font.setBold(flags & GUI_FONT_BOLD);
    rec.Font.setUnderline(flags & GUI_FONT_UNDERLINE);
    rec.Font.setItalic(flags & GUI_FONT_ITALIC);
    rec.Font.setStyleStrategy((flags & GUI_FONT_HIGH_QUALITY) ? QFont::PreferAntialias : QFont::PreferDefault);
    rec.Symbol = IsSymbolFace(face);
    g_gui_fonts[font] = rec;
    return true;
}

// Greek letters of the symbol code page for the Latin letters a..z and A..Z.
const char16_t kSymbolLower[26] = {0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9,
                                   0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1,
                                   0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};
const char16_t kSymbolUpper[26] = {0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399,
                                   0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1,
                                   0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};

QString SymbolMapped(const QString &text) {
    QString out = text;
    for (QChar &ch : out) {
        char16_t u = ch.unicode();
        if (u >= 'a' && u <= 'z') ch = QChar(kSymbolLower[u - 'a']);
        else if (u >= 'A' && u <= 'Z') ch = QChar(kSymbolUpper[u - 'A']);
    }
    return out;
}

}  // namespace

int GuiScreenDpiY() {
    QScreen *screen = QGuiApplication::primaryScreen();
    int dpi = screen ? int(std::lround(screen->logicalDotsPerInchY())) : 96;
    return dpi > 0 ? dpi : 96;
}

QFont GuiDefaultFont() {
    // The dialog font of the platform the program was drawn for: Tahoma, 8 points.
    QFont font = FaceFont("Tahoma");
    font.setPixelSize(int(std::lround(8.0 * GuiScreenDpiY() / 72.0)));
    return font;
}

bool GuiLoadFont(int font, const std::string &face, double points, int flags) {
    if (!(points > 0.0) || points > 1000.0) return false;
    return MakeFont(font, face, int(std::lround(points * GuiScreenDpiY() / 72.0)), flags);
}

bool GuiLoadFontPixels(int font, const std::string &face, int pixels, int flags) {
    if (pixels > 20000) return false;
    return MakeFont(font, face, pixels, flags);
}

bool GuiFontExists(int font) { return g_gui_fonts.count(font) != 0; }

void GuiFreeFont(int font) { g_gui_fonts.erase(font); }

const GuiFontRec *GuiFindFont(int font) {
    auto found = g_gui_fonts.find(font);
    return found == g_gui_fonts.end() ? nullptr : &found->second;
}

QString GuiShownText(const std::string &text, int font) {
    const GuiFontRec *f = GuiFindFont(font);
    return f && f->Symbol ? SymbolMapped(Q(text)) : Q(text);
}

std::string GuiSymbolText(const std::string &text) { return S(SymbolMapped(Q(text))); }

std::string GuiTestControlFace(int window, int control) {
    QWidget *widget = GuiControlWidget(window, control);
    if (!widget) return std::string();
    const QRawFont raw = QRawFont::fromFont(widget->font());
    return S(raw.familyName() + " " + raw.styleName() + " " + QString::number(qRound(raw.pixelSize())));
}
