// Reader of the picture description file: picture headers, named colours and drawing lines.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "data/pictures/picture_tool.h"

namespace {

// Parses a picture description line by line into pictures, their settings and their drawing
// operations. SplitLine cuts a line into tokens, and the first token decides whether it defines a
// colour, opens a picture, closes it or draws in it. Colour names are collected on the way, so a
// name has to be defined above the line that uses it. Reading stops at the first error, which is
// reported with path and line; pictures added before it stay in the caller's list. Operation names
// and argument counts are not checked here but when the operation is drawn.
struct Token {
    std::string text;
    bool quoted;
};

// Returns false in every case, so a caller can report and leave in one statement.
bool Fail(const std::string &path, int line, const std::string &why) {
    std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, why.c_str());
    return false;
}

// Splits a line into words and double-quoted strings (a quote inside a string is written \").
bool SplitLine(const std::string &line, std::vector<Token> &tokens) {
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '"') {
            std::string s;
            ++i;
            while (i < line.size() && line[i] != '"') {
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                s += line[i++];
            }
            if (i >= line.size()) return false;
            ++i;
            // An empty string still yields a token, marked as quoted. Unquoted tokens have at
            // least one character, which later reads of text[0] rely on.
            tokens.push_back({s, true});
        } else {
            std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            // A quote in the middle of a word does not open a string; it stays part of the word.
            tokens.push_back({line.substr(start, i - start), false});
        }
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa".
bool ParseHexColour(const std::string &s, PictureColour &colour) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    // Alpha starts at 255, so the six-digit form is opaque.
    int v[4] = {0, 0, 0, 255};
    // k steps through digit pairs behind the '#': "#ff8000" runs with k = 0, 2, 4 and gives 255,
    // 128, 0, and nine characters add k = 6 for alpha.
    for (std::size_t k = 0; k + 1 < s.size(); k += 2) {
        int hi = HexDigit(s[k + 1]), lo = HexDigit(s[k + 2]);
        if (hi < 0 || lo < 0) return false;
        v[k / 2] = hi * 16 + lo;
    }
    colour = {float(v[0]), float(v[1]), float(v[2]), float(v[3])};
    return true;
}

bool ParseNumber(const std::string &s, float &value) {
    if (s.empty()) return false;
    char *end = nullptr;
    value = std::strtof(s.c_str(), &end);
    // The whole word has to be consumed, so "12px" is no number. value may have been written even
    // when the result is false.
    return end == s.c_str() + s.size();
}

bool ParseInt(const std::string &s, int &value) {
    float f;
    // Accepts a whole number in any float notation, so "16.0" passes and "16.5" does not.
    if (!ParseNumber(s, f) || f != float(int(f))) return false;
    value = int(f);
    return true;
}

bool ReadHeader(const std::vector<Token> &t, PictureDescription &p) {
    // picture NUMBER ICO BITS WIDTH HEIGHT "title"  |  picture NUMBER JPEG WIDTH HEIGHT "title"
    std::size_t k = 1;
    // Five tokens are the shortest valid header, the JPEG form without a title; the ICO form has
    // one more, which the later checks on k cover.
    if (t.size() < 5 || !ParseInt(t[k++].text, p.Number)) return false;
    p.Format = t[k++].text;
    p.BitDepth = 0;
    if (p.Format == "ICO") {
        if (k >= t.size() || !ParseInt(t[k++].text, p.BitDepth)) return false;
        if (p.BitDepth != 4 && p.BitDepth != 8 && p.BitDepth != 24 && p.BitDepth != 32) return false;
    } else if (p.Format != "JPEG") {
        return false;
    }
    if (k + 2 > t.size() || !ParseInt(t[k].text, p.Width) || !ParseInt(t[k + 1].text, p.Height)) return false;
    k += 2;
    if (p.Width < 1 || p.Height < 1 || p.Width > 4096 || p.Height > 4096) return false;
    // The icon directory stores each side in one byte, with 0 standing for 256.
    if (p.Format == "ICO" && (p.Width > 256 || p.Height > 256)) return false;
    // The title is optional and counts only when quoted; otherwise it is left empty.
    p.Title = k < t.size() && t[k].quoted ? t[k].text : "";
    return true;
}

} // namespace

bool ReadPictureDescriptions(const std::string &path, std::vector<PictureDescription> &pictures) {
    std::ifstream in(path);
    if (!in) return Fail(path, 0, "cannot read the description");
    std::map<std::string, PictureColour> named;
    // Points into the vector, which may move its elements when it grows. That is harmless because
    // a picture is added only while open is null, and open is set again straight after.
    PictureDescription *open = nullptr;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::vector<Token> t;
        if (!SplitLine(line, t)) return Fail(path, lineNo, "unterminated string");
        // Only a '#' at the start of a line makes a comment; further on it begins a colour.
        if (t.empty() || (!t[0].quoted && t[0].text[0] == '#')) continue;
        const std::string &head = t[0].text;
        if (head == "colour") {
            PictureColour c;
            if (t.size() != 3 || !ParseHexColour(t[2].text, c)) return Fail(path, lineNo, "colour NAME #rrggbb[aa]");
            // Defining a name again changes later lines only, as operations hold copies of the
            // colour values.
            named[t[1].text] = c;
        } else if (head == "picture") {
            if (open) return Fail(path, lineNo, "picture inside a picture (missing end)");
            PictureDescription p{};
            if (!ReadHeader(t, p)) return Fail(path, lineNo, "picture NUMBER ICO BITS W H \"title\" | NUMBER JPEG W H");
            // Also compares with pictures that were in the list before this call.
            for (const PictureDescription &q : pictures)
                if (q.Number == p.Number) return Fail(path, lineNo, "picture number given twice");
            // Default that holds unless the picture has a matte line.
            p.Matte = {240, 240, 240, 255};
            p.Line = lineNo;
            pictures.push_back(p);
            open = &pictures.back();
        } else if (head == "end") {
            if (!open) return Fail(path, lineNo, "end without picture");
            open = nullptr;
        } else {
            if (!open) return Fail(path, lineNo, "drawing outside a picture");
            DrawingOperation op{};
            op.Name = head;
            op.Line = lineNo;
            for (std::size_t k = 1; k < t.size(); ++k) {
                PictureColour c;
                float v;
                // Tokens are sorted by kind and keep their order only within it, so "rect 1 2 red
                // 3 4" equals "rect 1 2 3 4 red". Names are tried before numbers, so a colour
                // called 12 would hide the number 12. Of several quoted strings the last one
                // stays.
                auto found = named.find(t[k].text);
                if (t[k].quoted) op.Text = t[k].text;
                else if (found != named.end()) op.Colours.push_back(found->second);
                else if (ParseHexColour(t[k].text, c)) op.Colours.push_back(c);
                else if (ParseNumber(t[k].text, v)) op.Numbers.push_back(v);
                else if (t[k].text[0] == '#') return Fail(path, lineNo, "bad colour " + t[k].text);
                else op.Words.push_back(t[k].text);
            }
            // A setting of the picture and not a drawing step, so it may stand anywhere before
            // end, and the last one counts.
            if (op.Name == "matte") {
                if (op.Colours.size() != 1) return Fail(path, lineNo, "matte COLOUR");
                open->Matte = op.Colours[0];
            } else {
                open->Operations.push_back(op);
            }
        }
    }
    if (open) return Fail(path, lineNo, "missing end");
    return true;
}
