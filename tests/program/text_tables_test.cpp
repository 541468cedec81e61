// The built-in text tables: their source files, their built-in Windows-1252 form, the loader, the
// texts other parts of the program quote or compare, and the three language columns.
#include "program/texts.h"
#include "program/data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Cuts at each separator and treats the end of the text as one more, so n separators give n + 1
// parts and empty fields survive: "a\t\tb" becomes "a", "", "b". An empty text gives one empty
// part, so the result is never empty and its first element may be read without a check.
std::vector<std::string> Split(const std::string &text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The index runs to text.size() inclusive so that the piece after the last separator is stored
    // too. The size test stands first in the condition and keeps text[i] from being compared at
    // that last step.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == sep) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// The source tree: QDM_SOURCE_DIR when the test runner sets it, else the tree this file lies in.
std::string SourceRoot() {
    if (const char *root = std::getenv("QDM_SOURCE_DIR")) return root;
    std::string self = __FILE__;
    std::size_t at = self.rfind("/tests/app/");
    return at == std::string::npos ? "." : self.substr(0, at);
}

// Reads in binary mode so that a carriage return in the file reaches the tests unchanged on every
// platform. A file that cannot be opened records a failure and yields an empty string; the test
// runs on, and the callers stop it later through their line counts.
std::string ReadSource(const std::string &name) {
    std::string path = SourceRoot() + "/data/texts/" + name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The lines of a source file, each split into its TAB-separated fields.
std::vector<std::vector<std::string>> SourceLines(const std::string &name) {
    std::string text = ReadSource(name);
    std::vector<std::vector<std::string>> lines;
    // back() and pop_back() need at least one character. An unreadable or empty file therefore
    // returns no lines at all.
    if (text.empty()) return lines;
    EXPECT_EQ(text.back(), '\n') << name;
    // Without this the closing line feed would make Split add an empty last line: "1\n2\n" would
    // give three lines instead of two, and the counts the tests assert would be one too high.
    text.pop_back();
    for (const std::string &line : Split(text, '\n')) lines.push_back(Split(line, '\t'));
    return lines;
}

// The second file continues the numbering of the first, so they must be joined in this order:
// message n then stands at index n - 1 across the seam, which the numbering test and the
// comparison with the loaded tables both rely on.
std::vector<std::vector<std::string>> MessageSourceLines() {
    auto lines = SourceLines("messages-1.tsv");
    auto second = SourceLines("messages-2.tsv");
    lines.insert(lines.end(), second.begin(), second.end());
    return lines;
}

// Takes the length from the caller instead of looking for a terminating zero, and changes the byte
// type so that the data can be searched with ordinary string literals.
std::string BuiltIn(const unsigned char *bytes, std::size_t size) {
    return std::string(reinterpret_cast<const char *>(bytes), size);
}

// The tables are global and shared by all tests of this fixture, which read them without
// reloading. The chosen language is the one thing a test here changes. Tests that look only at the
// source files or the raw built-in bytes use plain TEST and need no loaded tables.
class TextTables : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, not before each one.
    static void SetUpTestSuite() { LoadTextTables(); }
    // Goes back to German, column 1, after each test, so that a test which ends in Italian does
    // not change what the next one finds, whatever order they run in.
    void TearDown() override { SelectLanguageTables(1); }
};

// Indices are used as they come: line counts from 1 as in the source files, with slot 0 empty, and
// language is 1 German, 2 French or 3 Italian. The result refers to the table entry itself and
// does not depend on the language currently selected.
const std::string &Label(int line, int language) { return LabelTableAll[line][language]; }
const std::string &Text(int line, int language) { return TextTableAll[line][language]; }

} // namespace

// Ties each line's printed number to its position, which is what lets the rest of the program
// address a text by number. A line inserted or dropped in the middle shows up as a wrong number on
// every line after it, and in the total.
TEST(TextTableSources, EveryLineHoldsNumberAndThreeLanguagesInTableOrder) {
    struct File { std::vector<std::vector<std::string>> lines; std::size_t count; const char *name; };
    File files[] = {{SourceLines("labels.tsv"), 193, "labels"}, {MessageSourceLines(), 1156, "messages"}};
    for (const File &f : files) {
        ASSERT_EQ(f.lines.size(), f.count) << f.name;
        for (std::size_t i = 0; i < f.lines.size(); ++i) {
            // Four fields are the number and three languages. A TAB typed inside a text would make
            // five and push the later languages one column on.
            ASSERT_EQ(f.lines[i].size(), 4u) << f.name << " line " << i + 1;
            EXPECT_EQ(f.lines[i][0], std::to_string(i + 1)) << f.name;
            // Lines are cut at the line feed only, so a file saved with CR LF endings would carry
            // the carriage return into its last field, the Italian text.
            for (const std::string &field : f.lines[i]) EXPECT_EQ(field.find('\r'), std::string::npos);
        }
    }
}

