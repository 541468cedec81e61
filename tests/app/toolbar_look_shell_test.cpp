// The print buttons of the main window's toolbar as a person sees them: disabled, their pictures
// are grey and pale; enabled, they show dark outlines and colour again.
#include "shell_fixture.h"
#include "main_window_actions.h"

#include <algorithm>

namespace {

using ToolbarLookTest = ShellTest;

constexpr int Disabled = 9101, Enabled = 9102;

struct Look {
    int darkest = 255;  // the lowest grey value of the pixels
    int colourful = 0;  // the largest difference between two channels of a pixel
};

// The look of the pixels that differ between the two grabs, in the toolbar strip.
Look LookOfChangedPixels(int image, int other) {
    Look look;
    int changed = 0;
    for (int y = 0; y < GuiToolBarHeight(); ++y)
        for (int x = 0; x < GuiImageWidth(image); ++x) {
            const uint32_t p = GuiImagePixel(image, x, y);
            if (p == GuiImagePixel(other, x, y)) continue;
            ++changed;
            const int r = GuiRed(p), g = GuiGreen(p), b = GuiBlue(p);
            look.darkest = std::min(look.darkest, (r * 11 + g * 16 + b * 5) / 32);
            look.colourful = std::max({look.colourful, std::abs(r - g), std::abs(g - b), std::abs(r - b)});
        }
    EXPECT_GT(changed, 20) << "the two print buttons look different enabled and disabled";
    return look;
}

TEST_F(ToolbarLookTest, DisabledPrintButtonsAreVisiblyGreyed) {
    ASSERT_TRUE(StartProgram());
    Pump();
    ASSERT_FALSE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 275)) << "printing waits for a calculation";
    ASSERT_TRUE(GuiGrabWindowImage(MainWindow, Disabled));
    for (int command : {275, 276}) GuiEnableToolBarButton(MainWindow, MainToolBar, command, true);
    ASSERT_TRUE(GuiGrabWindowImage(MainWindow, Enabled));

    const Look disabled = LookOfChangedPixels(Disabled, Enabled), enabled = LookOfChangedPixels(Enabled, Disabled);
    EXPECT_LE(disabled.colourful, 6) << "disabled pictures are grey";
    EXPECT_GE(disabled.darkest, 140) << "disabled pictures are pale";
    EXPECT_LE(enabled.darkest, 80) << "enabled pictures keep their dark outline";
    GuiFreeImage(Disabled);
    GuiFreeImage(Enabled);
}

}  // namespace
