// The area loads: self weight, fill, combination factors, the load table per field and the notes
// on partitions and on the snow load's duration class.
#include "report/report.h"

#include "program/texts.h"
#include "program/pictures.h"
#include "program/conventions.h"
#include "input/input.h"
#include "section/section.h"

std::string ReportLiveDurationText;

namespace {

float AreaLoad(float lineLoad) { return lineLoad * 100.0f / ElementWidth; }

// Imposed load of field k: the spans carry the category and partition loads too.
float ImposedLoad(int k) {
    if (k == 0 || k == 6) return LiveLineLoads[k];
    return LiveLineLoads[k] + CategoryLiveLineLoad + EffectivePartitionLineLoad;
}

bool ImposedLoadPresent() {
    for (int k = 0; k <= 6; ++k)
        if (ImposedLoad(k) != 0.0f) return true;
    return false;
}

bool VariableLoadPresent() { return ImposedLoadPresent() || SnowLineLoad != 0.0f; }

// "g          = value kN/m" at x; its indices follow once the rest of the line is drawn.
std::string DrawAreaValue(float x, float value) {
    const std::string text = "g          = " + ReportNumber(value, 2) + " kN/m";
    DrawReportLine(x, text, ReportFont50);
    return text;
}

// The subscript behind "g" and the superscript 2 that makes " kN/m" kN/m².
void DrawAreaValueIndices(float x, const std::string &subscript, const std::string &text) {
    DrawReportSubscript(x, "g", ReportFont50, subscript);
    DrawReportSuperscript(x, text, ReportFont50, "2");
}

void DrawSelfWeightAndFill() {
    DrawReportLine(4.5f, TextTable[684], ReportFont50);
    const std::string self = DrawAreaValue(10.5f, ReportControls.SelfWeightAreaLoad);
    // In a fire class the element acts with its weight as built, that of fire class "R-0".
    if (ReportControls.SelfWeightOfColdElement == 1) DrawReportLine(14.25f, "(" + LabelTable[189] + ")", ReportFont50);
    DrawAreaValueIndices(10.5f, TextTable[685], self);
    AdvanceReportLine(1.5f);
    if (FillArea > 0.0f && ReportControls.FillCheckState == 1) {
        DrawReportLine(4.5f, TextTable[686], ReportFont50);
        const std::string fill = DrawAreaValue(10.5f, FillLineLoad / ElementWidth * 100.0f);
        DrawReportLine(14.25f, TextTable[966] + ReportNumber(FillDensity, 0) + " kg/m³)", ReportFont50);
        DrawAreaValueIndices(10.5f, TextTable[687], fill);
    } else if (FillArea > 0.0f) {
        DrawReportLine(4.5f, TextTable[688], ReportFont50);
        DrawReportLine(10.5f, TextTable[689]);
    } else {
        DrawReportLine(4.5f, TextTable[690], ReportFont50);
        DrawReportLine(10.5f, TextTable[691]);
    }
}

// ψ0 = a / ψ2 = b and the load it belongs to, on the current line.
void DrawFactorLine(float psi0, float psi2, int loadLine) {
    DrawReportLine(10.5f, "y ", ReportFont90);
    const float a = ReportTextWidth("y");
    const float b = ReportTextWidthIn("0", ReportFont80);
    DrawReportLine(10.55f + a, "0", ReportFont80, 0.2f);
    const std::string first = "= " + ReportNumber(psi0, 2) + " / ";
    DrawReportLine(10.7f + a + b, first, ReportFont50);
    const float c = ReportTextWidth(first);
    const float d = ReportTextWidthIn("y", ReportFont90);
    DrawReportLine(10.7f + a + b + c, "y ");
    const float e = ReportTextWidthIn("2", ReportFont80);
    DrawReportLine(10.75f + a + b + c + d, "2", ReportFont80, 0.2f);
    DrawReportLine(10.9f + a + b + c + d + e, "= " + ReportNumber(psi2, 2), ReportFont50);
    DrawReportLine(14.25f, TextTable[loadLine], ReportFont50);
}

void DrawCombinationFactors() {
    const bool imposed = ImposedLoadPresent();
    if (imposed || SnowLineLoad != 0.0f)
        DrawReportLine(4.5f, TextTable[963], ReportFont50, 1.5f * ReportLinePitch);
    if (imposed) {
        AdvanceReportLine(1.5f);
        DrawFactorLine(LiveLoadPsi0, LiveLoadPsi2, 964);
    }
    if (SnowLineLoad != 0.0f) {
        AdvanceReportLine(1.5f);
        DrawFactorLine(SnowPsi0, SnowPsi2, 965);
    }
}

void DrawLoadHead() {
    DrawReportLine(4.5f, TextTable[694], ReportFont50);
    DrawReportLine(7.0f, "g  [kN/m  ]");
    DrawReportLine(9.5f, "q  [kN/m  ]");
    DrawReportLine(12.4f, TextTable[695]);
    DrawReportLine(14.5f, "s  [kN/m  ]");
    DrawReportLine(17.4f, TextTable[696]);
    const struct { float x; const char *letter; const char *unit; } columns[] = {
        {7.0f, "g", "g  [kN/m"}, {9.5f, "q", "q  [kN/m"}, {14.5f, "s", "s  [kN/m"}};
    for (const auto &column : columns) {
        DrawReportSubscript(column.x, column.letter, ReportFont50, "k");
        DrawReportSuperscript(column.x, column.unit, ReportFont50, "2");
    }
    DrawReportRule(4.4f, 15.1f, 0.5f);
    AdvanceReportLine(2);
}

// The duration texts printed in the table, in the current language.
void SetDurationTexts() {
    bool anyLive = CategoryLiveLineLoad != 0.0f || EffectivePartitionLineLoad != 0.0f;
    for (int k = 0; k <= 6; ++k) anyLive = anyLive || LiveLineLoads[k] != 0.0f;
    // A partition load alone is an imposed load too: its row needs the duration class.
    ReportLiveDurationText = anyLive ? ReportControls.LiveLoadDurationText : std::string();
    if (SnowDurationClass == 2) SnowDurationText = TextTable[697];
    else if (SnowDurationClass == 3) SnowDurationText = TextTable[698];
}

void DrawLoadRows() {
    SelectReportFont(ReportFont50);
    for (int k = 0; k <= 6; ++k) {
        if (!ReportFieldPresent(k)) continue;
        DrawFieldLabel(k, 699, 700);
        if (ExtraDeadLineLoads[k] != 0.0f) DrawReportLine(7.5f, ReportNumber(AreaLoad(ExtraDeadLineLoads[k]), 2));
        const float imposed = ImposedLoad(k);
        if (imposed != 0.0f) {
            DrawReportLine(10.0f, ReportNumber(AreaLoad(imposed), 2));
            DrawReportLine(12.5f, ReportLiveDurationText);
        }
        if (SnowLineLoad != 0.0f) {
            DrawReportLine(15.0f, ReportNumber(AreaLoad(SnowLineLoad), 2));
            DrawReportLine(17.5f, SnowDurationText);
        }
        AdvanceReportLine(1);
    }
}

void DrawPartitionNotes() {
    // Only an allowance that acts is noted (a free-mode option left set carries no load).
    if (!(EffectivePartitionLineLoad > 0.0f)) return;
    const std::string value = ReportNumber(AreaLoad(EffectivePartitionLineLoad), 2);
    const int lines[2][3] = {{701, 702, 703}, {704, 705, 706}};
    for (int i = 0; i < 2; ++i) {
        if (ReportControls.PartitionOptions[i + 1] != 1) continue;
        AdvanceReportLine(1);
        DrawReportLine(4.5f, TextTable[lines[i][0]] + value + TextTable[lines[i][1]], ReportFont40);
        const float w = ReportTextWidth(TextTable[lines[i][2]] + value + " kN/m");
        DrawReportLine(4.53f + w, "2", ReportFont80, -0.1f);
    }
}

void DrawSnowNote() {
    // Only DIN takes the duration class of snow from the altitude; under EN the user chose it and
    // the altitude is no input.
    if (ReportControls.SnowCheckState != 1 || ReportControls.DinOption != 1) return;
    const std::string &h = ReportControls.AltitudeText;
    AdvanceReportLine(1);
    if (TextToInt(h) <= 1000) DrawReportLine(4.5f, TextTable[707] + h + " m  (=< 1000 m)", ReportFont40);
    else DrawReportLine(4.5f, TextTable[708] + h + " m  (> 1000 m)", ReportFont40);
}

bool LoadTableNeeded() {
    for (int k = 0; k <= 6; ++k)
        if (ExtraDeadLineLoads[k] != 0.0f) return true;
    return VariableLoadPresent();
}

}  // namespace

void DrawAreaLoads() {
    AdvanceReportLine(1);
    DrawReportLine(2.0f, TextTable[683], ReportFont60Underlined);
    AdvanceReportLine(2);
    DrawSelfWeightAndFill();
    DrawCombinationFactors();
    AdvanceReportLine(2);
    BreakPageIfNeeded(PageLimitThreshold());
    if (!LoadTableNeeded()) return;
    DrawLoadHead();
    SetDurationTexts();
    DrawLoadRows();
    DrawPartitionNotes();
    DrawSnowNote();
    AdvanceReportLine(2);
    BreakPageIfNeeded(PageLimitThreshold());
}
