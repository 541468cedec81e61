// Saving and opening project files on the real main window: save, open and save again give the
// same bytes; a refused or missing file changes nothing; a failed save keeps the old file; a
// cancelled save keeps the project's name; a French-only category keeps its meaning and load.
#include "tests/app/shell_fixture.h"

#include "analysis/analysis.h"
#include "program/conventions.h"
#include "program/files.h"
#include "input/input.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

std::vector<unsigned char> FileBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void PutFile(const std::string &path, const std::vector<unsigned char> &bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool Exists(const std::string &path) {
    struct stat s {};
    return stat(path.c_str(), &s) == 0;
}

int EntryCount(const std::string &dir) {
    int n = 0;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") ++n;
        closedir(d);
    }
    return n;
}

void SetState(int control, int state) { GuiSetState(MainWindow, control, state); }
void SetText(int control, const std::string &text) { GuiSetText(MainWindow, control, text); }

// Everything a person can see of the main window's inputs, to compare before and after.
struct WindowSnapshot {
    std::vector<int> states;
    std::vector<std::string> texts;
    std::vector<int> itemCounts;
    std::string title;
    int32_t saved;
    std::string fileName;
    bool operator==(const WindowSnapshot &) const = default;
};

WindowSnapshot Snapshot() {
    WindowSnapshot s;
    for (int c = 1; c <= 330; ++c) {
        s.states.push_back(GuiGetState(MainWindow, c));
        s.texts.push_back(GuiGetText(MainWindow, c));
        s.itemCounts.push_back(GuiCountItems(MainWindow, c));
    }
    s.title = GuiGetWindowTitle(MainWindow);
    s.saved = ProjectSavedFlag;
    s.fileName = ProjectFileName;
    return s;
}

class ProjectFileWindowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(StartProgram());
        dir_ = ::testing::TempDir() + "qdm-project-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        mkdir(dir_.c_str(), 0755);
        GuiTestClearShown();
    }
    void TearDown() override {
        std::string cmd = "rm -rf '" + dir_ + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cleanup";
        ShellTest::TearDown();
    }

    void SaveAs(const std::string &name) {
        GuiTestQueueFileAnswer(name.empty() ? "" : dir_ + "/" + name);
        SaveProjectFile();
    }
    void OpenWithDialog(const std::string &path) {
        GuiTestQueueFileAnswer(path);
        OpenWithDialogFlag = 1;
        LoadProjectFile();
    }

    // A catalogue element chosen on the Material tab as a person would, list by list.
    static void ChooseElement(int series, int height, int wood, int profile) {
        SetState(9, series);
        HandleElementSeriesChoice();
        SetState(10, height);
        HandleElementHeightChoice();
        SetState(11, wood);
        HandleSoffitWoodChoice();
        SetState(12, profile);
        HandleSoffitProfileChoice();
    }

    // Two spans with a left cantilever, loads free per field, no snow, EC.
    void EnterFreeLoadDesign() {
        ChooseElement(7, 4, 1, 1);
        SetText(111, "Haus Müller");
        SetText(110, "Pos. 3");
        SetState(3, 1);
        ApplySpanCount();
        SetState(18, 1);
        ApplyCantileverLeft();
        SetText(47, "1200");
        SetText(48, "4500");
        SetText(49, "3800");
        SetText(57, "1.5");
        SetState(23, 0);
        ApplyLiveLoadMode();
        EnableSpanLiveLoadFields();
        SetText(64, "2.5");
        SetText(65, "2.5");
        SetState(5, 2);
        ApplyLiveLoadDurationClass();
        SetText(71, "3.5");
        SetText(78, "2000");
        SetText(84, "1");
        SetText(91, "1200");
    }

    // One span, the DIN category H with the 0.80 partition allowance and snow from zone and altitude.
    void EnterDinCategoryDesign() {
        ChooseElement(1, 2, 2, 2);
        SetState(317, 1);
        SetText(48, "5000");
        SetState(3, 0);
        ApplySpanCount();
        SetState(23, 1);
        ApplyLiveLoadMode();
        LiveLoadCategoryIndex = 18;
        ConfigureLoadInputsForCode();
        ApplyLiveLoadCategory();
        SetState(26, 1);
        ApplyPartitionAllowance();
        SetState(20, 1);
        ApplySnowLoadOption();
        SetText(112, "300");
        SetState(17, 2);
        SnowInputMemory[0] = 2;
        ComputeSnowLoadDin();
    }

    std::string dir_;
};