// Checks the raw bytes before any loading. It takes the data apart by hand instead of going
// through the loader, so an error in the layout is told apart from an error in the loader.
TEST(TextTableBuiltInForm, LinesEndInCrLfAndCarryTheirFieldCount) {
    struct Table { std::string data; std::size_t lines; std::size_t tabs; const char *name; };
    // Message lines carry 110 further TABs after the Italian text.
    Table tables[] = {{BuiltIn(LabelTableData, LabelTableData_size), 193, 3, "labels"},
                      {BuiltIn(MessageTableData, MessageTableData_size), 1156, 3 + 110, "messages"}};
    for (const Table &t : tables) {
        // The size is unsigned, so subtracting 2 from anything shorter would wrap around to a huge
        // position; the test has to stop here in that case.
        ASSERT_GE(t.data.size(), 2u);
        EXPECT_EQ(t.data.substr(t.data.size() - 2), "\r\n") << t.name;
        // The final CR LF is cut off before splitting, so no empty line follows the last one. From
        // "1\ta\r\n2\tb\r\n" this leaves "1\ta\r" and "2\tb": every line but the last still ends
        // in a carriage return.
        std::vector<std::string> lines = Split(t.data.substr(0, t.data.size() - 2), '\n');
        ASSERT_EQ(lines.size(), t.lines) << t.name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string line = lines[i];
            // The last line lost its carriage return with the cut above, so only the lines before
            // it are checked for one and shortened.
            if (i + 1 < lines.size()) {
                ASSERT_FALSE(line.empty());
                EXPECT_EQ(line.back(), '\r') << t.name << " line " << i + 1;
                line.pop_back();
            }
            // Once the line ending is gone, any carriage return left would lie inside a text.
            EXPECT_EQ(line.find('\r'), std::string::npos) << t.name << " line " << i + 1;
            // Three TABs separate four fields in a label line; a message line must have 113. The
            // cast gives both sides a signed type, as std::count returns a signed number.
            EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), static_cast<long>(t.tabs)) << t.name << " " << i + 1;
            // The text before the first TAB is the line number, compared as text, so leading zeros
            // or blanks would fail too.
            EXPECT_EQ(line.substr(0, line.find('\t')), std::to_string(i + 1)) << t.name;
        }
    }
}

TEST(TextTableBuiltInForm, UmlautsAreSingleWindows1252Bytes) {
    // Searches the bytes as they are, without conversion. The leading "\r\n" and number tie a
    // match to the start of one particular line, so the same word elsewhere cannot satisfy it.
    std::string labels = BuiltIn(LabelTableData, LabelTableData_size);
    // "Schüttung" (line 54) and "Elementhöhe in mm" (line 8): u-umlaut 0xFC, o-umlaut 0xF6; "É" 0xC9,
    // the French ligature "œ" 0x9C.
    EXPECT_NE(labels.find("\r\n54\tSch\xFCttung\tGranulats\tGraniglia\r\n"), std::string::npos);
    EXPECT_NE(labels.find("\r\n8\tElementh\xF6he in mm\t"), std::string::npos);
    // The literal is split after \xE9 because a hexadecimal escape takes in every hex digit that
    // follows, and the next letter, "a", is one. The other escapes here are followed by letters
    // that are not hex digits and need no split.
    EXPECT_NE(labels.find("\t\xC9pic\xE9" "a (avec n\x9Cuds)\t"), std::string::npos);
    // In UTF-8 the letters U+00C0 to U+00FF, among them ä, ö, ü, ß and é, all begin with the byte
    // 0xC3. In Windows-1252 that byte is "Ã", which no label uses, so finding it means the table
    // was stored in the wrong encoding.
    EXPECT_EQ(labels.find("\xC3"), std::string::npos) << "UTF-8 lead byte in the built-in form";
}

