// The look of captions within the program's fixed control sizes: lines break at spaces only, as
// static text does, and labels lying over one another hide only what they draw themselves.
#include "tests/gui/gui_fixture.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The window's picture as PNG bytes ("" when it cannot be grabbed).
std::string Grab(int window, const std::string &name) {
  std::string path = ::testing::TempDir() + "gui-look-" + name + ".png";
  if (!GuiGrabWindow(window, path)) return "";
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  return bytes;
}

}  // namespace

// "-M" and "kN/m" hold no space, so the letters after the hyphen and the slash stay on the first
// line: the label shows more than it would with only the text before them.
TEST_F(GuiTest, CaptionsBreakAtSpacesOnly) {
  ASSERT_TRUE(GuiLoadFont(1, "Arial", 12));
  struct Case { const char *whole, *cut; int w; } cases[] = {
      {"-M", "-", 18},
      {"g           in kN/m", "g           in kN/", 109},
  };
  for (const Case &c : cases) {
    ASSERT_TRUE(OpenPlainWindow(0, 200, 40));
    ASSERT_TRUE(GuiCreateLabel(0, 159, 10, 10, c.w, 20, c.whole));
    GuiSetControlFont(0, 159, 1);
    std::string whole = Grab(0, "whole");
    GuiSetText(0, 159, c.cut);
    std::string cut = Grab(0, "cut");
    ASSERT_FALSE(whole.empty());
    EXPECT_TRUE(whole != cut) << c.whole;
    GuiCloseWindow(0);
  }
}

// A label made later lies on top of an earlier one; where it has no text, the earlier label's
// letters still show (the small exponent "2" beside "kN/m").
TEST_F(GuiTest, LabelsHaveNoBackgroundOfTheirOwn) {
  ASSERT_TRUE(GuiLoadFont(1, "Arial", 12));
  ASSERT_TRUE(OpenPlainWindow(0, 200, 40));
  ASSERT_TRUE(GuiCreateLabel(0, 126, 10, 10, 109, 20, "in kN/m"));
  GuiSetControlFont(0, 126, 1);
  std::string alone = Grab(0, "alone");
  ASSERT_TRUE(GuiCreateLabel(0, 127, 10, 8, 100, 15, ""));
  std::string covered = Grab(0, "covered");
  ASSERT_FALSE(alone.empty());
  EXPECT_TRUE(alone == covered);
}
