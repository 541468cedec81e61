// Under a real X server with a window manager: the result window and the cross-section editor
// ask the window manager for no close, and its close (_NET_CLOSE_WINDOW, Alt+F4) sent to them
// all the same leaves the program running with its inputs. Needs Xvfb, openbox, wmctrl, xdotool
// and xprop; without them the test is skipped.
#include "shell_fixture.h"
#include "design_session.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace session;

bool OnPath(const char *program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Output(const std::string &command) {
    std::string out;
    if (FILE *pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

// Starts a helper with its output dropped (it must not hold the test's output open) and ending
// with this process, even when the test is aborted.
pid_t Spawn(const std::vector<std::string> &args) {
    pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char *> argv;
        for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Runs the program's events for a while, as its loop would between a person's actions.
void PumpFor(int milliseconds) {
    for (int t = 0; t < milliseconds; t += 20) {
        Pump();
        usleep(20000);
    }
}

class WindowManagerCloseTest : public ShellTest {
protected:
    static void SetUpTestSuite() {
#if defined(__SANITIZE_ADDRESS__)
        missing_ = " a build without the address sanitizer (the X keyboard library trips it)";
        return;
#endif
        for (const char *tool : {"Xvfb", "openbox", "wmctrl", "xdotool", "xprop"})
            if (!OnPath(tool)) missing_ += std::string(" ") + tool;
        if (!missing_.empty()) {
            missing_ += " (installed by the test set-up)";
            return;
        }
        // One X server at a time: servers started together may pick the same display.
        lock_ = open("/tmp/qdm-window-manager-test.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock_ >= 0) flock(lock_, LOCK_EX);
        int fds[2];
        if (pipe(fds) != 0) return;
        server_ =
            Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        close(fds[1]);
        char number[32] = {};
        ssize_t n = read(fds[0], number, sizeof number - 1);
        close(fds[0]);
        if (n <= 0) return;
        display_ = ":" + std::to_string(std::strtol(number, nullptr, 10));
        setenv("DISPLAY", display_.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        manager_ = Spawn({"openbox", "--sm-disable"});
        // The window manager stands once it has taken the root window's supporting-check property.
        for (int i = 0;
             i < 100 && Output("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") == std::string::npos; ++i)
            usleep(50000);
    }
    static void TearDownTestSuite() {
        for (pid_t *pid : {&manager_, &server_})
            if (*pid > 0) {
                kill(*pid, SIGTERM);
                waitpid(*pid, nullptr, 0);
                *pid = -1;
            }
        if (lock_ >= 0) close(lock_);
        lock_ = -1;
    }
    void SetUp() override {
        if (!missing_.empty()) GTEST_SKIP() << "needs" << missing_;
        if (display_.empty()) GTEST_SKIP() << "the X server did not start";
        ShellTest::SetUp();
        ASSERT_TRUE(StartProgram());
        PumpFor(300);
        GuiTestClearShown();
    }
    void TearDown() override {
        if (!missing_.empty() || display_.empty()) return;
        ShellTest::TearDown();
    }

    // The X window of a title, "" when none is mapped.
    static std::string WindowId(const std::string &title) {
        std::string pattern;
        for (char c : title) {
            if (std::string("\\.^$|()[]{}*+?'").find(c) != std::string::npos) pattern += c == '\'' ? "." : "\\";
            if (c != '\'') pattern += c;
        }
        std::string id = Output("xdotool search --onlyvisible --name '^" + pattern + "$' 2>/dev/null | head -n 1");
        while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
        return id;
    }
    // The window manager's close as _NET_CLOSE_WINDOW (its menu, wmctrl) or as Alt+F4; what
    // arrives is handled as the loop would. A key sent before the manager made the window active
    // is lost, so it is sent again while the window stands (openbox delivers close to every window).
    static void SendWindowManagerClose(int window, const std::string &id, bool altF4) {
        for (int attempt = 0; attempt < 3 && GuiWindowExists(window); ++attempt) {
            if (altF4)
                std::system(
                    ("xdotool windowactivate --sync " + id + " key --clearmodifiers alt+F4 2>/dev/null").c_str());
            else std::system(("wmctrl -i -c " + id).c_str());
            PumpFor(600);
        }
    }
    static void ExpectStillRunningWithInputs() {
        EXPECT_EQ(ProgramEndRequested, 0);
        EXPECT_TRUE(GuiTestShown().empty()) << "no save question";
        ASSERT_TRUE(GuiWindowExists(MainWindow));
        EXPECT_EQ(GuiGetText(MainWindow, Span1Field), "4500");
        EXPECT_EQ(GuiGetText(MainWindow, Span2Field), "4500");
        EXPECT_EQ(GuiGetText(MainWindow, ExtraDead1Field), "1.0");
    }
    // The window asks the window manager for no close function (Motif hints: flags bit 1 says the
    // function list counts, function 0x20 is close). Some managers (openbox) offer close anyway.
    static void ExpectNoCloseAsked(const std::string &id) {
        const std::string hints = Output("xprop -id " + id + " _MOTIF_WM_HINTS");
        unsigned flags = 0, functions = 0;
        ASSERT_EQ(std::sscanf(hints.c_str(), "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = %x, %x", &flags, &functions), 2)
            << hints;
        EXPECT_TRUE(flags & 1u) << hints;
        EXPECT_FALSE(functions & 0x20u) << hints;
    }

    static inline std::string missing_, display_;
    static inline pid_t server_ = -1, manager_ = -1;
    static inline int lock_ = -1;
};

TEST_F(WindowManagerCloseTest, ResultWindowAsksForNoCloseAndItsCloseKeepsTheProgram) {
    ChooseCatalogueElement();
    Click(GraphicsOutputBox);
    EnterSystemAndLoads();
    Click(CalculateButton);
    ASSERT_TRUE(GuiWindowExists(ResultWindow));
    PumpFor(300);
    const std::string id = WindowId(GuiGetWindowTitle(ResultWindow));
    ASSERT_FALSE(id.empty()) << "result window not mapped";
    GuiTestClearShown();
    ExpectNoCloseAsked(id);
    SendWindowManagerClose(ResultWindow, id, false);
    ExpectStillRunningWithInputs();
    // openbox offers close anyway and delivers it; the window then ran button 305's steps.
    EXPECT_FALSE(GuiWindowExists(ResultWindow));
    EXPECT_TRUE(GuiWindowEnabled(MainWindow));
    EXPECT_EQ(CalculationCurrentFlag, 0);
}

TEST_F(WindowManagerCloseTest, EditorAsksForNoCloseAndAltF4KeepsTheProgram) {
    EnterFreeSectionMode(::testing::TempDir() + "qdm-wm-access-" + std::to_string(getpid()));
    ASSERT_EQ(FreeSectionModeFlag, 1);
    EnterSystemAndLoads();
    Choose(InputPanel, 0);
    Click(EditorButton);
    ASSERT_TRUE(GuiWindowExists(SectionEditorWindow));
    PumpFor(300);
    const std::string id = WindowId(GuiGetWindowTitle(SectionEditorWindow));
    ASSERT_FALSE(id.empty()) << "editor not mapped";
    GuiTestClearShown();
    ExpectNoCloseAsked(id);
    SendWindowManagerClose(SectionEditorWindow, id, true);
    ExpectStillRunningWithInputs();
    EXPECT_FALSE(GuiWindowExists(SectionEditorWindow));
    EXPECT_TRUE(GuiWindowEnabled(MainWindow)) << "as after \"Beenden\"";
}

// The main window keeps its close box, and the window manager's close reaches the quit path.
TEST_F(WindowManagerCloseTest, MainWindowCloseStillAsksToSave) {
    ProjectSavedFlag = 0;
    const std::string id = WindowId(GuiGetWindowTitle(MainWindow));
    ASSERT_FALSE(id.empty());
    EXPECT_NE(Output("xprop -id " + id + " _NET_WM_ALLOWED_ACTIONS").find("_NET_WM_ACTION_CLOSE"), std::string::npos);
    GuiTestQueueMessageAnswer(GUI_ANSWER_CANCEL);
    std::system(("wmctrl -i -c " + id).c_str());
    PumpFor(400);
    EXPECT_EQ(GuiTestShown().size(), 1u);
    EXPECT_EQ(ProgramEndRequested, 0);
}

}  // namespace
