// Build tool: checks the readable text-table sources (UTF-8, one TAB-separated line per table line)
// and writes their built-in form: Windows-1252, CR LF lines, number, German, French, Italian.
// Usage: text_table_tool <labels|messages> <line count> <trailing tabs> <output> [--captions <label
// source>] <source>...
// The sources are read one after the other as one table; any fault fails the build, including the
// translation faults a reviewer found before: German product terms left in French or Italian, one
// German text translated in two ways, joined pieces whose edge spaces differ between languages,
// numbers that differ between languages, a blank before ":", ";", "!" or "?" in French or Italian
// where the German has none, and (with the label source given) a quoted caption that no window
// shows any more.
#include "program/conventions.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string &where, const std::string &what) {
    std::fprintf(stderr, "text_table_tool: %s: %s\n", where.c_str(), what.c_str());
    std::exit(1);
}

std::vector<std::string> SplitAt(const std::string &s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// The program converts with these same routines, so a text that survives the round trip is shown
// exactly as written; anything else would silently become '?'.
std::string ToCp1252Checked(const std::string &utf8, const std::string &where) {
    std::string cp = Utf8ToCp1252(utf8);
    if (Cp1252ToUtf8(cp) != utf8) Fail(where, "text has a character outside Windows-1252 or is not UTF-8: " + utf8);
    return cp;
}


struct TableLine {
    long number;
    std::string where;
    std::string text[3]; // German, French, Italian (UTF-8)
};

// Lines whose translation legitimately differs from the rules below, by table and line number.
struct Exceptions {
    std::set<long> ownTranslation; // same German as an earlier line, translated otherwise on purpose
    std::set<long> ownNumbers;     // numbers differ on purpose (localised values, sentences split otherwise)
};

Exceptions ExceptionsOf(const std::string &table) {
    if (table == "labels")
        // Short and long cantilever heads of controls of different widths; "keine" takes the gender
        // of its noun in Italian.
        return {{39, 45, 98}, {}};
    // 23: the same German line break falls elsewhere in French and Italian (65 % / 85 %); 112, 116:
    // the French and Italian EN texts name the characteristic combination where DIN says "selten";
    // 819: the Italian head of the EN vibration table has 1.7 cm, room for "Campata" alone; 997: the
    // first head of the layer table has 1 cm, where the French "Couche" of 1107 does not fit ("N°").
    // Numbers: help sentences split at another word (21-26, 64, 65, 78, 87, 88) and the French
    // EN 1991-1-1 load categories, which use the French annex values (880-892).
    Exceptions e{{23, 112, 116, 819, 1107}, {20, 21, 23, 24, 25, 26, 64, 65, 78, 87, 88}};
    for (long n = 880; n <= 892; ++n) e.ownNumbers.insert(n);
    return e;
}

bool IsWordByte(unsigned char c) { return std::isalnum(c) || c >= 0x80; }

// Whole-word search, so that "Akustik" is not found in "Akustikprofile" of a quoted name either way.
bool HasWord(const std::string &text, const std::string &word) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool startOk = at == 0 || !IsWordByte(static_cast<unsigned char>(text[at - 1]));
        const std::size_t end = at + word.size();
        const bool endOk = end == text.size() || !IsWordByte(static_cast<unsigned char>(text[end]));
        if (startOk && endOk) return true;
    }
    return false;
}

// German terms of the product that have a French and an Italian name of their own.
const char *const GermanTerms[] = {
    "Akustik", "reflektierend", "geschlossen", "Zusatzlage", "Zusatzlagen", "Untersicht", "Nutzungsklasse",
    "Kaltbemessung", "Lasteinwirkungsdauer", "KLED", "LFK", "Fichte", "Weißtanne", "Schüttung", "Dämmung",
    "Brettlage", "Querlage", "Kragarm", "Feld", "Hinweis", "HINWEIS", "Bitte", "und", "oder", "nicht", "mit",
};