TEST_F(ProjectFileWindowTest, SaveOpenAndSaveAgainGiveTheSameBytes) {
    for (int design = 0; design < 2; ++design) {
        SCOPED_TRACE(design);
        if (design == 0) EnterFreeLoadDesign();
        else EnterDinCategoryDesign();
        SaveAs("first" + std::to_string(design));
        ASSERT_EQ(ProjectSavedFlag, 1);
        const std::vector<unsigned char> first = FileBytes(dir_ + "/first" + std::to_string(design) + ".qdm");
        ASSERT_FALSE(first.empty());

        SetText(111, "etwas anderes");
        SetText(48, "999");
        OpenWithDialog(dir_ + "/first" + std::to_string(design) + ".qdm");
        for (const GuiShown &shown : GuiTestShown())
            EXPECT_NE(shown.Kind, GUI_SHOWN_MESSAGE) << shown.Title << ": " << shown.Text;
        EXPECT_EQ(ProjectSavedFlag, 0);  // opened counts as modified
        EXPECT_EQ(ProjectFileName, "first" + std::to_string(design) + ".qdm");
        EXPECT_FALSE(GuiControlEnabled(MainWindow, CalculateButton));

        SaveAs("second" + std::to_string(design));
        EXPECT_EQ(FileBytes(dir_ + "/second" + std::to_string(design) + ".qdm"), first);
        GuiTestClearShown();
    }
}

TEST_F(ProjectFileWindowTest, OpeningRestoresEntriesCodeAndTitle) {
    EnterDinCategoryDesign();
    SetText(111, "Dach");
    SaveAs("plan");
    EXPECT_EQ(GuiGetWindowTitle(MainWindow), "   TARVOLIN QDM v" + ProgramVersion + "  -  plan");
    ASSERT_TRUE(Exists(dir_ + "/plan.qdm"));

    // Another design in between: EC, no snow.
    SetState(318, 1);
    SetState(20, 0);
    ApplySnowLoadOption();
    SetText(111, "");
    ProjectPath = dir_ + "/plan.qdm";
    OpenWithDialogFlag = 0;  // as for a command-line argument
    LoadProjectFile();
    EXPECT_EQ(GuiGetState(MainWindow, 9), 1);
    EXPECT_EQ(GuiGetState(MainWindow, 10), 2);
    EXPECT_EQ(GuiGetState(MainWindow, 11), 2);
    EXPECT_EQ(GuiGetState(MainWindow, 12), 2);
    EXPECT_EQ(GuiGetText(MainWindow, 10), "196");
    EXPECT_EQ(GuiGetText(MainWindow, 111), "Dach");
    EXPECT_EQ(GuiGetText(MainWindow, 48), "5000");
    EXPECT_EQ(GuiGetState(MainWindow, 317), 1);
    EXPECT_EQ(GuiGetState(MainWindow, 318), 0);
    EXPECT_EQ(GuiGetState(MainWindow, 4), 18);
    EXPECT_EQ(GuiGetState(MainWindow, 26), 1);
    EXPECT_EQ(GuiGetState(MainWindow, 20), 1);
    EXPECT_EQ(GuiGetState(MainWindow, 21), 1);
    EXPECT_EQ(GuiGetText(MainWindow, 112), "300");
    EXPECT_EQ(GuiGetText(MainWindow, 113), "0.80");  // the stored coefficient, not forced
    EXPECT_EQ(LiveLoadPsi0, 0.0f);  // category H: 0.0 / 0.0
    EXPECT_EQ(SnowDurationClass, 2);  // DIN at 300 m: short
    EXPECT_EQ(ProjectFileName, "plan.qdm");
    EXPECT_EQ(GuiGetWindowTitle(MainWindow), "   TARVOLIN QDM v" + ProgramVersion + "  -  plan.qdm");
}

// An additional layer takes the first height off some series' lists ("SARVO Tiska Q3" with two
// layers starts at "143", "SARVO Tiska Q4" with one at "116"); the reader must shape the list the
// same way before it selects the stored item.
TEST_F(ProjectFileWindowTest, HeightListShortenedByTheAdditionalLayerIsRestored) {
    struct Case {
        int series, height, layer, count;
        const char *text;
    } cases[] = {{7, 14, 2, 14, "435 BV"}, {8, 8, 1, 8, "302"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.series);
        ChooseElement(c.series, c.height, 1, 1);
        SetState(13, c.layer);
        HandleAdditionalLayerChoice();
        ASSERT_EQ(GuiCountItems(MainWindow, 10), c.count);
        ASSERT_EQ(GuiGetText(MainWindow, 10), c.text);
        SaveAs("shortened");
        ChooseElement(1, 0, 2, 2);
        SetState(13, 0);
        HandleAdditionalLayerChoice();
        OpenWithDialog(dir_ + "/shortened.qdm");
        EXPECT_EQ(GuiGetState(MainWindow, 9), c.series);
        EXPECT_EQ(GuiGetState(MainWindow, 13), c.layer);
        EXPECT_EQ(GuiCountItems(MainWindow, 10), c.count);
        EXPECT_EQ(GuiGetText(MainWindow, 10), c.text);
    }
}

