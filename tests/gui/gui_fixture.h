// Test fixture of the platform layer: the toolkit started once, the modal hooks on, every
// window of a test closed and the queue emptied afterwards.
#pragma once
#include "gui/gui.h"

#include <gtest/gtest.h>

#include <vector>

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GuiInit(0, nullptr));
    GuiTestSetModalHooks(true);
    GuiTestClearShown();
    GuiClearEvents();
  }
  void TearDown() override {
    for (int window : {0, 1, 2, 3, 4, 5, 11, 12}) GuiCloseWindow(window);
    GuiProcessPending();
    GuiClearEvents();
    GuiTestClearShown();
  }

  // Every event queued now, in order.
  static std::vector<GuiEvent> Drain() {
    std::vector<GuiEvent> events;
    GuiEvent event;
    while (GuiPollEvent(&event)) events.push_back(event);
    return events;
  }

  static bool OpenPlainWindow(int window, int w = 400, int h = 300) {
    return GuiOpenWindow(window, 10, 10, w, h, "test", GUI_WINDOW_TITLE | GUI_WINDOW_CLOSE_BOX);
  }
};
