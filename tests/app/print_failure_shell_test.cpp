// Printing to a PDF file that cannot be finished, from the result window's print button and from
// the toolbar's print: each failure says so once with its cause, and leaves no broken file behind.
#include "shell_fixture.h"
#include "design_session.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace session;

// Each test starts with a finished calculation and its result window open, so both ways of
// printing are available. The helpers that need no fixture state are static.
class PrintFailureTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(StartProgram());
        Pump();
        ChooseCatalogueElement();
        Click(GraphicsOutputBox);
        EnterSystemAndLoads();
        Click(CalculateButton);
        ASSERT_TRUE(GuiWindowExists(ResultWindow));
        // The process id keeps test processes running at the same time out of each other's folder.
        dir_ = ::testing::TempDir() + "qdm-print-" + std::to_string(getpid());
        mkdir(dir_.c_str(), 0755);
    }
    void TearDown() override {
        const std::string cmd = "rm -rf '" + dir_ + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cleanup";
        ShellTest::TearDown();
    }
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        // Other kinds of shown entries are skipped. Joining title and text with "|" lets one
        // string comparison check both.
        for (const GuiShown &s : GuiTestShown())
            if (s.Kind == GUI_SHOWN_MESSAGE) texts.push_back(s.Title + "|" + s.Text);
        return texts;
    }
    // Prints with `press` into `pdf`; with `bytes` > 0 the disk takes only that many bytes more.
    static void PrintTo(void (*press)(), const std::string &pdf, rlim_t bytes) {
        // Cleared first, so that Messages() afterwards holds only what this print showed.
        GuiTestClearShown();
        GuiTestQueuePrintAnswer(pdf, 150);
        struct rlimit before {};
        getrlimit(RLIMIT_FSIZE, &before);
        // Copying the old limits keeps the hard limit; only the soft one is lowered, so it can be
        // raised again without privileges.
        struct rlimit tight = before;
        tight.rlim_cur = bytes;
        // A write past the file size limit raises SIGXFSZ, which by default ends the process.
        // Ignored, it makes the write fail with an error the program can report.
        void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        if (bytes > 0) setrlimit(RLIMIT_FSIZE, &tight);
        press();
        // The limit goes back before the signal handler does, so no write meets the tight limit
        // with the default action in force. It holds for the whole process, not just the PDF.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
    }
    static bool Exists(const std::string &path) {
        struct stat s {};
        return stat(path.c_str(), &s) == 0;
    }
    std::string dir_;
};

void PressResultViewPrint() { Click(306, ResultWindow); }
void PressToolbarPrint() {
    Click(305, ResultWindow);
    GuiSimulateToolBarClick(MainWindow, MainToolBar, 275);
    Pump();
}

TEST_F(PrintFailureTest, EveryFailedPrintSaysSoOnceWithItsCauseAndLeavesNoFile) {
    const std::string noRoom = "Tarvolin QDM|Drucker nicht bereit!\nAuf dem Datenträger ist nicht genug Platz.";
    const std::string noFile =
        "Tarvolin QDM|Der Druckauftrag konnte nicht gestartet werden.\nDie Druckdatei konnte nicht angelegt werden.";
    // With 16 bytes the file can be created but not filled; with 0 no limit is set, and the
    // missing folder alone makes creating it fail.
    const struct { const char *name; void (*press)(); const char *file; rlim_t bytes; std::string message; } cases[] = {
        {"result view, full disk", PressResultViewPrint, "/view.pdf", 16, noRoom},
        {"result view, no such folder", PressResultViewPrint, "/missing/view.pdf", 0, noFile},
        {"report, full disk", PressToolbarPrint, "/report.pdf", 16, noRoom},
        {"report, no such folder", PressToolbarPrint, "/missing/report.pdf", 0, noFile},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string pdf = dir_ + c.file;
        PrintTo(c.press, pdf, c.bytes);
        const std::vector<std::string> shown = Messages();
        // Must stop here on a wrong count, since shown[0] does not exist when nothing was shown.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], c.message);
        EXPECT_FALSE(Exists(pdf));
    }
}

// A print that succeeds keeps its file; the causes read in French and Italian too.
TEST_F(PrintFailureTest, AFinishedPrintKeepsItsFileAndTheCauseIsToldInEveryLanguage) {
    PrintTo(PressResultViewPrint, dir_ + "/view.pdf", 0);
    EXPECT_TRUE(Messages().empty());
    struct stat s {};
    ASSERT_EQ(stat((dir_ + "/view.pdf").c_str(), &s), 0);
    // The size rules out a file that was only created or cut short.
    EXPECT_GT(s.st_size, 1000);
    const struct { void (*command)(); const char *text; } cases[] = {
        {CommandFrench, "Tarvolin QDM|Imprimante non prête!\nIl n'y a pas assez de place sur le disque."},
        {CommandItalian, "Tarvolin QDM|Stampante non pronta!\nNon c'è abbastanza spazio sul disco."},
    };
    for (const auto &c : cases) {
        // The language changes in the running program, with the result window still open from
        // SetUp.
        c.command();
        PrintTo(PressResultViewPrint, dir_ + "/lang.pdf", 16);
        const std::vector<std::string> shown = Messages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], c.text);
    }
}

}  // namespace