// The calculation after opening gives the utilisations of the design as it was saved.
TEST_F(ProjectFileWindowTest, OpenedDesignCalculatesToTheSameUtilisations) {
    EnterFreeLoadDesign();
    auto calculate = [] {
        SetState(InputPanel, 2);
        HandleInputPanelTab();
        HandleCalculateButton();
    };
    calculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    const std::vector<float> saved(std::begin(UtilisationRatios), std::end(UtilisationRatios));
    ASSERT_GT(saved[0], 0.0f);
    SaveAs("calc");

    SetText(57, "4.5");  // another design in between
    OpenWithDialog(dir_ + "/calc.qdm");
    EXPECT_EQ(CalculationCurrentFlag, 0);
    calculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    EXPECT_EQ(std::vector<float>(std::begin(UtilisationRatios), std::end(UtilisationRatios)), saved);
}

TEST_F(ProjectFileWindowTest, SavingAppendsTheExtensionOnlyWhenItIsMissing) {
    struct Case {
        const char *given, *written;
    } cases[] = {{"plan", "plan.qdm"}, {"plan.qdm", "plan.qdm"}, {"plan.QDM", "plan.QDM.qdm"}};
    for (const Case &c : cases) {
        SaveAs(c.given);
        EXPECT_TRUE(Exists(dir_ + "/" + c.written)) << c.given;
        EXPECT_EQ(ProjectFileName, c.given);
    }
    EXPECT_EQ(EntryCount(dir_), 2);  // plan.qdm and plan.QDM.qdm; no temporary file left
}

TEST_F(ProjectFileWindowTest, CancelledSaveKeepsTheProjectName) {
    SaveAs("plan");
    ASSERT_EQ(ProjectFileName, "plan");
    SetText(111, "geändert");
    ProjectSavedFlag = 0;
    GuiTestClearShown();
    SaveAs("");
    EXPECT_EQ(ProjectFileName, "plan");
    EXPECT_EQ(ProjectPath, dir_ + "/plan.qdm");
    EXPECT_EQ(ProjectSavedFlag, 0);
    EXPECT_EQ(GuiGetWindowTitle(MainWindow), "   TARVOLIN QDM v" + ProgramVersion + "  -  plan");
    ASSERT_EQ(GuiTestShown().size(), 1u);  // the dialog, no message
}

TEST_F(ProjectFileWindowTest, FailedSaveSaysSoKeepsTheOldFileAndStaysUnsaved) {
    EnterFreeLoadDesign();
    SaveAs("plan");
    const std::vector<unsigned char> old = FileBytes(dir_ + "/plan.qdm");
    ASSERT_FALSE(old.empty());
    SetText(111, "neuer Name");
    ProjectSavedFlag = 0;

    // The disk takes only 16 bytes more: the write fails half way.
    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    struct rlimit tight = before;
    tight.rlim_cur = 16;
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    GuiTestClearShown();
    SaveAs("plan");
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(FileBytes(dir_ + "/plan.qdm"), old);
    EXPECT_EQ(EntryCount(dir_), 1);  // the temporary file is gone
    EXPECT_EQ(ProjectSavedFlag, 0);
    ASSERT_EQ(GuiTestShown().size(), 2u);
    EXPECT_EQ(GuiTestShown()[1].Title, TextTable[442]);
    EXPECT_EQ(GuiTestShown()[1].Text, "Datei konnte nicht erstellt werden!\n"
                                      "Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten.");

    // A folder that does not exist: the same message, and the name of the project stays.
    GuiTestClearShown();
    GuiTestQueueFileAnswer(dir_ + "/missing/plan");
    SaveProjectFile();
    EXPECT_EQ(ProjectSavedFlag, 0);
    EXPECT_EQ(ProjectFileName, "plan");
    ASSERT_EQ(GuiTestShown().size(), 2u);
    EXPECT_EQ(GuiTestShown()[1].Text,
              "Datei konnte nicht erstellt werden!\nIn diesem Ordner kann keine Datei angelegt werden.");
}

