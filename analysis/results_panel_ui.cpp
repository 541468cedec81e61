// The results panel of the main window: design values and utilisations with their pass or fail
// icons, the three deflection checks of the cold design, the vibration row, and the advisory on a
// large deflection that still passes the code's limits.
#include "analysis/analysis.h"
#include "program/state_list.h"
#include "program/pictures.h"
#include "program/windows.h"
#include "program/texts.h"
#include "program/conventions.h"
#include "gui/gui.h"
#include "input/input.h"

#include <initializer_list>

uint8_t FailedDeflectionCount = 0;
// Whether the results are current and shown, with their start values.
#define CALCULATION_STATE(X)               \
    X(int32_t, CalculationCurrentFlag, 0)  \
    X(uint8_t, ResultPanelShownFlag, 0)

QDM_DEFINE_STATE(CALCULATION_STATE)

void ResetCalculationState() { QDM_RESET_STATE(CALCULATION_STATE) }

namespace {

// The force rows show a pass up to this bound; the calculate button itself uses 1.0.
constexpr float kForcePassBound = 1.0049f;

void Show(int control, bool visible) { GuiShowControl(MainWindow, control, visible); }

void ShowRange(int first, int last, bool visible) {
    for (int control = first; control <= last; ++control) Show(control, visible);
}

void ShowList(std::initializer_list<int> controls, bool visible) {
    for (int control : controls) Show(control, visible);
}

// The vibration row's information icon is touched only where a control of that number exists.
void ShowVibrationInfoIcon(bool visible) {
    if (GuiControlExists(MainWindow, 301)) Show(301, visible);
}

void SetText(int control, const std::string &text) { GuiSetText(MainWindow, control, text); }

bool ColdDesign() { return FireClassOfText(GuiGetText(MainWindow, FireResistanceChoice)) == 0; }

// k_mod of the combination that governs a row; none governed (0) gives 0 and so a value of 0.
float GoverningKmod(int combination) {
    if (combination < 1 || combination > 5) return 0.0f;
    return CombinationKmod[combination - 1];
}

// Stored (modified) value back to a design value: / unit / gamma_M * k_mod. Without a gamma_M
// nothing was computed, and a division by it must not reach the panel.
float DesignValue(float stored, float unit, int combination) {
    const float gammaM = PartialFactorRecord.GammaM;
    if (gammaM == 0.0f) return 0.0f;
    return stored / unit / gammaM * GoverningKmod(combination);
}

// One force row: pass icon, fail icon, value field of the design value and of the utilisation.
struct ForceRow {
    int PassIcon, FailIcon;
};
constexpr ForceRow kForceRows[3] = {{259, 258}, {261, 260}, {263, 262}};

// The controls of one deflection box by line.
struct DeflectionBox {
    int ValueField;              // line 1: the deflection
    int FieldText;               // line 2: field name and span length
    int Line3[5];                // line 3: "w", subscript, "=", "L", "/"
    int RatioField;              // line 3: l / w
    int PassIcon, FailIcon;
    int IntroLine;               // TextTable line of "im "
};
constexpr DeflectionBox kDeflectionBoxes[3] = {
    {104, 181, {183, 184, 185, 182, 206}, 105, 265, 264, 438},
    {106, 189, {191, 192, 193, 190, 207}, 107, 267, 266, 439},
    {108, 197, {199, 200, 201, 198, 208}, 109, 269, 268, 440},
};

void ShowLines2And3(const DeflectionBox &box, bool visible) {
    Show(box.FieldText, visible);
    for (int control : box.Line3) Show(control, visible);
    Show(box.RatioField, visible);
}

void FillDeflectionBox(int check) {
    const DeflectionBox &box = kDeflectionBoxes[check];
    const DeflectionCheck &result = DeflectionCheckResults.Checks[check];
    const float w = result.W, l = result.L, u = UtilisationRatios[3 + check];
    SetText(box.ValueField, DeflectionText(w));
    // With no deflection there is no ratio to form: the check is then insignificant.
    const bool ratioFormed = w > 0.0f;
    const float ratio = LengthOverDeflection(l, w);
    const bool ratioSmall = ratioFormed && ratio <= 9999.0f;
    const bool significant = w >= 0.01f || ratioSmall;
    if (significant && u <= 1.0f) Show(box.PassIcon, true);
    if (significant && !(u <= 1.0f)) {
        Show(box.FailIcon, true);
        ++FailedDeflectionCount;
    }
    if (w < 0.01f || !ratioSmall) {
        ShowLines2And3(box, false);
        Show(box.PassIcon, false);
        Show(box.FailIcon, false);
        return;
    }
    ShowLines2And3(box, true);
    SetText(box.RatioField, FloatToText(ratio, 0));
    const int nameLine = result.FieldNameLine;
    const std::string name = (nameLine > 0 && nameLine <= kTextTableSlots) ? TextTable[nameLine] : "";
    SetText(box.FieldText, TextTable[box.IntroLine] + name + " (l = " + FloatToText(l / 1000.0f, 1) + " m)");
}

// Subscripts of the deflection boxes in the terms of the code in force.
void SetDeflectionSubscripts() {
    const DesignCodeChoice code = ChosenDesignCode();
    if (code == DesignCodeDin) {
        SetText(179, "Q,inst");
        SetText(184, "Q,inst");
        SetText(187, "fin-G,inst");
        SetText(192, "fin-G,i.");
        SetText(195, "fin");
        SetText(200, "fin");
    } else if (code == DesignCodeEc) {
        SetText(179, "inst");
        SetText(184, "inst");
        SetText(187, "fin");
        SetText(192, "fin");
        SetText(195, "net,fin");
        SetText(200, "net,fin");
    }
}

// Everything of the deflection and vibration boxes but their frames.
void HideDeflectionAndVibrationContents() {
    ShowRange(104, 109, false);
    ShowRange(178, 201, false);
    ShowRange(206, 209, false);
    ShowRange(264, 271, false);
    ShowRange(298, 300, false);
    ShowVibrationInfoIcon(false);
}

}  // namespace

