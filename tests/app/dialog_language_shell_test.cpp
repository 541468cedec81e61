// The toolkit's standard dialogs speak the program's language: the buttons of the message boxes,
// the access prompt's buttons and the file dialog's labels, at start and after each switch on the
// toolbar, built as the real dialogs are built.
#include "shell_fixture.h"
#include "main_window_actions.h"

#include <algorithm>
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