// Compares every loaded entry with the source files, which also checks that the built-in data and
// the sources have not drifted apart: after a change to one, the other has to follow.
TEST_F(TextTables, LinePositionIsTheIndexAndUnusedSlotsStayEmpty) {
    auto labels = SourceLines("labels.tsv");
    auto messages = MessageSourceLines();
    // Both counts must hold before the loops below, which index the source lines up to 193 and
    // 1156 without further checks.
    ASSERT_EQ(labels.size(), 193u);
    ASSERT_EQ(messages.size(), 1156u);
    // The source vector counts from 0 and the table from 1, hence n - 1. The column needs no
    // shift, because field 0 of a source line is its number and field c is language c.
    for (int n = 1; n <= 193; ++n)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(Label(n, c), labels[n - 1][c]) << "label " << n;
    for (int n = 1; n <= 1156; ++n)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(Text(n, c), messages[n - 1][c]) << "message " << n;
    // Column 0 is included here: slot 0 and the slots after the last line, 194 to 200 and 1157 to
    // 1200, must be empty in all four columns.
    for (int c = 0; c <= 3; ++c) {
        EXPECT_EQ(Label(0, c), "");
        EXPECT_EQ(Text(0, c), "");
        for (int n = 194; n <= 200; ++n) EXPECT_EQ(Label(n, c), "") << n;
        for (int n = 1157; n <= 1200; ++n) EXPECT_EQ(Text(n, c), "") << n;
    }
    // The number leads each built-in line, but column 0 stays empty even on a used line, so the
    // languages keep their indices 1 to 3.
    EXPECT_EQ(Label(1, 0), "") << "the number field is not stored";
}

// LabelTable and TextTable hold one language at a time and are what SelectLanguageTables
// exchanges; the tables behind Label and Text hold all languages and stay as loaded. The steps
// build on each other: the refused fourth language is tried while Italian is current.
TEST_F(TextTables, GermanIsCurrentAfterLoadingAndAColumnCanBeChosen) {
    EXPECT_EQ(LanguageIndex, 1);
    EXPECT_EQ(LabelTable[1], "neu");
    EXPECT_EQ(TextTable[297], "Durchbiegung");
    SelectLanguageTables(2);
    EXPECT_EQ(LabelTable[1], "nouveau");
    EXPECT_EQ(TextTable[297], "Flèche");
    SelectLanguageTables(3);
    EXPECT_EQ(LabelTable[1], "nuovo");
    EXPECT_EQ(TextTable[297], "Freccia");
    // The first and last slots are looked at after two switches, so unused slots must stay empty
    // when a language is chosen.
    EXPECT_EQ(TextTable[0], "");
    EXPECT_EQ(TextTable[1200], "");
    SelectLanguageTables(4); // no such language: the current texts stay
    EXPECT_EQ(LabelTable[1], "nuovo");
    // Goes through every slot, not just a sample, to show that the refused choice has not replaced
    // even part of the Italian column.
    for (int n = 1; n <= 200; ++n) EXPECT_EQ(LabelTable[n], Label(n, 3));
    for (int n = 1; n <= 1200; ++n) EXPECT_EQ(TextTable[n], Text(n, 3));
}

