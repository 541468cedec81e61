// The three-language text tables: reading the built-in label and message tables into the
// all-languages arrays, and choosing the current language's column.
#include "program/texts.h"
#include "program/conventions.h"
#include "program/data.h"

#include <string_view>

std::string LabelTableAll[kLabelTableSlots + 1][4];
std::string TextTableAll[kTextTableSlots + 1][4];
std::string LabelTable[kLabelTableSlots + 1];
std::string TextTable[kTextTableSlots + 1];
uint8_t LanguageIndex = 1;

namespace {

// Line i of the table (counted from 1) goes to row i; its first field, the number, is not read, so
// the line position alone is the index. Missing lines and fields give empty texts; every CR is
// dropped, and TABs after the Italian text carry nothing.
void ReadTable(std::string_view data, std::string all[][4], int slotCount) {
    for (int row = 0; row <= slotCount; ++row)
        for (int column = 0; column < 4; ++column) all[row][column].clear();
    std::size_t pos = 0;
    for (int row = 1; row <= slotCount && pos <= data.size(); ++row) {
        std::size_t end = data.find('\n', pos);
        if (end == std::string_view::npos) end = data.size();
        std::string line;
        for (char c : data.substr(pos, end - pos))
            if (c != '\r') line += c;
        pos = end + 1;
        std::size_t start = 0;
        for (int field = 0; field < 4; ++field) {
            std::size_t tab = line.find('\t', start);
            std::size_t stop = tab == std::string::npos ? line.size() : tab;
            if (field > 0) all[row][field] = Cp1252ToUtf8(std::string_view(line).substr(start, stop - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
    }
}

std::string_view TableText(const unsigned char *bytes, std::size_t size) {
    return std::string_view(reinterpret_cast<const char *>(bytes), size);
}

} // namespace

void LoadTextTables() {
    ReadTable(TableText(LabelTableData, LabelTableData_size), LabelTableAll, kLabelTableSlots);
    ReadTable(TableText(MessageTableData, MessageTableData_size), TextTableAll, kTextTableSlots);
    SelectLanguageTables(1);
}

void SelectLanguageTables(int languageIndex) {
    if (languageIndex < 1 || languageIndex > 3) return;
    for (int i = 0; i <= kTextTableSlots; ++i) TextTable[i] = TextTableAll[i][languageIndex];
    for (int i = 0; i <= kLabelTableSlots; ++i) LabelTable[i] = LabelTableAll[i][languageIndex];
}
