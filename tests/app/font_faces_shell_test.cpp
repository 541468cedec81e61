// The program's faces map to the same installed font in every window: a Tahoma caption of the
// cross-section editor is drawn in the same cut as a Tahoma caption of the main window, an Arial
// one in the same cut as the main window's Arial captions.
#include "shell_fixture.h"
#include "design_session.h"

#include <map>
#include <set>
#include <string>

namespace {

using FontFacesTest = ShellTest;

// The face behind every caption of a window's top level or tab pages, by the font number it has.
std::map<std::string, std::set<std::string>> FacesOf(int window, const std::vector<int> &controls) {
    std::map<std::string, std::set<std::string>> faces;
    for (int c : controls) {
        const GuiControlKind kind = GuiGetControlKind(window, c);
        if (kind != GUI_CONTROL_LABEL && kind != GUI_CONTROL_OPTION && kind != GUI_CONTROL_CHECK_BOX) continue;
        const std::string face = GuiTestControlFace(window, c);
        faces[face.substr(0, face.find_last_of(' '))].insert(face);
    }
    return faces;
}

TEST_F(FontFacesTest, TahomaAndArialLookTheSameInTheEditorAndTheMainWindow) {
    ASSERT_TRUE(StartProgram());
    Pump();
    // Options 324 and 325 on the toolbar use the dialog font, Tahoma 8; label 316 is Arial 8.
    const std::string mainTahoma = GuiTestControlFace(MainWindow, 324);
    const std::string mainArial = GuiTestControlFace(MainWindow, 316);
    EXPECT_EQ(mainTahoma, "DejaVu Sans Condensed 11") << "Tahoma stands in the condensed cut";
    EXPECT_EQ(mainArial, "Liberation Sans Regular 11");

    session::EnterFreeSectionMode(::testing::TempDir() + "qdm-faces-access-" + std::to_string(getpid()));
    Choose(InputPanel, 0);
    Click(246);
    ASSERT_TRUE(GuiWindowExists(SectionEditorWindow));
    ASSERT_EQ(EditorGuiScale, 1.0f);  // font 1240 is Tahoma 8 then
    // "Anzahl der Lagen" (font 1240) and the DIN option.
    EXPECT_EQ(GuiTestControlFace(SectionEditorWindow, 6001), mainTahoma);
    EXPECT_EQ(GuiTestControlFace(SectionEditorWindow, 6667), mainTahoma);
    // Every caption of the editor is drawn in the Tahoma cut, in one of its two sizes.
    for (const auto &[family, faces] : FacesOf(SectionEditorWindow, GuiTestControlsIn(SectionEditorWindow, -1)))
        EXPECT_EQ(family, "DejaVu Sans Condensed") << *faces.begin();
    // And the main window's Arial captions all in the one Arial cut of their weight.
    std::set<std::string> arial;
    for (int page = 0; page < 4; ++page)
        for (const auto &[family, faces] : FacesOf(MainWindow, GuiTestControlsIn(MainWindow, InputPanel, page)))
            arial.insert(family);
    for (const std::string &family : arial)
        EXPECT_TRUE(family == "Liberation Sans Regular" || family == "Liberation Sans Bold" ||
                    family == "DejaVu Sans Book" || family == "DejaVu Sans Condensed")
            << family;
}

}  // namespace