// Texts that the program's dialogs, lists, sketches and diagrams use exactly as written,
// blanks included. An empty French or Italian entry means only the German text is fixed.
TEST_F(TextTables, QuotedTextsStandInTheirLines) {
    // The flag picks the table, since both number their lines from 1: label 9 is "Bitte
    // auswählen", message 9 is "keine Zusatzlage".
    struct Case { bool label; int line; const char *de; const char *fr; const char *it; };
    const Case cases[] = {
        // Main window captions, tooltips and list entries.
        {true, 1, "neu", "nouveau", "nuovo"},
        {true, 3, "d,maßg", "d,det.", "d,det."},
        {true, 4, "d,maßg", "d,det.", "d,det."},
        {true, 5, "Material", "", ""},
        {true, 6, "Tarvolin-Element", "", ""},
        {true, 9, "Bitte auswählen", "Veuillez choisir", "Selezionare"},
        {true, 12, "Fichte (ästig)", "Épicéa (avec nœuds)", "Abete rosso (con nodi)"},
        {true, 13, "Weißtanne (astrein)", "Sapin blanc (sans nœuds)", "Abete bianco (senza nodi)"},
        {true, 16, "geschlossen", "fermé", "chiuso"},
        {true, 17, "reflektierend", "réfléchissant", "riflettente"},
        {true, 18, "Akustik", "Acoustique", "Acustico"},
        {true, 21, "keine Zusatzlage", "aucune couche add.", "senza strato suppl."},
        {true, 22, "eine Zusatzlage (Z1)", "une couche add. (CA1)", "uno strato suppl. (SS1)"},
        {true, 23, "zwei Zusatzlagen (Z2)", "deux couches add. (CA2)", "due strati suppl. (SS2)"},
        {true, 33, "Position / Nummer", "", ""},
        {true, 40, "Länge Feld 1", "", ""},
        {true, 44, "Länge Feld 5", "", ""},
        {true, 48, "Geländehöhe in m üNN", "", ""},
        {true, 49, "s   berechnen:", "", ""},
        {true, 50, "      Schneelastzone", "", ""},
        {true, 56, " in kg/m", "", ""},
        {true, 72, "g           in kN/m", "", ""},
        {true, 73, "k,Aufb.", "", ""},
        {true, 106, "q    in kN/m", "", ""},
        {true, 129, "G             in kN", "", ""},
        {true, 138, "x   von G    [mm]", "", ""},
        {true, 160, "x   von Q   [mm]", "", ""},
        {true, 168, "Berechnung nach EN 1995-1-1:2010-12 (EC5)", "", ""},
        {true, 171, "Schnittgrößenverläufe und Biegelinien", "", ""},
        {true, 176, "SARVO Sonvara Q klassik", "SARVO Sonvara Q klassik", "SARVO Sonvara Q klassik"},
        {true, 177, "SARVO Sonvara Q3 klassik", "SARVO Sonvara Q3 klassik", "SARVO Sonvara Q3 klassik"},
        {true, 180, "SARVO Tiska Q3", "SARVO Tiska Q3", "SARVO Tiska Q3"},
        {true, 184, "langer Ausdruck", "", ""},
        {true, 189, "R-0", "R-0", "R-0"},
        {true, 192, "R-90", "R-90", "R-90"},
        {true, 193, "Hier klicken für mehr Infos zum Element", "", ""},
        // Start-up question, start values and help popups (first lines).
        {false, 1, "Das Programm Tarvolin QDM wird", "", ""},
        {false, 2, "auf diesem System bereits ausgeführt!", "", ""},
        {false, 3, "Möchten Sie fortfahren?", "", ""},
        {false, 4, "mittel", "", ""},
        {false, 9, "keine Zusatzlage", "aucune couche add.", "senza strato suppl."},
        {false, 12, "Ausgleichsfeuchten von Holzbaustoffen nach DIN 1052:2008, Tabelle F.3", "", ""},
        {false, 19, "Nutzungsklasse 1 ist gekennzeichnet durch einen Feuchtegehalt in den Baustoffen, der einer", "", ""},
        {false, 27, "Rohdichte des Schütt- bzw. Dämmmaterials", "", ""},
        {false, 59, "Nach DIN 1052:2008-12, Tabelle 3 werden insgesamt fünf Klassen der", "", ""},
        {false, 127, "Ist 's1 berechnen' aktiviert, wird der charakteristische Wert der Schneelast sk", "", ""},
        {false, 164, "Feldweise vom linken", "", ""},
        {false, 217, "Für Systeme mit einer Eigenfrequenz von mehr als 8,0 Hz wird der Schwingungsnachweis", "", ""},
        {false, 240, "geschlossen:      vollflächige Untersicht", "", ""},
        {false, 255, "Der Schwingungsnachweis wird nach EN 1995-1-1:2010 Abschnitt 7.3.3", "", ""},
        // Messages, element codes, result window, sketch labels.
        {false, 258, "Bei Verwendung einer Hohlraumschüttung in Verbindung mit der", "", ""},
        {false, 262, "FI", "Ép", "AR"},
        {false, 264, "WT", "SB", "AB"},
        {false, 280, "Z1p", "CA1p", "SS1p"},
        {false, 282, "Z2", "CA2", "SS2"},
        {false, 290, "Die maximale Länge der Position/Nummer beträgt 15 Zeichen.", "", ""},
        {false, 292, "Die maximale Länge Projektbezeichnung beträgt 40 Zeichen.", "", ""},
        {false, 298, "Fenster schließen", "", ""},
        {false, 301, "w,fin-G,inst (selten, Schneelast vorh.)", "", ""},
        {false, 306, "w,net,fin (quasi-ständig)", "", ""},
        {false, 309, "Zur grafischen Darstellung der Schnittgrößen bitte Bildschirmauflösung vergrößern.", "", ""},
        {false, 315, "Möchten Sie die Änderungen in '", "", ""},
        {false, 316, "' speichern ?", "", ""},
        {false, 317, "Schüttung/Dämmung: ", "", ""},
        {false, 319, "Trennwandzuschlag: ", "", ""},
        {false, 331, "Eingabe nicht vollständig oder Stäbe zu kurz!", "", ""},
        {false, 332, "Bitte die Angaben zum statischen System im Register 'Geometrie' vervollständigen.", "", ""},
        {false, 338, "Bitte die Gesamtlänge des Systems korrigieren (Gesamtlänge < 18 m).", "", ""},
        {false, 342, "Grenzmomentenlinie für Lastfallkombination ´1,35", "", ""},
        {false, 368, "Schnee´", "", ""},
        {false, 386, "Maßgebender Modifikationsbeiwert: kmod = ", "", ""},
        {false, 406, "1. Feld", "", ""},
        {false, 411, "rechten Kragarm", "", ""},
        {false, 424, "Endverformung in der charakteristischen Bemessungssituation (mit Kriecheinflüssen)  - Nutzlasten vorherrschend", "", ""},
        {false, 429, "Quasi-ständige Bemessungssituation ohne Überhöhung", "", ""},
        {false, 432, "Der Träger ist nicht schwingungsanfällig (min f = ", "", ""},
        {false, 434, "Der Träger ist schwingungsanfällig (v > b^(f*0,01-1)", "", ""},
        {false, 437, " Hz < 8 Hz)", "", ""},
        {false, 440, "im ", "", ""},
        {false, 444, "Tarvolin (*.qdm)|*.qdm|Alle Dateien (*.*)|*.*", "", ""},
        {false, 461, "Z3", "", ""},
        {false, 465, "Datei konnte nicht geladen werden!", "", ""},
        {false, 466, "Bitte auswählen", "Veuillez choisir", "Selezionare"},
        {false, 482, "reflektierend", "réfléchissant", "riflettente"},
        // Element choice, completeness checks and fire-class messages.
        {false, 650, "Die Querschnittswerte konnten nicht geladen werden. Bitte überprüfen Sie Ihre Eingabe",
         "Les propriétés de section ne peuvent pas être chargées. Veuillez vérifier les données que vous avez entrées.",
         "Impossibile caricare i valori della sezione. Verificare i dati inseriti."},
        {false, 652, "Schüttung", "Granulats", "Graniglia"},
        {false, 653, "Dämmung", "Isolation", "Isolamento"},
        {false, 896, "Eingabe nicht vollständig!", "Données incomplètes!", "Inserimento non completo!"},
        {false, 897, "Bitte die Angaben zum Element im Register 'Material' vervollständigen.",
         "Veuillez compléter les données de l'élément dans l'onglet 'Matériau'.", "Completare i dati dell'elemento nella scheda 'Materiali'."},
        {false, 980, "Das Element erfüllt mindestens die Feuerwiderstandsklasse F30-B (siehe auch allgemeine "
                     "bauaufsichtliche Zulassung Nr. Z-0.0-000). ", "", ""},
        {false, 1093, "Typ A: Neue Elementgeneration in Bearbeitung",
         "Type A: Nouvelle génération d'éléments en cours de développement",
         "Tipo A: Nuova generazione di elementi in fase di sviluppo"},
        {false, 1095, "Typ C: Elementgeneration in Bearbeitung", "Type C: Génération d'éléments en cours de développement",
         "Tipo C: Elementi in fase di sviluppo"},
        {false, 1116, "HINWEIS ZUR BERECHNUNG:", "REMARQUE SUR LA VÉRIFICATION:", "NOTA PER IL CALCOLO:"},
        {false, 1117, "Die Berechnung beinhaltet nur die Tragfähigkeitsnachweise für ",
         "La vérification comprend uniquement les vérifications de la capacité portante pour ",
         "Il calcolo include solo le verifiche della capacità portante per "},
        {false, 1121, "Für den gewählten Querschnitt ist die Brandschutzbemessung mit dem Standardverfahren dieser "
                      "Software nicht möglich.",
         "Le dimensionnement au feu selon la méthode standard de ce logiciel n'est pas possible pour la section choisie.",
         "La verifica al fuoco con il metodo standard di questo software non è possibile per la sezione selezionata."},
        {false, 1122, "Bei Brandschutzanforderungen wählen Sie bitte eine bzw. zwei Zusatzlagen oder verändern die Untersicht.",
         "Pour des exigences au feu, veuillez choisir une ou deux couches additionnelles ou modifier la sous-face.",
         "Per requisiti di protezione antincendio selezionare uno o due strati supplementari o modificare l'intradosso."},
        // Report, preview, advisory and vibration texts.
        {false, 664, "Datei: ", "Fichier: ", "File: "},
        {false, 841, "Projekt:", "", "Progetto:"},
        {false, 845, "", "", "Progetto:"},
        {false, 954, "          Nutzungsklasse ", "          Classe de service ", "          Classe di servizio "},
        {false, 959, "TARVOLIN - Bemessungsprogramm QDM v", "TARVOLIN - Programme de calcul QDM v",
         "TARVOLIN - programma di calcolo QDM v"},
        {false, 1110, "DIE BERECHNUNG ERFOLGT NUR FÜR", "CALCUL UNIQUEMENT POUR", "IL CALCOLO È ESEGUITO SOLO PER"},
        {false, 784, "Auflagerkräfte: (charakteristische Werte)", "", ""},
        {false, 893, "Ansicht drucken", "", ""},
        {false, 1041, "HINWEIS", "", ""},
        {false, 1043, "Die Firma Tarvolin weist jedoch darauf hin, dass eine große Durchbiegung,", "", ""},
        {false, 1106, " Hz > 8 Hz und v <= b^(f*0,01-1))", "", ""},
        {false, 611, "Bitte warten...", "", ""},
        {false, 618, "...Datei wird geladen.", "", ""},
    };
    for (const Case &c : cases) {
        const char *texts[] = {c.de, c.fr, c.it};
        for (int language = 1; language <= 3; ++language) {
            // An empty text means "not fixed here" and is skipped in any language, German
            // included: message 845 fixes the Italian text alone, message 841 leaves only the
            // French open. A row can therefore not demand that an entry be empty.
            if (*texts[language - 1] == '\0') continue;
            const std::string &have = c.label ? Label(c.line, language) : Text(c.line, language);
            EXPECT_EQ(have, texts[language - 1]) << (c.label ? "LabelTable " : "TextTable ") << c.line << " language " << language;
        }
    }
}

