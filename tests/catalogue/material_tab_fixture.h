// The shared set-up of the Material tab tests: the real main window started without the loader's
// pause, events pumped through the dispatch, and the catalogue state put back afterwards.
#pragma once
#include "tests/app/design_session.h"
#include "tests/app/shell_fixture.h"

#include "catalogue/catalogue.h"
#include "input/input.h"

#include <string>
#include <vector>

class MaterialTabShellTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (int c = 0; c < 3; ++c)
            for (int t = 0; t < 3; ++t) builtInSelections[c][t] = FireClassSelections[c][t];
        CatalogueLoadPauseMs = 0;
        ASSERT_TRUE(StartProgram());
        Pump();
        LoadingState = 0;
        GuiTestClearShown();
    }

    void TearDown() override {
        // Tests plug stand-in catalogues in; the built-in ones come back.
        for (int c = 0; c < 3; ++c)
            for (int t = 0; t < 3; ++t) FireClassSelections[c][t] = builtInSelections[c][t];
        CatalogueLoadPauseMs = 1000;
        ElementSource = 0;
        ShellTest::TearDown();
    }

    CatalogueSelection builtInSelections[3][3] = {};

    static void Pump() {
        GuiEvent e;
        while (GuiPollEvent(&e)) HandleEvent(e);
    }
    // A person's choice of an item: the new state, then the list's event through the dispatch.
    static void Choose(int control, int item) {
        GuiSetState(MainWindow, control, item);
        HandleEvent(ControlEvent(MainWindow, control));
        Pump();
    }
    // The short print-out printed with the toolbar button into the PDF `pdf`, its drawing recorded.
    static void PrintRecorded(const std::string &pdf) {
        GuiTestClearDrawn();
        GuiTestRecordDrawing(true);
        GuiTestQueuePrintAnswer(pdf, 300);
        GuiSimulateToolBarClick(MainWindow, MainToolBar, 275);
        Pump();
        GuiTestRecordDrawing(false);
    }
    // The texts the last recorded drawing holds, in drawing order.
    static std::vector<GuiDrawn> RecordedTexts() {
        std::vector<GuiDrawn> texts;
        for (const GuiDrawn &d : GuiTestDrawn())
            if (d.Kind == GUI_DRAWN_TEXT) texts.push_back(d);
        return texts;
    }
    // Clicks into a main window field, empties it, types and leaves it for the tab control.
    static void Type(int control, const std::string &text) { session::Type(control, text); }
    // Velda Q3, spruce, closed soffit, two additional layers, 169 mm: a section in every fire class.
    static void ChooseVeldaQ3Z2() {
        Choose(9, 1);
        Choose(11, 1);
        Choose(12, 1);
        Choose(13, 2);
        Choose(10, 0);
    }
    // One span of 4.00 m with 1.0 kN/m2 additional permanent and 2.0 kN/m2 imposed load, calculated.
    static void CalculateOneSpan() {
        Choose(InputPanel, session::GeometryTab);
        Choose(session::SpanCountList, 0);
        Type(session::Span1Field, "4000");
        Choose(InputPanel, session::LineLoadTab);
        if (GuiGetState(MainWindow, session::LiveByCategoryBox) == 1) Click(session::LiveByCategoryBox);
        Type(session::ExtraDead1Field, "1.0");
        Type(session::Live1Field, "2.0");
        Click(CalculateButton);
    }
};
