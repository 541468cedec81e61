// The build's check of the text-table sources: a table that repeats a fault a reviewer found in the
// French or Italian texts does not build, and a sound one does.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

struct ToolRun {
    int status;
    std::string message;
};

// Runs the tool on a one-file table of the given lines (number, German, French, Italian each),
// with a label table of `captions` lines to check quoted captions against when it is not empty.
ToolRun RunTool(const std::string &table, const std::string &lines, int count, const std::string &captions = "") {
    // One file set per test: CTest runs the tests of this file side by side.
    const std::string stem = ::testing::TempDir() + "qdm_tool_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string source = stem + ".tsv", output = stem + ".txt", log = stem + ".log", labels = stem + "-labels.tsv";
    std::ofstream(source, std::ios::binary) << lines;
    std::string captionOption;
    if (!captions.empty()) {
        std::ofstream(labels, std::ios::binary) << captions;
        captionOption = " --captions \"" + labels + "\"";
    }
    const std::string command = std::string("\"") + QDM_TEXT_TABLE_TOOL + "\" " + table + " " + std::to_string(count) +
                                " 0 \"" + output + "\"" + captionOption + " \"" + source + "\" 2> \"" + log + "\"";
    ToolRun run{std::system(command.c_str()), ""};
    std::ifstream in(log);
    std::getline(in, run.message);
    return run;
}

} // namespace

TEST(TextTableTool, SoundTranslationsBuild) {
    const std::string lines = "1\tDatei: \tFichier: \tFile: \n"
                              "2\tkurz\tcourt terme\tbreve durata\n"
                              "3\tkurz\tcourt terme\tbreve durata\n"
                              "4\tLast (2,0 kN/m²)\tCharge (2,0 kN/m²)\tCarico (2,0 kN/m²)\n"
                              "5\t'Anwenden'\t'Anwenden'\t'Anwenden'\n";
    ToolRun run = RunTool("messages", lines, 5);
    EXPECT_EQ(run.status, 0) << run.message;
}

TEST(TextTableTool, TranslationFaultsFailTheBuild) {
    struct Case {
        const char *fault;
        const char *lines;
        const char *reported;
    };
    const Case cases[] = {
        {"German product term in Italian", "1\tAkustik\tAcoustique\tAkustik\n", "German 'Akustik' left"},
        {"German abbreviation in French", "1\tLFK\tLFK\tCC\n", "German 'LFK' left"},
        {"joined piece lost its space", "1\tDatei: \tFichier:\tFile: \n", "leading or trailing spaces"},
        {"stray trailing space", "1\tSARVO Sonvara Q klassik\tSARVO Sonvara Q classique \tSARVO Sonvara Q klassik\n",
         "leading or trailing spaces"},
        {"one German text, two translations", "1\tkurz\tcourt\tbreve\n2\tkurz\tcourt terme\tbreve durata\n",
         "translated otherwise"},
        {"number changed in translation", "1\tmehr als 8,0 Hz\tplus de 8,0 Hz\tpiù di 0,8 Hz\n", "other numbers"},
        {"blank before a colon in French", "1\tDatei unvollständig: Ende\tFichier incomplet : fin\tFile incompleto: fine\n",
         "blank before ':'"},
        {"blank before an exclamation mark in Italian", "1\tFehler!\tErreur!\tErrore !\n", "blank before '!'"},
        {"blank before a semicolon in French", "1\tvoll; alt\tplein ; ancien\tpieno; vecchio\n", "blank before ';'"},
    };
    for (const Case &c : cases) {
        const std::string lines = c.lines;
        const int count = lines.find("\n2\t") == std::string::npos ? 1 : 2;
        ToolRun run = RunTool("messages", lines, count);
        EXPECT_NE(run.status, 0) << c.fault;
        EXPECT_NE(run.message.find(c.reported), std::string::npos) << c.fault << ": " << run.message;
    }
}

// The French EN 1991-1-1 categories carry the French annex values on purpose; elsewhere the same
// difference fails.
TEST(TextTableTool, LocalisedLoadValuesPassOnlyInTheirLines) {
    std::string lines;
    for (int n = 1; n <= 880; ++n) {
        const std::string value = n == 880 ? "1,5" : "2,0";
        lines += std::to_string(n) + "\tA (2,0 kN/m²) " + std::to_string(n) + "\tA (" + value + " kN/m²) " +
                 std::to_string(n) + "\tA (2,0 kN/m²) " + std::to_string(n) + "\n";
    }
    EXPECT_EQ(RunTool("messages", lines, 880).status, 0);
    EXPECT_NE(RunTool("labels", lines, 880).status, 0);
}

// A help line that quotes a caption must quote it as the window shows it, in each language: a
// caption renamed in the label table and left in the quote fails the build.
TEST(TextTableTool, QuotedCaptionsMustExist) {
    const std::string captions = "1\tLotrechte Nutzlasten\tCharges d'exploit. vert.\tCarichi d'eserc. vert.\n"
                                 "2\ts   berechnen:\ts   calculer:\ts   calcolare:\n";
    const std::string sound =
        "1\tIst 'Lotrechte Nutzlasten' aus\tSi 'Charges d'exploit. vert.' est décoché\tSe 'Carichi d'eserc. vert.' è spento\n"
        "2\tIst 's1 berechnen' aktiviert\tSi 's1 calculer' est coché\tSe 's1 calcolare' è attivato\n"
        "3\tmit 'Anwenden' übernommen\tavec 'Anwenden'\tcon 'Anwenden'\n";
    ToolRun run = RunTool("messages", sound, 3, captions);
    EXPECT_EQ(run.status, 0) << run.message;
    const struct {
        const char *fault;
        const char *line;
    } cases[] = {
        {"old French caption", "1\tIst 'Lotrechte Nutzlasten' aus\tSi 'Charges d'exploit.' est décoché\tSe 'Carichi d'eserc. vert.' è spento\n"},
        {"old Italian caption", "1\tIst 'Lotrechte Nutzlasten' aus\tSi 'Charges d'exploit. vert.' est décoché\tSe 'Carichi d'esercizio' è spento\n"},
        {"German caption renamed", "1\tIst 'Nutzlasten' aus\tSi 'Charges d'exploit. vert.' est décoché\tSe 'Carichi d'eserc. vert.' è spento\n"},
    };
    for (const auto &c : cases) {
        ToolRun bad = RunTool("messages", c.line, 1, captions);
        EXPECT_NE(bad.status, 0) << c.fault;
        EXPECT_NE(bad.message.find("no caption of the label table"), std::string::npos) << c.fault << ": " << bad.message;
    }
}