// Lists are compared by text with message lines (element choice, completeness checks, layer codes,
// the project reader), so each group must read alike in every language.
TEST_F(TextTables, LinesThatAreComparedReadAlikeInEveryLanguage) {
    // The two lists hold line numbers in LabelTable and TextTable. Either may be empty, but not
    // both, because the first entry supplies the text the others are measured against. A new line
    // that the program compares with one of these texts belongs in its group.
    struct Group { const char *what; std::vector<int> labels; std::vector<int> texts; };
    const Group groups[] = {
        {"placeholder of the element lists", {7, 9, 11, 15},
         {6, 7, 8, 320, 321, 322, 466, 480, 496, 499, 543, 587, 605, 608, 609, 610, 647}},
        {"spruce soffit", {12}, {261, 447}},
        {"silver-fir soffit", {13}, {263, 449}},
        {"closed soffit", {16}, {275, 451, 481, 497, 500, 544, 588, 606}},
        {"reflecting soffit", {17}, {276, 452, 482, 498, 501, 545, 589, 607}},
        {"no additional layer", {21}, {9, 277, 453, 619, 620, 624, 628, 633, 634, 638, 642}},
        {"one additional layer", {22}, {269, 278, 454, 621, 625, 629, 635, 639, 643, 1096, 1097}},
        {"one additional layer with the acoustic soffit", {}, {265, 266, 267, 268, 279, 446, 456, 630, 644, 651}},
        {"two additional layers", {23}, {281, 458, 622, 626, 631, 636, 640, 645}},
        {"three additional layers", {}, {283, 460, 623, 627, 632, 637, 641, 646}},
        {"spruce code", {}, {262, 448}},
        {"silver-fir code", {}, {264, 450}},
        {"code Z1", {}, {270, 455, 967}},
        {"code Z1p", {}, {280, 457}},
        {"code Z2", {}, {282, 459}},
        {"code Z3", {}, {284, 461}},
        {"short duration class", {52, 108}, {5, 10, 310, 341, 697, 902, 936}},
        {"medium duration class", {53, 109}, {4, 11, 311, 698, 937}},
        {"fill", {54}, {652}},
    };
    for (const Group &g : groups) {
        for (int language = 1; language <= 3; ++language) {
            // Label lines come first as the reference; groups without any use their first message
            // line. The reference is taken anew for each language, so the languages may differ
            // from one another but not within a group.
            std::string first = g.labels.empty() ? Text(g.texts[0], language) : Label(g.labels[0], language);
            // Without this, a group whose lines were all empty would agree with itself and pass.
            EXPECT_FALSE(first.empty()) << g.what;
            for (int n : g.labels) EXPECT_EQ(Label(n, language), first) << g.what << ": LabelTable " << n;
            for (int n : g.texts) EXPECT_EQ(Text(n, language), first) << g.what << ": TextTable " << n;
        }
    }
}

