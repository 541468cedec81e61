// Test fixture of the application shell: a pretended desktop, modal answers from the queue, the
// single-instance lock on a file of this test, and the program started as a person would see it.
#pragma once
// The whole program as the shell sees it: the tests on the main window read every subsystem's state.
#include "analysis/analysis.h"
#include "app/app.h"
#include "catalogue/catalogue.h"
#include "diagrams/diagrams.h"
#include "gui/gui.h"
#include "input/input.h"
#include "section/section.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>
#include <vector>

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GuiInit(0, nullptr));
        GuiTestSetModalHooks(true);
        GuiTestClearShown();
        GuiClearEvents();
        GuiTestSetDesktopSize(1280, 1024);
        lockPath_ = ::testing::TempDir() + "qdm-shell-test-" + std::to_string(getpid()) + ".lock";
        GuiTestSetInstanceLockPath(lockPath_);
        SetCommandLineArgumentList({});
        // The catalogue loader's one-second pause only shows its waiting picture; tests skip it.
        CatalogueLoadPauseMs = 0;
        SaveBeforeQuit = SaveProjectFile;
    }

    void TearDown() override {
        CatalogueLoadPauseMs = 1000;
        for (int window : {0, 3, 4, 5, 11, 12}) GuiCloseWindow(window);
        GuiProcessPending();
        GuiClearEvents();
        GuiTestClearShown();
        GuiTestSetKeyDown(GUI_KEY_F1, false);
        GuiTestSetKeyDown(GUI_KEY_F12, false);
        GuiReleaseInstanceLock();
        ReleaseOtherCopy();
        GuiTestSetInstanceLockPath("");
        GuiTestSetDesktopSize(0, 0);
        SaveBeforeQuit = SaveProjectFile;
        unlink(lockPath_.c_str());
    }

    // Holds the instance lock as a running copy of the program would.
    void PretendOtherCopyRuns() {
        otherCopyFd_ = open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(otherCopyFd_, 0);
        ASSERT_EQ(flock(otherCopyFd_, LOCK_EX | LOCK_NB), 0);
    }

    void ReleaseOtherCopy() {
        if (otherCopyFd_ < 0) return;
        flock(otherCopyFd_, LOCK_UN);
        close(otherCopyFd_);
        otherCopyFd_ = -1;
    }

public:
    static GuiEvent ControlEvent(int window, int control, GuiSubKind sub = GUI_SUB_CLICKED,
                                 GuiEventType type = GUI_TYPE_LEFT_CLICK) {
        GuiEvent e;
        e.Kind = GUI_EVENT_CONTROL;
        e.Window = window;
        e.Control = control;
        e.Type = type;
        e.SubKind = sub;
        return e;
    }

    static GuiEvent CommandEvent(int window, int command) {
        GuiEvent e;
        e.Kind = GUI_EVENT_COMMAND;
        e.Window = window;
        e.Control = command;
        return e;
    }

    static GuiEvent CloseRequest(int window = MainWindow) {
        GuiEvent e;
        e.Kind = GUI_EVENT_CLOSE_REQUEST;
        e.Window = window;
        return e;
    }

protected:
    std::string lockPath_;
    int otherCopyFd_ = -1;
};
