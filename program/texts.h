// The visible texts of the program in German, French and Italian, and the language in force.
// Qt-free; every part that shows a text reads it here.
#pragma once
#include <cstdint>
#include <string>

// All visible text by line position in the built-in tables (UTF-8 here; the built-in form is
// Windows-1252). Columns 1 German, 2 French, 3 Italian; row and slot 0 and the rows past a table's
// last line (194..200, 1140..1200) stay empty.
constexpr int kLabelTableSlots = 200;
constexpr int kTextTableSlots = 1200;
extern std::string LabelTableAll[kLabelTableSlots + 1][4];
extern std::string TextTableAll[kTextTableSlots + 1][4];
// The texts of the current language.
extern std::string LabelTable[kLabelTableSlots + 1];
extern std::string TextTable[kTextTableSlots + 1];
// 1 German, 2 French, 3 Italian; German at every start.
extern uint8_t LanguageIndex;

// Fills the all-languages tables from the built-in text and makes German current.
void LoadTextTables();
// Copies column `languageIndex` (1 to 3) of both all-languages tables into the current tables;
// any other value leaves them as they are.
void SelectLanguageTables(int languageIndex);

// The fire class a text of the fire-resistance list (control 15) names, in minutes: 0 for "R-0", the
// cold design, then 30, 60 and 90; -1 for any other text (an empty list).
// Every part that asks whether a design is a fire design asks this (fire_classes.cpp).
int32_t FireClassOfText(const std::string &text);