std::string Numbers(const std::string &text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
        std::size_t j = i;
        while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) ||
                                   ((text[j] == ',' || text[j] == '.') && j + 1 < text.size() &&
                                    std::isdigit(static_cast<unsigned char>(text[j + 1])))))
            ++j;
        out += text.substr(i, j - i) + ' ';
        i = j;
    }
    return out;
}

std::string SortedWords(const std::string &spaced) {
    std::vector<std::string> words = SplitAt(spaced, ' ');
    std::sort(words.begin(), words.end());
    std::string out;
    for (const std::string &w : words) out += w + ' ';
    return out;
}

std::size_t Leading(const std::string &s) { return s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '); }
std::size_t Trailing(const std::string &s) {
    std::size_t last = s.find_last_not_of(' ');
    return last == std::string::npos ? s.size() : s.size() - 1 - last;
}

// The texts between single quotes: a quote opens at the start or after a blank or "(" and closes
// before the end, a blank or a punctuation mark, so the apostrophe of "d'exploit" is no quote.
std::vector<std::string> Quotes(const std::string &text) {
    std::vector<std::string> quotes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\'' || (i > 0 && text[i - 1] != ' ' && text[i - 1] != '(')) continue;
        for (std::size_t j = i + 1; j < text.size(); ++j) {
            if (text[j] != '\'') continue;
            const bool closes = j + 1 == text.size() || std::strchr(" .,:;!?)", text[j + 1]) != nullptr;
            if (!closes) continue;
            if (j > i + 1) quotes.push_back(text.substr(i + 1, j - i - 1));
            i = j;
            break;
        }
    }
    return quotes;
}

// A caption as a quote names it: without its blanks, its index digits and a closing ":" ("s   berechnen:"
// is quoted as 's1 berechnen').
std::string CaptionKey(const std::string &text) {
    std::string key;
    for (char c : text)
        if (c != ' ' && !std::isdigit(static_cast<unsigned char>(c))) key += c;
    if (!key.empty() && key.back() == ':') key.pop_back();
    return key;
}

// Quoted names that are not captions of the label table: a load case, the editor's button, a key.
const char *const QuotedNames[] = {"Schnee auf allen Feldern", "neige sur toutes les travées", "neve su tutte le campate",
                                   "Q", "Anwenden", "ESC"};

void CheckQuotedCaptions(const std::vector<TableLine> &lines, const std::vector<TableLine> &captions) {
    static const char *const language[3] = {"German", "French", "Italian"};
    std::set<std::string> known[3];
    for (const TableLine &c : captions)
        for (int l = 0; l < 3; ++l) known[l].insert(CaptionKey(c.text[l]));
    for (const char *name : QuotedNames)
        for (std::set<std::string> &k : known) k.insert(CaptionKey(name));
    for (const TableLine &line : lines)
        for (int l = 0; l < 3; ++l)
            for (const std::string &q : Quotes(line.text[l]))
                if (!known[l].count(CaptionKey(q)))
                    Fail(line.where, std::string("the ") + language[l] + " text quotes '" + q +
                                         "', which is no caption of the label table: " + line.text[l]);
}

