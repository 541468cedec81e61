// Fixture of the calculation tests: the program started headless on a pretended large desktop,
// modal answers from the queue, an own section applied (a solid 200 mm C24 board, 625 mm wide),
// and helpers that act on the main window as a person would, through the event queue.
#pragma once
#include "analysis/analysis.h"
#include "app/app.h"
#include "program/conventions.h"
#include "gui/gui.h"
#include "input/input.h"
#include "section/section.h"
#include "tests/app/main_window_actions.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

class CalculationTest : public ::testing::Test {
protected:
    static constexpr float kThickness = 200.0f;  // mm
    static constexpr float kWidth = 625.0f;      // mm

    void SetUp() override {
        ASSERT_TRUE(GuiInit(0, nullptr));
        GuiTestSetModalHooks(true);
        GuiTestClearShown();
        GuiClearEvents();
        GuiTestSetDesktopSize(1280, 1024);
        lockPath_ = ::testing::TempDir() + "qdm-calc-test-" + std::to_string(getpid()) + ".lock";
        GuiTestSetInstanceLockPath(lockPath_);
        SetCommandLineArgumentList({});
        ASSERT_TRUE(StartProgram());
        ApplySolidSection(kThickness, false);
    }

    void TearDown() override {
        for (int window : {0, 3, 4, 5, 11, 12}) GuiCloseWindow(window);
        GuiProcessPending();
        GuiClearEvents();
        GuiTestClearShown();
        GuiReleaseInstanceLock();
        GuiTestSetInstanceLockPath("");
        GuiTestSetDesktopSize(0, 0);
        unlink(lockPath_.c_str());
    }

    // One longitudinal C24 layer over the whole width, EC material values, as an own section that
    // the editor has applied. A finger joint in a layer of 6 mm or less makes the section refused.
    static void ApplySolidSection(float thickness, bool fingerJoint) {
        SetSectionStartValues();
        LoadMaterialTableVariant(kMaterialEc);
        LayerCount = 1;
        LayerThickness[1] = thickness;
        CrossLayerFlag[1] = 0;
        MaterialIndex[1] = 0;
        NetWidth[1] = kWidth;
        ContactWidth[1] = 0;
        CrossShare[1] = 0;
        CrossLayerList.Count = 0;
        SectionWidth = kWidth;
        SectionEditorStates states;
        states.MaterialText[1] = "C24";
        states.FingerJointBoxes[0] = fingerJoint ? 1 : 0;
        ApplySectionStatesToAnalysis(states);
        ResetGammaPassState();
        SectionInputError = 0;
        ElementSource = 2;
        ElementWidth = kWidth / 10.0f;
        // Opening a load tab takes the self weight from the section's mass again: 0.5 kN/m.
        SectionMassPerMetre = 0.5f * 1000.0f / 9.81f;
        SelfWeightLineLoad = SectionMassPerMetre * 9.81f / 1000.0f;
    }

    static void Type(int control, const std::string &text) {
        GuiSimulateFocus(MainWindow, control);
        GuiSimulateTyping(MainWindow, control, text);
        Pump();
    }

    // Two spans of `span` mm, no cantilevers, free imposed loads, then the line-load tab, whose
    // check of the system enables the calculate button.
    static void EnterTwoSpanSystem(const std::string &span, const std::string &g, const std::string &q) {
        Choose(InputPanel, 1);
        Choose(3, 1);  // "2" spans
        Type(48, span);
        Type(49, span);
        Choose(InputPanel, 2);
        if (GuiGetState(MainWindow, 23) == 1) Click(23);  // imposed loads free per field
        Type(57, g);
        Type(58, g);
        Type(64, q);
        Type(65, q);
    }

    static void PressCalculate() { Click(CalculateButton); }

    static std::string Text(int control) { return GuiGetText(MainWindow, control); }
    static bool Visible(int control) { return GuiControlVisible(MainWindow, control); }

    // The picture the calculate button shows now (310, 311 or 312; 0 when none matches).
    static int ButtonPicture() {
        return CalculateButtonPicture(::testing::TempDir() + "qdm-calc-" + std::to_string(getpid()) + "-");
    }

    static int MessagesTitled(const std::string &title) {
        int count = 0;
        for (const GuiShown &s : GuiTestShown())
            if (s.Kind == GUI_SHOWN_MESSAGE && s.Title == title) ++count;
        return count;
    }

    std::string lockPath_;
};