TEST_F(TextTables, MessagePairsAndRepeatedPiecesAreIdentical) {
    // The span and cantilever completeness checks share one title and one text (lines 323 to 336).
    for (int language = 1; language <= 3; ++language) {
        // Titles stand on the odd lines and texts on the even ones, so the step of 2 keeps the
        // pairs together: 325 with 326, up to 335 with 336, each against 323 and 324.
        for (int n = 325; n <= 335; n += 2) {
            EXPECT_EQ(Text(n, language), Text(323, language)) << n;
            EXPECT_EQ(Text(n + 1, language), Text(324, language)) << n + 1;
        }
        // The acoustic fill warning appears three times with its title.
        for (int k = 0; k < 4; ++k) {
            // Four consecutive lines form one warning: 271 to 274 and 285 to 288 must repeat 257
            // to 260 line by line.
            EXPECT_EQ(Text(271 + k, language), Text(257 + k, language));
            EXPECT_EQ(Text(285 + k, language), Text(257 + k, language));
        }
        // Diagram title pieces: the heads and k_mod lines of the five combinations.
        for (int base : {342, 363, 384}) {
            // Each base starts a block of 21 lines. For 342 the heads are 342, 345, 349, 353 and
            // 358, and each is compared with the head of its own block only.
            for (int head : {0, 3, 7, 11, 16}) EXPECT_EQ(Text(base + head, language), Text(base, language)) << base + head;
            for (int kmod : {2, 6, 10, 15, 20}) EXPECT_EQ(Text(base + kmod, language), Text(344, language)) << base + kmod;
        }
        // An all-zero deflection title of cases 1 to 4 reads as the title two lines before.
        for (int n : {414, 415, 418, 419, 422, 423, 426, 427}) EXPECT_EQ(Text(n, language), Text(n - 2, language)) << n;
        EXPECT_NE(Text(429, language), Text(428, language));
    }
}

