// Fixture of the diagram tests: the canvas and the two fonts of the diagrams, the German texts, and a
// beam whose records the tests fill by hand, so that every pixel follows from numbers in the test.
#pragma once
#include "analysis/analysis.h"
#include "app/app.h"
#include "diagrams/diagrams.h"
#include "tests/diagrams/drawn_texts.h"
#include "gui/gui.h"
#include "input/input.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

class DiagramTest : public ::testing::Test {
public:
    using Pixel = std::pair<int, int>;

protected:
    void SetUp() override {
        ASSERT_TRUE(GuiInit(0, nullptr));
        LoadTextTables();
        ASSERT_TRUE(GuiCreateImage(ResultDiagramImage, kDiagramWidth, kDiagramHeight));
        GuiLoadFont(kLargeFont, "Arial", 12);
        GuiLoadFont(kSmallFont, "Arial", 8);
        for (std::vector<float> *set : {MomentEnvelopeLists.Lists, ShearEnvelopeLists.Lists,
                                        ReactionEnvelopeLists.Lists, DeflectionEnvelopeLists.Lists})
            for (int i = 0; i < 10; ++i) set[i].clear();
        for (float &l : FieldLengths) l = 0.0001f;
        CantileverChecks = {};
        SpanCount = 1.0f;
        PartialFactorRecord.GammaM = 1.3f;
        for (float &k : CombinationKmod) k = 0.6f;
        LiveLoadPsi0 = 0.7f;
        SnowPsi0 = 0.5f;
        AnalysisControls.DinOption = 1;
        AnalysisControls.EcOption = 0;
    }

    void TearDown() override { GuiEndDrawing(); }

    // Spans and cantilevers as the sketch maps them; absent fields keep their placeholder length.
    static void SetBeam(float left, std::vector<float> spans, float right) {
        FieldLengths[0] = left > 0.0f ? left : 0.0001f;
        FieldLengths[6] = right > 0.0f ? right : 0.0001f;
        for (int f = 1; f <= 5; ++f) FieldLengths[f] = f <= static_cast<int>(spans.size()) ? spans[f - 1] : 0.0001f;
        CantileverChecks.Left = left > 0.0f ? 1 : 0;
        CantileverChecks.Right = right > 0.0f ? 1 : 0;
        SpanCount = static_cast<float>(spans.size());
        TotalLength = left;
        for (float s : spans) TotalLength += s;
        TotalLength += right;
        SetSketchScale();
    }

    // Clears the canvas, draws with `draw` and returns the texts it drew.
    template <typename Draw>
    std::vector<DiagramTextRecord> DrawOnCanvas(Draw draw) {
        ClearDiagramImage();
        EXPECT_TRUE(GuiBeginDrawingImage(ResultDiagramImage));
        StartRecordingDiagramTexts();
        draw();
        GuiEndDrawing();
        return StopRecordingDiagramTexts();
    }

    static uint32_t At(int x, int y) { return GuiImagePixel(ResultDiagramImage, x, y); }

    // Every pixel of the given colour inside the rectangle [x0, x1] x [y0, y1].
    static std::set<Pixel> PixelsOf(uint32_t colour, int x0 = 0, int y0 = 0, int x1 = kDiagramWidth - 1,
                                    int y1 = kDiagramHeight - 1) {
        std::set<Pixel> found;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (At(x, y) == colour) found.insert({x, y});
        return found;
    }

    // The pixels of a vertical run from row a to row b, both included.
    static std::set<Pixel> Column(int x, int a, int b) {
        std::set<Pixel> run;
        for (int y = std::min(a, b); y <= std::max(a, b); ++y) run.insert({x, y});
        return run;
    }

    static const DiagramTextRecord *FindText(const std::vector<DiagramTextRecord> &texts, int x, int y) {
        for (const DiagramTextRecord &t : texts)
            if (t.X == x && t.Y == y) return &t;
        return nullptr;
    }

    static std::vector<float> &List(EnvelopeListSet &set, int k, bool maximum) {
        return set.Lists[2 * (k - 1) + (maximum ? 0 : 1)];
    }
};
