// The shared set-up of the Material tab tests: the real main window started without the loader's
// pause, events pumped through the dispatch, and the catalogue state put back afterwards.
#pragma once
#include "tests/app/shell_fixture.h"

#include "catalogue/catalogue.h"
#include "input/input.h"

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
};