// The DIN category list is refilled from the label lines on a language switch and from the message
// lines when the design code changes; the field names of the three deflection checks are one text.
TEST_F(TextTables, CategoryListsAndDeflectionFieldNamesHaveOneTextPerLanguage) {
    for (int language = 1; language <= 3; ++language) {
        // Twenty entries in the same order in both tables: labels 77 to 96 against messages 859 to
        // 878.
        for (int k = 0; k < 20; ++k) EXPECT_EQ(Label(77 + k, language), Text(859 + k, language)) << 77 + k;
        for (int field = 0; field < 7; ++field) {
            EXPECT_EQ(Text(939 + 2 * field, language), Text(405 + field, language)) << 405 + field;
            EXPECT_EQ(Text(940 + 2 * field, language), Text(405 + field, language)) << 405 + field;
        }
    }
    // Pins the whole entry, including the run of blanks before the bracket.
    EXPECT_EQ(Text(892, 1), "H   - nicht begehbare Dächer                (0,4 kN/m²)");
}

// The two garage categories exist in the French EN 1995-1-1 list only.
TEST_F(TextTables, FrenchOnlyCategoryLinesAreEmptyInGermanAndItalian) {
    // The empty German and Italian entries are intended here, which is why the completeness test
    // further down passes over lines without a German text.
    for (int n : {968, 969}) {
        EXPECT_EQ(Text(n, 1), "") << n;
        EXPECT_EQ(Text(n, 3), "") << n;
        EXPECT_NE(Text(n, 2).find("Garages"), std::string::npos) << n;
    }
}

TEST_F(TextTables, TypeAndFireClassEntriesAreTheSameInAllLanguages) {
    // Names and class codes are not translated, so French and Italian are each compared with the
    // German column.
    for (int n : {174, 175, 178, 179, 180, 181, 185, 186, 187, 189, 190, 191, 192})
        for (int language = 2; language <= 3; ++language) EXPECT_EQ(Label(n, language), Label(n, 1)) << n;
    // Equality alone would also hold for three empty entries; one known value rules that out for
    // this line.
    EXPECT_EQ(Label(189, 1), "R-0");
}

TEST_F(TextTables, LabelsAndQuotedMessagesExistInAllThreeLanguages) {
    for (int n = 1; n <= 193; ++n)
        for (int language = 1; language <= 3; ++language) EXPECT_FALSE(Label(n, language).empty()) << "LabelTable " << n;
    for (int n = 1; n <= 1156; ++n) {
        if (Text(n, 1).empty()) continue; // the French-only lines
        EXPECT_FALSE(Text(n, 2).empty()) << "TextTable " << n << " has no French text";
        EXPECT_FALSE(Text(n, 3).empty()) << "TextTable " << n << " has no Italian text";
    }
}