void CheckTranslations(const std::string &table, const std::vector<TableLine> &lines) {
    static const char *const language[3] = {"German", "French", "Italian"};
    const Exceptions exceptions = ExceptionsOf(table);
    std::map<std::string, const TableLine *> firstOfGerman;
    for (const TableLine &line : lines) {
        const std::string &de = line.text[0];
        if (de.empty()) continue; // lines of one language only (the French garage categories)
        for (int l = 1; l < 3; ++l) {
            const std::string &t = line.text[l];
            for (const char *term : GermanTerms)
                if (HasWord(t, term) && !HasWord(de, std::string("'") + term + "'"))
                    Fail(line.where, std::string("German '") + term + "' left in the " + language[l] + " text: " + t);
            if (Leading(t) != Leading(de) || Trailing(t) != Trailing(de))
                Fail(line.where, std::string("the ") + language[l] + " text has other leading or trailing spaces than the German, "
                                 "so joined pieces would stick together or drift apart: '" + t + "'");
            for (const char *mark : {" :", " ;", " !", " ?"})
                if (t.find(mark) != std::string::npos && de.find(mark) == std::string::npos)
                    Fail(line.where, std::string("the ") + language[l] + " text has a blank before '" + (mark + 1) +
                                         "', which the tables put directly after the word: " + t);
            if (!exceptions.ownNumbers.count(line.number) && SortedWords(Numbers(t)) != SortedWords(Numbers(de)))
                Fail(line.where, std::string("the ") + language[l] + " text has other numbers than the German: " + t);
        }
        auto [it, fresh] = firstOfGerman.emplace(de, &line);
        if (!fresh && !exceptions.ownTranslation.count(line.number) &&
            (it->second->text[1] != line.text[1] || it->second->text[2] != line.text[2]))
            Fail(line.where, "the German text of line " + std::to_string(it->second->number) +
                                 " is translated otherwise there: " + de);
    }
}

// The lines of the label table (number, German, French, Italian), for the quoted captions.
std::vector<TableLine> ReadCaptions(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(path, "cannot read the file");
    std::vector<TableLine> captions;
    std::string row;
    while (std::getline(in, row)) {
        std::vector<std::string> fields = SplitAt(row, '\t');
        if (fields.size() != 4) Fail(path, "expected 4 TAB-separated fields: " + row);
        captions.push_back({std::strtol(fields[0].c_str(), nullptr, 10), path, {fields[1], fields[2], fields[3]}});
    }
    return captions;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: text_table_tool <labels|messages> <line count> <trailing tabs> <output> [--captions <label source>] <source>...\n");
        return 2;
    }
    const std::string table = argv[1];
    const long lineCount = std::strtol(argv[2], nullptr, 10);
    const long trailingTabs = std::strtol(argv[3], nullptr, 10);
    const char *output = argv[4];
    int first = 5;
    std::string captionSource;
    if (argc > 6 && std::string(argv[5]) == "--captions") {
        captionSource = argv[6];
        first = 7;
    }
    std::string out;
    std::vector<TableLine> lines;
    long number = 0;
    for (int a = first; a < argc; ++a) {
        std::ifstream in(argv[a], std::ios::binary);
        if (!in) Fail(argv[a], "cannot read the file");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.find('\r') != std::string::npos) Fail(argv[a], "CR found; the sources use LF line ends");
        if (!text.empty() && text.back() != '\n') Fail(argv[a], "the last line has no line end");
        if (!text.empty()) text.pop_back();
        if (text.empty()) continue;
        std::vector<std::string> rows = SplitAt(text, '\n');
        for (std::size_t i = 0; i < rows.size(); ++i) {
            std::string where = std::string(argv[a]) + ":" + std::to_string(i + 1);
            std::vector<std::string> fields = SplitAt(rows[i], '\t');
            if (fields.size() != 4)
                Fail(where, "expected 4 TAB-separated fields (number, German, French, Italian), found " +
                                std::to_string(fields.size()));
            ++number;
            if (fields[0] != std::to_string(number))
                Fail(where, "line number '" + fields[0] + "' where " + std::to_string(number) + " belongs");
            out += fields[0];
            for (int f = 1; f < 4; ++f) out += '\t' + ToCp1252Checked(fields[f], where);
            out.append(static_cast<std::size_t>(trailingTabs), '\t');
            out += "\r\n";
            lines.push_back({number, where, {fields[1], fields[2], fields[3]}});
        }
    }
    CheckTranslations(table, lines);
    if (!captionSource.empty()) CheckQuotedCaptions(lines, ReadCaptions(captionSource));
    if (number != lineCount)
        Fail(argv[first], "the table has " + std::to_string(number) + " lines, it must have " + std::to_string(lineCount));
    std::FILE *f = std::fopen(output, "wb");
    if (!f) Fail(output, "cannot write the file");
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok) Fail(output, "cannot write the file");
    return 0;
}
