// Fixture of the report tests: text tables in a chosen language, a preview-like scale, the report
// fonts, a recording target that paints nothing, and look-ups in what was drawn.
#pragma once
#include "analysis/analysis.h"
#include "program/texts.h"
#include "program/pictures.h"
#include "gui/gui.h"
#include "input/input.h"
#include "report/report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GuiInit(0, nullptr));
        GuiTestSetModalHooks(true);
        GuiTestClearShown();
        LoadTextTables();
        SelectLanguageTables(1);
        ReportControls = ReportControlState{};
        ReportControls.ProjectFileName = "neu";
        ReportControls.ProgramVersion = "8.08";
        ReportControls.DinOption = 1;
        ReportDateOverride = "05.03.2017";
        ReportSectionsOverride = nullptr;
        ReportFireClass = 0;  // a fire test must not leave its class to the next one
        UsePreviewScale(1.0f);
        GuiTestClearDrawn();
        GuiTestRecordDrawing(true);
    }

    void TearDown() override {
        GuiEndDrawing();
        GuiTestRecordDrawing(false);
        GuiTestClearDrawn();
        ReportSectionsOverride = nullptr;
        ReportDateOverride.clear();
        SelectLanguageTables(1);
    }

    // The preview's frame at a zoom, drawn onto a recorder one page tall.
    static void UsePreviewScale(float zoom) {
        ReportToPrinterFlag = 0;
        ReportScaleX = zoom * 1240.0f / 21.0f;
        ReportScaleY = zoom * 1754.0f / 29.7f;
        LoadReportFonts();
        GuiBeginDrawingRecorder(int(std::lround(1240 * zoom)), int(std::lround(1754 * zoom)) * 6);
        GuiSetTextBackground(false, GuiRgb(255, 255, 255));
        ReportPageNumber = 1;
        ReportCursorY = 3.0f;
        ReportLinePitch = 0.4f;
        ReportPageLimit = 22;
    }

    // A beam of `spans` spans of 4000 mm with the cantilevers asked for (1500 mm), nothing loaded;
    // absent fields hold the analysis's tiny placeholder lengths.
    static void SetBeam(int spans, bool left, bool right) {
        for (int k = 0; k <= 6; ++k) FieldLengths[k] = 1e-6f;
        for (int k = 1; k <= spans; ++k) FieldLengths[k] = 4000.0f;
        if (left) FieldLengths[0] = 1500.0f;
        if (right) FieldLengths[6] = 1500.0f;
        SpanCount = float(spans);
        ReportControls.SpanCountState = spans - 1;
        CantileverChecks.Left = left ? 1 : 0;
        CantileverChecks.Right = right ? 1 : 0;
        ElementWidth = 62.5f;
        for (int k = 0; k < 7; ++k) {
            ExtraDeadLineLoads[k] = LiveLineLoads[k] = 0.0f;
            PointLoadsG[k] = PointLoadsQ[k] = PointLoadPositionsG[k] = PointLoadPositionsQ[k] = 0.0f;
        }
        CategoryLiveLineLoad = EffectivePartitionLineLoad = SnowLineLoad = 0.0f;
    }

    static void UseLanguage(int language) {
        SelectLanguageTables(language);
        ReportControls.LanguageIndex = language;
    }

    static std::vector<GuiDrawn> Texts() {
        std::vector<GuiDrawn> out;
        for (const GuiDrawn &d : GuiTestDrawn())
            if (d.Kind == GUI_DRAWN_TEXT) out.push_back(d);
        return out;
    }

    // The first text drawn exactly so; kind NONE-like (text empty) when there is none.
    static GuiDrawn FindText(const std::string &text) {
        for (const GuiDrawn &d : GuiTestDrawn())
            if (d.Kind == GUI_DRAWN_TEXT && d.Text == text) return d;
        GuiDrawn none;
        none.Kind = GUI_DRAWN_PAGE;
        none.X = none.Y = -100000;
        return none;
    }
    static bool Drawn(const std::string &text) { return FindText(text).Kind == GUI_DRAWN_TEXT; }
    static int CountText(const std::string &text) {
        int n = 0;
        for (const GuiDrawn &d : GuiTestDrawn())
            if (d.Kind == GUI_DRAWN_TEXT && d.Text == text) ++n;
        return n;
    }
    // Texts drawn on the line whose device y is that of `yCm` (within one pixel).
    static std::vector<std::string> TextsAt(float yCm) {
        std::vector<std::string> out;
        const int y = ReportDeviceY(yCm);
        for (const GuiDrawn &d : GuiTestDrawn())
            if (d.Kind == GUI_DRAWN_TEXT && std::abs(d.Y - y) <= 1) out.push_back(d.Text);
        return out;
    }
    // Frame position of a drawn text in cm.
    static float XCm(const GuiDrawn &d) { return float(d.X) / ReportScaleX; }
    static float YCm(const GuiDrawn &d) { return float(d.Y) / ReportScaleY; }
};