// One French and one Italian term per German term of the design code: the load-duration classes
// of every list and help line, the service class and the soffit names, wherever they stand alone.
TEST_F(TextTables, DesignCodeTermsReadTheSameInEveryLine) {
    // A term counts only where it is the entire German entry, so "kurz" does not match "sehr
    // kurz", and sentences that contain a term are left to the checks at the end.
    struct Term { const char *de, *fr, *it; };
    const Term terms[] = {
        {"sehr kurz", "instantanée", "istantanea"}, {"kurz", "court terme", "breve durata"},
        {"mittel", "moyen terme", "media durata"},  {"lang", "long terme", "lunga durata"},
        {"ständig", "permanente", "permanente"},     {"reflektierend", "réfléchissant", "riflettente"},
        {"Akustik", "Acoustique", "Acustico"},       {"Bitte auswählen", "Veuillez choisir", "Selezionare"},
        {"Nutzungsklasse", "Classe de service", "Classe di servizio"},
    };
    // Counts the matches in both tables. The comparisons run only where a German term is found, so
    // if the German wording changed, nothing would be compared and the test would pass without
    // having checked anything.
    int seen = 0;
    for (const Term &t : terms) {
        // Runs over the whole table, unused slots included; these have an empty German text, which
        // equals no term, so they drop out without a separate limit.
        for (int line = 1; line < int(std::size(TextTableAll)); ++line)
            if (Text(line, 1) == t.de) {
                ++seen;
                EXPECT_EQ(Text(line, 2), t.fr) << "TextTable " << line;
                EXPECT_EQ(Text(line, 3), t.it) << "TextTable " << line;
            }
        for (int line = 1; line < int(std::size(LabelTableAll)); ++line)
            if (Label(line, 1) == t.de) {
                ++seen;
                EXPECT_EQ(Label(line, 2), t.fr) << "LabelTable " << line;
                EXPECT_EQ(Label(line, 3), t.it) << "LabelTable " << line;
            }
    }
    // At least 81 entries must have been compared. Rewording or removing German entries can bring
    // the count below this even though every remaining translation is right.
    EXPECT_GT(seen, 80);
    // The same terms inside sentences: the Italian service class and the cold design.
    for (int line : {13, 15, 16, 17, 18, 19, 22, 25}) EXPECT_NE(Text(line, 3).find("di servizio"), std::string::npos) << line;
    // Message 1120 must repeat message 229 in French and Italian, so the "(a freddo)" looked for
    // in 229 below holds for the Italian text of both.
    EXPECT_EQ(Text(1120, 2), Text(229, 2));
    EXPECT_EQ(Text(1120, 3), Text(229, 3));
    EXPECT_NE(Text(229, 3).find("(a freddo)"), std::string::npos);
}

// The vibration check applies above 8 Hz: the help says so in every language, as the verdict does.
TEST_F(TextTables, VibrationHelpStatesTheFrequencyCriterionAsTheCheck) {
    // Each phrase is searched for within a single table entry, so a new line break inside "mehr
    // als 8,0 Hz" fails even if the sentence reads the same. "höchstens" (at most) would turn the
    // criterion round and must not appear.
    for (int line : {217, 830}) {
        EXPECT_EQ(Text(line, 1).find("höchstens"), std::string::npos) << line;
        EXPECT_NE(Text(line, 1).find("mehr als 8,0 Hz"), std::string::npos) << line;
        EXPECT_NE(Text(line, 2).find("supérieure à 8,0 Hz"), std::string::npos) << line;
        EXPECT_NE(Text(line, 3).find("superiore a 8,0 Hz"), std::string::npos) << line;
    }
}

// The fire-resistance list is read by its texts: in every language its four items name the fire
// classes the program decides by, and nothing else names one.
TEST_F(TextTables, TheFireResistanceListNamesTheFireClassesInEveryLanguage) {
    for (int language = 1; language <= 3; ++language)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(FireClassOfText(Label(189 + k, language)), 30 * k) << language << " " << k;
    // The whole text has to match: a lower-case letter, a trailing blank or a further digit, as in
    // "R-300" after "R-30", is refused. The answer is then -1 and not 0, because 0 is itself the
    // class of "R-0".
    for (const char *other : {"", "R-45", "r-0", "R-0 ", "R-300"}) EXPECT_EQ(FireClassOfText(other), -1) << other;
}