TEST_F(ProjectFileWindowTest, ReplacingADirectoryFailsAndLeavesItAlone) {
    mkdir((dir_ + "/plan.qdm").c_str(), 0755);
    PutFile(dir_ + "/plan.qdm/inside", {1, 2, 3});
    EXPECT_EQ(WriteFileReplacing(dir_ + "/plan.qdm", {9, 9, 9}), SaveFileResult::NotAFile);
    EXPECT_EQ(FileBytes(dir_ + "/plan.qdm/inside"), (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(EntryCount(dir_), 1);
}

TEST_F(ProjectFileWindowTest, RefusedOrMissingFileChangesNothing) {
    EnterFreeLoadDesign();
    SaveAs("good");
    const std::vector<unsigned char> good = FileBytes(dir_ + "/good.qdm");
    SetText(111, "aktuelles Projekt");
    ProjectSavedFlag = 1;

    std::vector<unsigned char> cut(good.begin(), good.begin() + 100);
    PutFile(dir_ + "/cut.qdm", cut);
    std::vector<unsigned char> damaged = good;
    damaged[4] = 42;  // series item 42
    PutFile(dir_ + "/damaged.qdm", damaged);
    ASSERT_EQ(mkfifo((dir_ + "/pipe.qdm").c_str(), 0644), 0);
    const std::string notAFile =
        "Datei konnte nicht geladen werden!\nDas ist keine Datei, sondern ein Ordner, ein Gerät oder eine Pipe.";

    struct Case {
        std::string path;
        std::string text;
    } cases[] = {
        {dir_ + "/cut.qdm", "Datei konnte nicht geladen werden!\n"
                            "Die Projektdatei ist unvollständig: sie endet vor dem Ende der Angaben."},
        {dir_ + "/damaged.qdm", "Datei konnte nicht geladen werden!\n"
                                "Die Projektdatei enthält eine ungültige Auswahl für „Tarvolin-Element“ (42)."},
        {dir_ + "/nothing-here.qdm", "Datei konnte nicht geladen werden!"},
        // A folder, a pipe without a writer (which would block a plain open for good) and a device
        // are no project files.
        {dir_, notAFile},
        {dir_ + "/pipe.qdm", notAFile},
        {"/dev/zero", notAFile},
    };
    const WindowSnapshot before = Snapshot();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        GuiTestClearShown();
        OpenWithDialog(c.path);
        ASSERT_EQ(GuiTestShown().size(), 2u);
        EXPECT_EQ(GuiTestShown()[1].Title, TextTable[464]);
        EXPECT_EQ(GuiTestShown()[1].Text, c.text);
        EXPECT_TRUE(Snapshot() == before);
        EXPECT_EQ(ProjectSavedFlag, 1);
    }
    EXPECT_FALSE(Exists(dir_ + "/nothing-here.qdm"));

    // A cancelled open dialog: no message, nothing changed.
    GuiTestClearShown();
    OpenWithDialog("");
    EXPECT_EQ(GuiTestShown().size(), 1u);
    EXPECT_TRUE(Snapshot() == before);
}

// A pipe named on the command line used to leave the main window dead: it is refused with its
// reason, and the next argument still opens.
TEST_F(ProjectFileWindowTest, PipeOnTheCommandLineIsRefusedAndTheProgramGoesOn) {
    EnterFreeLoadDesign();
    SaveAs("good");
    ASSERT_EQ(mkfifo((dir_ + "/pipe.qdm").c_str(), 0644), 0);
    GuiCloseWindow(MainWindow);
    GuiReleaseInstanceLock();
    SetCommandLineArgumentList({dir_ + "/pipe.qdm", dir_ + "/good.qdm"});
    GuiTestClearShown();
    ASSERT_TRUE(StartProgram());
    ASSERT_EQ(GuiTestShown().size(), 1u);
    EXPECT_EQ(GuiTestShown()[0].Text,
              "Datei konnte nicht geladen werden!\nDas ist keine Datei, sondern ein Ordner, ein Gerät oder eine Pipe.");
    HandleEvent(GuiEvent{});
    EXPECT_EQ(ProjectFileName, "good.qdm");
}

// What the last save or open said, after the dialog.
std::string LastMessage() { return GuiTestShown().empty() ? "" : GuiTestShown().back().Text; }

TEST_F(ProjectFileWindowTest, WriteProtectedFileIsRefusedInTheLanguageInForce) {
    EnterFreeLoadDesign();
    SaveAs("plan");
    const std::vector<unsigned char> old = FileBytes(dir_ + "/plan.qdm");
    ASSERT_EQ(chmod((dir_ + "/plan.qdm").c_str(), 0444), 0);
    const struct { void (*command)(); int language; const char *reason; } cases[] = {
        {CommandGerman, 1, "Die Datei ist schreibgeschützt und wurde nicht verändert."},
        {CommandFrench, 2, "Le fichier est protégé en écriture et n'a pas été modifié."},
        {CommandItalian, 3, "Il file è protetto da scrittura e non è stato modificato."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        c.command();
        SetText(111, "neuer Name");
        ProjectSavedFlag = 0;
        GuiTestClearShown();
        SaveAs("plan");
        EXPECT_EQ(FileBytes(dir_ + "/plan.qdm"), old);
        EXPECT_EQ(ProjectSavedFlag, 0);
        EXPECT_EQ(LastMessage(), TextTableAll[443][c.language] + "\n" + c.reason);
        EXPECT_EQ(EntryCount(dir_), 1);
    }
}

TEST_F(ProjectFileWindowTest, SavingThroughALinkKeepsTheLinkAndFillsItsFile) {
    EnterFreeLoadDesign();
    mkdir((dir_ + "/projects").c_str(), 0755);
    PutFile(dir_ + "/projects/plan.qdm", {1, 2, 3});
    ASSERT_EQ(symlink("projects/plan.qdm", (dir_ + "/plan.qdm").c_str()), 0);
    SaveAs("plan");
    EXPECT_EQ(ProjectSavedFlag, 1);
    struct stat s {};
    ASSERT_EQ(lstat((dir_ + "/plan.qdm").c_str(), &s), 0);
    EXPECT_TRUE(S_ISLNK(s.st_mode));
    // The file the link names now opens as the project.
    SetText(111, "anderes Projekt");
    OpenWithDialog(dir_ + "/projects/plan.qdm");
    EXPECT_EQ(GuiGetText(MainWindow, 111), "Haus Müller");
    EXPECT_EQ(EntryCount(dir_ + "/projects"), 1);
}

TEST_F(ProjectFileWindowTest, NameOfTwoHundredFiftyCharactersIsSaved) {
    EnterFreeLoadDesign();
    const std::string name(246, 'p');
    SaveAs(name);
    EXPECT_EQ(ProjectSavedFlag, 1);
    EXPECT_EQ(ProjectFileName, name);
    EXPECT_FALSE(FileBytes(dir_ + "/" + name + ".qdm").empty());
    EXPECT_EQ(EntryCount(dir_), 1);
}

TEST_F(ProjectFileWindowTest, RefusedFileIsExplainedInFrenchAndItalian) {
    EnterFreeLoadDesign();
    SaveAs("good");
    std::vector<unsigned char> damaged = FileBytes(dir_ + "/good.qdm");
    damaged[4] = 42;  // series item 42
    PutFile(dir_ + "/damaged.qdm", damaged);
    PutFile(dir_ + "/cut.qdm", std::vector<unsigned char>(damaged.begin(), damaged.begin() + 100));
    const struct { void (*command)(); int language; const char *path; const char *reason; } cases[] = {
        {CommandFrench, 2, "/damaged.qdm", "Le fichier de projet contient un choix non valable pour «Élément Tarvolin» (42)."},
        {CommandFrench, 2, "/cut.qdm", "Le fichier de projet est incomplet: il se termine avant la fin des données."},
        {CommandItalian, 3, "/damaged.qdm", "Il file di progetto contiene una scelta non valida per «Elemento Tarvolin» (42)."},
        {CommandItalian, 3, "/cut.qdm", "Il file di progetto è incompleto: termina prima della fine dei dati."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason);
        c.command();
        GuiTestClearShown();
        OpenWithDialog(dir_ + c.path);
        EXPECT_EQ(LastMessage(), TextTableAll[465][c.language] + "\n" + c.reason);
        EXPECT_EQ(LanguageIndex, c.language);
    }
}

TEST_F(ProjectFileWindowTest, TextTooLongForTheFileIsNotCutButReported) {
    EnterFreeLoadDesign();
    SaveAs("plan");
    const std::vector<unsigned char> old = FileBytes(dir_ + "/plan.qdm");
    // Leading zeros keep the length's value, so the field's own rules let the text stand.
    SetText(48, std::string(ProjectTextMaxBytes, '0') + "4500");
    ProjectSavedFlag = 0;
    GuiTestClearShown();
    SaveAs("plan");
    EXPECT_EQ(FileBytes(dir_ + "/plan.qdm"), old);
    EXPECT_EQ(ProjectSavedFlag, 0);
    EXPECT_EQ(LastMessage(), "Datei konnte nicht erstellt werden!\nEin Eintrag ist länger, als eine Zeile der "
                             "Projektdatei fasst (1000 Zeichen): „000000000000000000000000000000…“. Bitte kürzen Sie ihn.");
    // A text of exactly the line's length is saved whole.
    SetText(48, std::string(ProjectTextMaxBytes - 4, '0') + "4500");
    SaveAs("plan");
    EXPECT_EQ(ProjectSavedFlag, 1);
    SetText(48, "");
    OpenWithDialog(dir_ + "/plan.qdm");
    EXPECT_EQ(GuiGetText(MainWindow, 48), std::string(ProjectTextMaxBytes - 4, '0') + "4500");
}

// A small file system of its own is the only honest full disk; mounting one needs the right to.
TEST_F(ProjectFileWindowTest, FullDiskKeepsTheOldFileAndLeavesNoTemporaryFile) {
    const std::string disk = dir_ + "/disk";
    mkdir(disk.c_str(), 0755);
    if (mount("tmpfs", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno) << ")";
    struct Unmount {
        std::string at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{disk};
    EnterFreeLoadDesign();
    GuiTestQueueFileAnswer(disk + "/plan");
    SaveProjectFile();
    ASSERT_EQ(ProjectSavedFlag, 1);
    const std::vector<unsigned char> old = FileBytes(disk + "/plan.qdm");
    {
        std::ofstream filler(disk + "/filler", std::ios::binary);
        const std::vector<char> block(1024, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {}
    }
    SetText(111, "neuer Name");
    ProjectSavedFlag = 0;
    GuiTestClearShown();
    GuiTestQueueFileAnswer(disk + "/plan");
    SaveProjectFile();
    EXPECT_EQ(ProjectSavedFlag, 0);
    EXPECT_EQ(FileBytes(disk + "/plan.qdm"), old);
    EXPECT_EQ(EntryCount(disk), 2);  // the project and the filler, no temporary file
    EXPECT_EQ(LastMessage(), "Datei konnte nicht erstellt werden!\nAuf dem Datenträger ist nicht genug Platz; "
                             "die bisherige Datei ist unverändert.");
}

TEST_F(ProjectFileWindowTest, OlderFileWithoutCodeAndLanguageOpensWithDin) {
    EnterFreeLoadDesign();
    SaveAs("new");
    std::vector<unsigned char> bytes = FileBytes(dir_ + "/new.qdm");
    bytes.resize(bytes.size() - 20);  // fields 65 to 69 were added later
    PutFile(dir_ + "/old.qdm", bytes);
    ASSERT_EQ(GuiGetState(MainWindow, 318), 1);
    OpenWithDialog(dir_ + "/old.qdm");
    EXPECT_EQ(GuiGetState(MainWindow, 317), 1);
    EXPECT_EQ(GuiGetState(MainWindow, 318), 0);
    EXPECT_EQ(LanguageIndex, 1);
    EXPECT_EQ(GuiGetText(MainWindow, 111), "Haus Müller");
}

// A French EC project with category F (garages, only in the French list) keeps F and its
// 2.3 kN/m2 when it is opened in a German session; item 13 of the German list would be H.
TEST_F(ProjectFileWindowTest, FrenchOnlyCategoryKeepsItsMeaningAndLoad) {
    EnterFreeLoadDesign();
    SetState(23, 1);
    ApplyLiveLoadMode();
    LanguageIndex = 2;
    LiveLoadCategoryIndex = 13;
    ConfigureLoadInputsForCode();
    ASSERT_EQ(GuiCountItems(MainWindow, 4), 16);
    ApplyLiveLoadCategory();
    ASSERT_EQ(LiveLoadPsi2, 0.6f);
    // EC snow of class "mittel" with 0.7 / 0.2.
    SetState(20, 1);
    ApplySnowLoadOption();
    SetText(54, "1.2");
    SetState(320, 1);
    SnowInputMemory[1] = 1;
    SetState(321, 1);
    SnowInputMemory[2] = 1;
    SaveAs("garage");

    // Back to a German session with EC and another category.
    LanguageIndex = 1;
    LiveLoadCategoryIndex = 2;
    ConfigureLoadInputsForCode();
    ApplyLiveLoadCategory();
    SnowDurationClass = 2;
    SnowPsi0 = 0.5f;
    SnowPsi2 = 0.0f;
    OpenWithDialog(dir_ + "/garage.qdm");
    EXPECT_EQ(LanguageIndex, 2);
    EXPECT_EQ(GuiCountItems(MainWindow, 4), 16);
    EXPECT_EQ(GuiGetState(MainWindow, 4), 13);
    EXPECT_EQ(LiveLoadDurationClass, 3);
    EXPECT_EQ(LiveLoadPsi0, 0.7f);
    EXPECT_EQ(LiveLoadPsi2, 0.6f);
    EXPECT_EQ(CategoryLiveLineLoad, ElementWidth * 2.3f / 100.0f);
    EXPECT_EQ(SnowDurationClass, 3);
    EXPECT_EQ(SnowPsi0, 0.7f);
    EXPECT_EQ(SnowPsi2, 0.2f);
    // The project's language is in force at the end, the report's snow text included.
    EXPECT_EQ(SnowDurationText, TextTableAll[11][2]);
}

} // namespace

namespace {

// A save that fails before anything is written names the real cause, and the name under which it
// was tried is left as it was.
TEST_F(ProjectFileWindowTest, FailedSaveNamesItsCause) {
    EnterFreeLoadDesign();
    mkdir((dir_ + "/folder.qdm").c_str(), 0755);
    mkfifo((dir_ + "/pipe.qdm").c_str(), 0644);
    symlink("/dev/null", (dir_ + "/device.qdm").c_str());
    symlink("loop-b.qdm", (dir_ + "/loop-a.qdm").c_str());
    symlink("loop-a.qdm", (dir_ + "/loop-b.qdm").c_str());
    const std::string notAFile = "Unter diesem Namen steht ein Ordner, ein Gerät oder eine Pipe, keine Datei; es "
                                 "wurde nichts geschrieben.";
    const struct { std::string name, reason; } cases[] = {
        {"folder", notAFile},
        {"pipe", notAFile},
        {"device", notAFile},
        {std::string(300, 'n'), "Der Dateiname ist zu lang für das Dateisystem; es wurde nichts geschrieben."},
        {"loop-a", "Der Name führt über eine Schleife symbolischer Links zu keiner Datei."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.substr(0, 20));
        ProjectSavedFlag = 0;
        GuiTestClearShown();
        SaveAs(c.name);
        ASSERT_EQ(GuiTestShown().size(), 2u);  // the dialog, then the reason; no question about replacing
        EXPECT_EQ(GuiTestShown()[1].Title, TextTable[442]);
        EXPECT_EQ(GuiTestShown()[1].Text, "Datei konnte nicht erstellt werden!\n" + c.reason);
        EXPECT_EQ(ProjectSavedFlag, 0);
    }
    struct stat s {};
    EXPECT_TRUE(stat((dir_ + "/folder.qdm").c_str(), &s) == 0 && S_ISDIR(s.st_mode));
    EXPECT_TRUE(stat((dir_ + "/pipe.qdm").c_str(), &s) == 0 && S_ISFIFO(s.st_mode));
    EXPECT_TRUE(stat("/dev/null", &s) == 0 && S_ISCHR(s.st_mode));
    EXPECT_EQ(EntryCount(dir_), 5);  // no temporary file and no file in place of any of them
}

// Another user's file in a sticky folder, and the user's own file in a folder the user may not
// write: each is refused with its own reason (run as an unprivileged user in a child process).
TEST_F(ProjectFileWindowTest, SaveOverAnotherUsersFileOrInAProtectedFolderSaysWhy) {
    if (getuid() != 0) GTEST_SKIP() << "needs root to make files of another user";
    EnterFreeLoadDesign();
    chmod(dir_.c_str(), 0755);
    mkdir((dir_ + "/sticky").c_str(), 01777);
    chmod((dir_ + "/sticky").c_str(), 01777);
    PutFile(dir_ + "/sticky/plan.qdm", {1, 2, 3});
    chmod((dir_ + "/sticky/plan.qdm").c_str(), 0666);
    mkdir((dir_ + "/closed").c_str(), 0755);
    PutFile(dir_ + "/closed/mine.qdm", {4, 5});
    ASSERT_EQ(chown((dir_ + "/closed/mine.qdm").c_str(), 65534, 65534), 0);
    const struct { const char *name, *reason; } cases[] = {
        {"/sticky/plan", "Die Datei gehört einem anderen Benutzer und darf in diesem Ordner nicht ersetzt werden."},
        {"/closed/mine", "Der Ordner ist schreibgeschützt; die Datei wurde nicht verändert."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir_ + c.name;
        const std::string expected = std::string("Datei konnte nicht erstellt werden!\n") + c.reason;
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
            GuiTestClearShown();
            GuiTestQueueFileAnswer(path);
            GuiTestQueueMessageAnswer(GUI_ANSWER_YES);  // replace the existing file
            SaveProjectFile();
            const auto &shown = GuiTestShown();
            _exit(shown.size() == 3 && shown[2].Text == expected && ProjectSavedFlag == 0 ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_EQ(FileBytes(dir_ + "/sticky/plan.qdm"), (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(FileBytes(dir_ + "/closed/mine.qdm"), (std::vector<unsigned char>{4, 5}));
    EXPECT_EQ(EntryCount(dir_ + "/sticky"), 1);
    EXPECT_EQ(EntryCount(dir_ + "/closed"), 1);
}

// Choosing another existing file asks with the toolkit's own question; No goes back to the dialog
// and keeps the file, Yes replaces it; the project's own file is saved again without a question.
TEST_F(ProjectFileWindowTest, SavingOverAnotherExistingFileAsksFirst) {
    EnterFreeLoadDesign();
    SaveAs("plan");
    ASSERT_EQ(GuiTestShown().size(), 1u);  // a new file: no question
    PutFile(dir_ + "/other.qdm", {1, 2, 3});

    GuiTestClearShown();
    GuiTestQueueFileAnswer(dir_ + "/other");
    GuiTestQueueMessageAnswer(GUI_ANSWER_NO);
    GuiTestQueueFileAnswer("");  // the dialog again, cancelled
    SaveProjectFile();
    const auto &shown = GuiTestShown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].Kind, GUI_SHOWN_MESSAGE);
    EXPECT_EQ(shown[1].Buttons, GUI_MB_YES_NO);
    EXPECT_EQ(shown[1].Title, TextTable[441]);
    EXPECT_EQ(shown[1].Text, "Die Datei other.qdm existiert bereits.\nSoll sie überschrieben werden?");
    EXPECT_EQ(shown[2].Kind, GUI_SHOWN_SAVE_FILE);
    EXPECT_EQ(FileBytes(dir_ + "/other.qdm"), (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(ProjectFileName, "plan");

    GuiTestClearShown();
    GuiTestQueueFileAnswer(dir_ + "/other.qdm");
    GuiTestQueueMessageAnswer(GUI_ANSWER_YES);
    SaveProjectFile();
    EXPECT_EQ(GuiTestShown().size(), 2u);
    EXPECT_EQ(FileBytes(dir_ + "/other.qdm"), FileBytes(dir_ + "/plan.qdm"));
    EXPECT_EQ(ProjectFileName, "other.qdm");

    // Its own file again: no question.
    GuiTestClearShown();
    SaveAs("other.qdm");
    EXPECT_EQ(GuiTestShown().size(), 1u);
    EXPECT_EQ(ProjectSavedFlag, 1);

    // The question in French and Italian comes from the toolkit's translation, with the file name.
    for (void (*command)() : {CommandFrench, CommandItalian}) {
        command();
        GuiTestClearShown();
        GuiTestQueueFileAnswer(dir_ + "/plan");
        GuiTestQueueMessageAnswer(GUI_ANSWER_NO);
        SaveProjectFile();
        ASSERT_GE(GuiTestShown().size(), 2u);
        const std::string &text = GuiTestShown()[1].Text;
        EXPECT_NE(text.find("plan.qdm"), std::string::npos) << text;
        EXPECT_EQ(text.find("already exists"), std::string::npos) << text;
        EXPECT_EQ(text.find("existiert"), std::string::npos) << text;
    }
}

// The file dialogs open in the user's home at first, in the folder of the last file chosen when no
// project is open, and in the folder of the open project once there is one.
TEST_F(ProjectFileWindowTest, FileDialogsStartWhereTheUsersFilesAre) {
    const char *home = std::getenv("HOME");
    const std::string oldHome = home ? home : "";
    setenv("HOME", dir_.c_str(), 1);
    mkdir((dir_ + "/projects").c_str(), 0755);
    mkdir((dir_ + "/elsewhere").c_str(), 0755);
    GuiTestSetModalHooks(true);  // a new run: no folder used yet
    OpenProjectPath.clear();

    OpenWithDialog("");
    ASSERT_EQ(GuiTestShown().size(), 1u);
    EXPECT_EQ(GuiTestShown()[0].DefaultText, dir_);

    // No project yet: the folder of the last file chosen.
    OpenWithDialog(dir_ + "/elsewhere/none.qdm");
    GuiTestClearShown();
    OpenWithDialog("");
    EXPECT_EQ(GuiTestShown()[0].DefaultText, dir_ + "/elsewhere");

    // Saved into a folder: both dialogs start there, whatever was chosen elsewhere since.
    EnterFreeLoadDesign();
    SaveAs("projects/plan");
    OpenWithDialog(dir_ + "/elsewhere/none.qdm");
    GuiTestClearShown();
    OpenWithDialog("");
    SaveAs("");
    ASSERT_EQ(GuiTestShown().size(), 2u);
    EXPECT_EQ(GuiTestShown()[0].DefaultText, dir_ + "/projects");
    EXPECT_EQ(GuiTestShown()[1].DefaultText, dir_ + "/projects");
    setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
