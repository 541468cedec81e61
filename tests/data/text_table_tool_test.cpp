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

// Runs the tool on a one-file table of the given lines (number, German, French, Italian each).
ToolRun RunTool(const std::string &table, const std::string &lines, int count) {
    // One file set per test: CTest runs the tests of this file side by side.
    const std::string stem = ::testing::TempDir() + "qdm_tool_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string source = stem + ".tsv", output = stem + ".txt", log = stem + ".log";
    std::ofstream(source, std::ios::binary) << lines;
    const std::string command = std::string("\"") + QDM_TEXT_TABLE_TOOL + "\" " + table + " " + std::to_string(count) +
                                " 0 \"" + output + "\" \"" + source + "\" 2> \"" + log + "\"";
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