std::string SaggingValueNumber(float value) {
    const int decimals = value < 10.0f ? 2 : value < 100.0f ? 1 : 0;
    return FloatToText(value, decimals);
}

std::string HoggingValueNumber(float value) {
    const int decimals = value > -10.0f ? 2 : value > -100.0f ? 1 : 0;
    return FloatToText(value, decimals);
}

std::string UtilisationText(float ratio) { return SaggingValueNumber(ratio); }

std::string DeflectionText(float w) {
    if (w >= 999.0f) return FloatToText(w / 1000.0f, 1) + " m";
    return FloatToText(w, w < 10.0f ? 1 : 0) + " mm";
}

void ShowResultsPanel() {
    // The force boxes, the frames and the deflection and vibration lines; no verdict icon yet.
    ShowRange(152, 170, true);
    Show(172, true);
    ShowRange(98, 103, true);
    Show(BannerImageControl, false);
    ShowRange(39, 45, true);
    ShowRange(104, 109, true);
    ShowRange(178, 201, true);
    ShowRange(206, 209, true);
    ShowRange(298, 300, true);
    ShowVibrationInfoIcon(true);

    for (int row = 0; row < 3; ++row) {
        const bool passes = UtilisationRatios[row] <= kForcePassBound;
        Show(passes ? kForceRows[row].PassIcon : kForceRows[row].FailIcon, true);
    }

    const float sagging = DesignValue(MomentExtremes.GoverningSagging, 1000000.0f, MomentExtremes.SaggingCombination);
    const float hogging = DesignValue(MomentExtremes.GoverningHogging, 1000000.0f, MomentExtremes.HoggingCombination);
    const float shear = DesignValue(ShearExtremes.GoverningShear, 1000.0f, ShearExtremes.GoverningCombination);
    SetText(99, SaggingValueNumber(sagging) + " kNm");
    SetText(101, HoggingValueNumber(hogging) + " kNm");
    SetText(98, UtilisationText(UtilisationRatios[0]));
    SetText(100, UtilisationText(UtilisationRatios[1]));
    SetText(103, SaggingValueNumber(shear) + " kN");
    SetText(102, UtilisationText(UtilisationRatios[2]));

    FailedDeflectionCount = 0;
    if (!ColdDesign()) {
        // The fire design checks the resistances only: the other boxes stay as empty frames.
        HideDeflectionAndVibrationContents();
    } else {
        for (int check = 0; check < 3; ++check) FillDeflectionBox(check);
        SetDeflectionSubscripts();
    }
    ResultPanelShownFlag = 1;
}

void HideResults() {
    Show(BannerImageControl, true);
    ShowRange(152, 170, false);
    Show(172, false);
    ShowList({99, 101, 98, 100, 103, 102}, false);
    ShowList({259, 261, 263, 258, 260, 262}, false);
    ShowRange(39, 45, false);
    ShowRange(104, 109, false);
    ShowRange(178, 201, false);
    ShowRange(206, 209, false);
    ShowRange(264, 269, false);
    ShowRange(298, 300, false);
    ShowVibrationInfoIcon(false);
    ShowList({270, 271}, false);
    ResultPanelShownFlag = 0;
}

void ShowVibrationResult() {
    const VibrationMessageRecord &m = VibrationMessage;
    // Neither design code chosen: the check made nothing, so the row is left as it is.
    if (m.Verdict == VibrationVerdict::None) return;
    std::string text;
    if (m.LeadTextLine > 0 && m.LeadTextLine <= kTextTableSlots) text = TextTable[m.LeadTextLine];
    if (m.HasValue) text += FloatToText(m.Value, m.ValueDecimals);
    if (m.TailTextLine > 0 && m.TailTextLine <= kTextTableSlots) text += TextTable[m.TailTextLine];
    else text += m.TailText;
    SetText(209, text);
    Show(270, m.ShownIcon == 270);
    Show(271, m.ShownIcon == 271);
    ShowVibrationInfoIcon(true);
}

void WarnLargeDeflection() {
    if (FailedDeflectionCount != 0 || !ColdDesign()) return;
    const DeflectionCheck &c = DeflectionCheckResults.Checks[2];
    const bool large = DeflectionCheckResults.LargestCheckC > 10.0f;
    const bool slender = c.W > 0.0f && LengthOverDeflection(c.L, c.W) < 500.0f;
    if (!large && !slender) return;
    GuiMessageBox(TextTable[1041], TextTable[1042] + "\r" + TextTable[1043] + "\r" + TextTable[1044], GUI_MB_OK);
}

void InvalidateResults() {
    GuiSetControlImage(MainWindow, CalculateButton, CalculationNeededPicture);
    CalculationCurrentFlag = 0;
    GuiEnableToolBarButton(MainWindow, MainToolBar, 275, false);
    GuiEnableToolBarButton(MainWindow, MainToolBar, 276, false);
    GuiEnableControl(MainWindow, ShortPrintOption, false);
    GuiEnableControl(MainWindow, LongPrintOption, false);
    if (ResultPanelShownFlag == 1) HideResults();
}
