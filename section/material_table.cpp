// The built-in material table (characteristic values of the four wood grades) in its DIN and EC
// variants, kept as the program's own tab-separated text and parsed into MaterialNames/MaterialValues.
#include "program/conventions.h"
#include "section/section.h"

#include <vector>


namespace {

// The two variants differ only in f_t90k. Texts are Windows-1252 (the note's superscript two).
const std::string kDinText =
    "Anzahl Materialien\r\n"
    "4\r\n"
    "sortkl\tE_0m\tG_mean\tGr\tf_mk\tf_t0k\tf_t90k\tf_c0k\tf_c90k\tf_vk\tf_rk\r\n"
    "C24\t11000\t690\t50\t24\t14\t0.4\t21\t2.5\t2.0\t1.1\r\n"
    "C30\t12000\t750\t50\t30\t18\t0.4\t23\t2.7\t2.0\t1.1\r\n"
    "GL24h\t11600\t720\t50\t24\t16.5\t0.5\t24\t2.7\t2.5\t1.1\r\n"
    "Akustik-WT \t12000\t750\t50\t30\t18\t0.4\t23\t2.7\t2.0\t1.1\r\n"
    "\r\n";

const std::string kEcText =
    "Anzahl Materialien\r\n"
    "4\r\n"
    "sortkl\tE_0m\tG_mean\tGr\tf_mk\tf_t0k\tf_t90k\tf_c0k\tf_c90k\tf_vk\tf_rk\r\n"
    "C24\t11000\t690\t50\t24\t14\t0.5\t21\t2.5\t2.0\t1.1\r\n"
    "C30\t12000\t750\t50\t30\t18\t0.6\t23\t2.7\t2.0\t1.1\r\n"
    "GL24h\t11600\t720\t50\t24\t16.5\t0.5\t24\t2.7\t2.5\t1.1\r\n"
    "Akustik-WT \t12000\t750\t50\t30\t18\t0.6\t23\t2.7\t2.0\t1.1\r\n"
    "\r\n"
    "Die Schubfestigkeiten f_v,k werden in Anlehnung an DIN 1052 zu 2,0 N/mm\xB2 f\xFCr Vollholz bzw. "
    "2,5 N/mm\xB2 f\xFCr\r\n"
    "Brettschichtholz angenommen, da in den in EN 338 angegebenen Werten keine Schwindrisse "
    "ber\xFC" "cksichtigt sind.\r\n";

// Lines split at CR with every LF removed; the list ends before the first empty line.
std::vector<std::string> TextLines(const std::string &text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') continue;
        if (c == '\r') {
            if (line.empty()) return lines;
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> TabCells(const std::string &line) {
    std::vector<std::string> cells(1);
    for (char c : line) {
        if (c == '\t') cells.emplace_back();
        else cells.back() += c;
    }
    return cells;
}

}  // namespace

const std::string &MaterialTableText(int variant) { return variant == kMaterialDin ? kDinText : kEcText; }

void LoadMaterialTableVariant(int variant) {
    const std::vector<std::string> lines = TextLines(MaterialTableText(variant));
    if (lines.size() < 2) return;
    int32_t count = TextToInt(lines[1]);
    // Rows beyond the table's capacity or the text's end are not read.
    if (count < 0) count = 0;
    if (count > kMaxMaterials) count = kMaxMaterials;
    if (count > static_cast<int32_t>(lines.size()) - 3) count = static_cast<int32_t>(lines.size()) - 3;
    MaterialCount = count;
    for (int r = 1; r <= count; ++r) {
        const std::vector<std::string> cells = TabCells(lines[r + 2]);
        for (int c = 1; c <= 11; ++c) {
            const std::string cell = (c <= static_cast<int>(cells.size())) ? cells[c - 1] : std::string();
            MaterialNames[r][c] = Cp1252ToUtf8(cell);
            if (c >= 2) MaterialValues[r][c] = TextToFloat(cell);
        }
    }
}
