// The toolkit's standard dialogs speak the program's language: the buttons of the message boxes,
// the access prompt's buttons and the file dialog's labels, at start and after each switch on the
// toolbar, built as the real dialogs are built; the file list gives dates, sizes and types in the
// Swiss locale of that language.
#include "shell_fixture.h"
#include "main_window_actions.h"

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

using DialogLanguageTest = ShellTest;
using Texts = std::vector<std::string>;

// The mnemonic marker of a button text is no part of what a person reads.
Texts Plain(Texts texts) {
    for (std::string &t : texts) std::erase(t, '&');
    return texts;
}

struct LanguageCase {
    int command;  // toolbar button, 0 for the start
    Texts yesNoCancel, ok, prompt, openLabels;
};

TEST_F(DialogLanguageTest, MessageBoxPromptAndFileDialogFollowTheLanguageButtons) {
    ASSERT_TRUE(StartProgram());
    const LanguageCase cases[] = {
        {0,
         {"Ja", "Nein", "Abbrechen"},
         {"OK"},
         {"OK", "Abbrechen"},
         {"Suchen in:", "Dateiname:", "Dateien des Typs:", "Öffnen", "Abbrechen"}},
        {279,
         {"Oui", "Non", "Annuler"},
         {"OK"},
         {"OK", "Annuler"},
         {"Voir dans :", "Nom de fichier :", "Fichiers de type :", "Ouvrir", "Annuler"}},
        {280,
         {"Sì", "No", "Annulla"},
         {"OK"},
         {"OK", "Annulla"},
         {"Cerca in:", "Nome del file:", "File di tipo:", "Apri", "Annulla"}},
        {278,
         {"Ja", "Nein", "Abbrechen"},
         {"OK"},
         {"OK", "Abbrechen"},
         {"Suchen in:", "Dateiname:", "Dateien des Typs:", "Öffnen", "Abbrechen"}},
    };
    for (const LanguageCase &c : cases) {
        SCOPED_TRACE(c.command);
        if (c.command) {
            GuiSimulateToolBarClick(MainWindow, MainToolBar, c.command);
            Pump();
        }
        Texts yesNoCancel = Plain(GuiTestDialogTexts(GUI_SHOWN_MESSAGE, GUI_MB_YES_NO_CANCEL));
        std::sort(yesNoCancel.begin(), yesNoCancel.end());
        Texts expected = c.yesNoCancel;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(yesNoCancel, expected);
        EXPECT_EQ(Plain(GuiTestDialogTexts(GUI_SHOWN_MESSAGE, GUI_MB_OK)), c.ok);
        EXPECT_EQ(Plain(GuiTestDialogTexts(GUI_SHOWN_INPUT)), c.prompt);
        EXPECT_EQ(Plain(GuiTestDialogTexts(GUI_SHOWN_OPEN_FILE)), c.openLabels);
        const Texts save = Plain(GuiTestDialogTexts(GUI_SHOWN_SAVE_FILE));
        ASSERT_EQ(save.size(), 5u);
        EXPECT_NE(save[3], "Save") << "the save button speaks the language too";
        EXPECT_EQ(save[4], c.prompt[1]);
    }
}

}  // namespace

// A folder and a project file of 2048 bytes last changed on 5 December 2026 at 14:30 local time, as
// the open dialog lists them: no English month or type in any language.
TEST_F(DialogLanguageTest, FileListShowsDatesSizesAndTypesInTheLocaleOfTheLanguage) {
    ASSERT_TRUE(StartProgram());
    const std::string folder = ::testing::TempDir() + "qdm-file-list-" + std::to_string(getpid());
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((folder + "/Projekte").c_str(), 0700), 0);
    std::ofstream(folder + "/haus.qdm", std::ios::binary) << std::string(2048, 'x');
    std::tm changed{};
    changed.tm_year = 2026 - 1900;
    changed.tm_mon = 11;
    changed.tm_mday = 5;
    changed.tm_hour = 14;
    changed.tm_min = 30;
    changed.tm_isdst = -1;
    const utimbuf times{std::mktime(&changed), std::mktime(&changed)};
    ASSERT_EQ(utime((folder + "/haus.qdm").c_str(), &times), 0);
    const struct {
        int command;
        Texts file, sub;
    } cases[] = {
        {278, {"haus.qdm", "2.00 KiB", "qdm-Datei", "05.12.26 14:30"}, {"Projekte", "", "Ordner"}},
        {279, {"haus.qdm", "2,00 Kio", "Fichier qdm", "05.12.26 14:30"}, {"Projekte", "", "Dossier"}},
        {280, {"haus.qdm", "2.00 KiB", "File qdm", "05.12.26 14:30"}, {"Projekte", "", "Cartella"}},
    };
    for (const auto &c : cases) {
        GuiSimulateToolBarClick(MainWindow, MainToolBar, c.command);
        Pump();
        EXPECT_EQ(GuiTestFileListRow(folder, "haus.qdm"), c.file) << c.command;
        Texts sub = GuiTestFileListRow(folder, "Projekte");
        ASSERT_EQ(sub.size(), 4u) << c.command;
        sub.pop_back();  // the folder's own date is today's
        EXPECT_EQ(sub, c.sub) << c.command;
    }
    std::remove((folder + "/haus.qdm").c_str());
    rmdir((folder + "/Projekte").c_str());
    rmdir(folder.c_str());
}
