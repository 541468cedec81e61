// The load inputs on the main window: snow per design code, computed or entered; the fill density;
// imposed loads by category or free per field with their duration class and factors; the partition
// allowance; and the load preparation that reads every load field before the load sketch.
#include "program/windows.h"
#include "program/pictures.h"
#include "program/texts.h"
#include "program/conventions.h"
#include "gui/gui.h"
#include "input/input.h"
#include "section/section.h"

#include <initializer_list>
#include <iterator>

// Keeps the load controls of the main window and the shared load values in step. Handlers for the
// snow, fill and imposed-load choices enable, fill or empty fields and set the matching duration
// classes and factors. ComputeLoadsAndDrawLoadSketch later reads the fields back as text and
// passes them to the load preparation. Disabled fields are read too, so a handler that switches a
// load off also has to empty its field.
int32_t FillDensityDefaultState = 0;
// Any value other than 0 stops the snow handlers from overwriting field 113 with "0.80".
int32_t LoadingState = 0;

// Null until another part sets it; ShowMaterialTabPicture tests it before the call.
void (*CatalogueElementPictureHook)() = nullptr;

namespace {

void Enable(std::initializer_list<int> controls, bool enabled) {
    for (int c : controls) GuiEnableControl(MainWindow, c, enabled);
}

void Empty(std::initializer_list<int> controls) {
    for (int c : controls) GuiSetText(MainWindow, c, "");
}

bool Ticked(int control) { return GuiGetState(MainWindow, control) == 1; }

// The decimal value of a field; a comma counts as a point, as the entry rules would have made it.
float FieldValue(int control) {
    std::string text = GuiGetText(MainWindow, control);
    CommasToPoints(text);
    return TextToFloat(text);
}

// Controls that belong to one code only and are shown or hidden with it. Field 54 and controls
// 121, 230 and 122 are in neither list because both codes use them.
const int DinSnowControls[] = {148, 112, 21, 234, 235, 17, 113, 231, 232, 233};
const int EcSnowControls[] = {319, 320, 321, 322, 323};

void ShowAll(const int *controls, int count, bool visible) {
    for (int i = 0; i < count; ++i) GuiShowControl(MainWindow, controls[i], visible);
}

// Refilling starts from a cleared list, so the choice is put back from LiveLoadCategoryIndex. The
// category load itself is not recomputed here; ApplyLiveLoadCategory does that.
void FillCategoryList(DesignCodeChoice code) {
    FillLiveLoadCategoryList(code);
    GuiSetState(MainWindow, LiveLoadCategoryChoice, LiveLoadCategoryIndex);
}

// The item indexes the pair table unchecked, so callers must pass 0 to 6. Item 4 sets 0.7 and 0.3.
void SetPsiPair(int item) {
    GuiSetState(MainWindow, 7, item);
    LiveLoadPsi0 = LiveLoadPsiPairs[item].Psi0;
    LiveLoadPsi2 = LiveLoadPsiPairs[item].Psi2;
    GuiSetText(MainWindow, 175, LiveLoadPsiPairs[item].Text);
}

LoadEntryValues ReadLoadEntries() {
    LoadEntryValues v;
    v.FillDensity = FieldValue(55);
    v.SnowAreaLoad = FieldValue(54);
    // Index 0 is the left cantilever, 1 to 5 are the spans and 6 is the right cantilever. The area
    // live loads thus come from fields 63 to 69.
    for (int k = 0; k < 7; ++k) {
        v.PointG[k] = FieldValue(70 + k);
        v.PositionG[k] = FieldValue(77 + k);
        v.PointQ[k] = FieldValue(84 + k);
        v.PositionQ[k] = FieldValue(91 + k);
        v.LiveAreaLoads[k] = FieldValue(63 + k);
        v.ExtraDeadAreaLoads[k] = FieldValue(56 + k);
    }
    v.LiveLoadMode = Ticked(23) ? 0 : 1;
    return v;
}

// The Material tab shows the picture of the element source instead of the sketch.
void ShowMaterialTabPicture() {
    if (ElementSource == 0) {
        if (CatalogueElementPictureHook) CatalogueElementPictureHook();
    } else if (ElementSource == 1)
        GuiSetControlImage(MainWindow, SketchImageControl, StartPicture);
    else
        GuiSetControlImage(MainWindow, SketchImageControl, SectionPictureHandle);
}

// The snow values follow what the snow choices show once they are switched on again; else a
// duration or factor chosen before would stay in force behind a list that shows another one.
void ApplySnowDurationOfAltitude() {
    const SnowDurationValues snow = SnowDurationForAltitude(TextToInt(GuiGetText(MainWindow, 112)));
    SnowDurationClass = snow.DurationClass;
    SnowDurationText = TextTable[snow.TextLine];
    SnowPsi0 = snow.Psi0;
    SnowPsi2 = snow.Psi2;
}

void ApplyEcSnowChoices() {
    const int duration = GuiGetState(MainWindow, 320);
    if (duration == 0 || duration == 1) {
        SnowDurationClass = duration == 0 ? 2 : 3;
        SnowDurationText = TextTable[duration == 0 ? 10 : 11];
    }
    const int factors = GuiGetState(MainWindow, 321);
    if (factors == 0 || factors == 1) {
        SnowPsi0 = factors == 0 ? 0.5f : 0.7f;
        SnowPsi2 = factors == 0 ? 0.0f : 0.2f;
    }
}

} // namespace

// Without a design code the count is 0 and the list stays empty.
void FillLiveLoadCategoryList(DesignCodeChoice code) {
    const bool french = LanguageIndex == 2;
    GuiClearItems(MainWindow, LiveLoadCategoryChoice);
    const int count = LiveLoadCategoryItemCount(code, french);
    for (int item = 0; item < count; ++item)
        GuiAddItem(MainWindow, LiveLoadCategoryChoice, -1,
                   TextTableAll[LiveLoadCategoryTextLine(code, french, item)][LanguageIndex]);
}


// DIN wins if both options are ticked.
DesignCodeChoice ChosenDesignCode() {
    if (Ticked(DesignCodeDinOption)) return DesignCodeDin;
    if (Ticked(DesignCodeEcOption)) return DesignCodeEc;
    return DesignCodeNone;
}

// Switching on restores the remembered choices, switching off clears only what the controls show,
// and SnowInputMemory survives for the next time. Without a design code nothing changes.
void ApplySnowLoadOption() {
    const DesignCodeChoice code = ChosenDesignCode();
    const bool on = Ticked(20);
    if (code == DesignCodeDin && on) {
        Enable({121, 230, 122}, true);
        // Under DIN the snow load starts out as computed, so direct entry is closed.
        Enable({54}, false);
        Enable({148, 112}, true);
        // The altitude must be filled in before ApplySnowDurationOfAltitude reads it on the next
        // line.
        if (GuiGetText(MainWindow, 112).empty()) GuiSetText(MainWindow, 112, "0");
        ApplySnowDurationOfAltitude();
        Enable({21}, true);
        GuiSetState(MainWindow, 21, 1);
        Enable({234, 235, 17}, true);
        GuiSetState(MainWindow, 17, SnowInputMemory[0]);
        Enable({113, 231, 232, 233}, true);
        if (LoadingState == 0) GuiSetText(MainWindow, 113, "0.80");
    } else if (code == DesignCodeDin) {
        Enable({121, 230, 122, 54, 148, 112, 21, 234, 235, 17, 113, 231, 232, 233}, false);
        Empty({54, 112, 113});
        GuiSetState(MainWindow, 17, -1);
        GuiSetState(MainWindow, 21, 0);
    } else if (code == DesignCodeEc && on) {
        Enable({121, 230, 122, 54, 319, 320, 322, 321}, true);
        // Coming from DIN (a project, an own section) no EC choice is remembered: the boxes show the
        // class and factors in force, which the calculation uses.
        if (SnowInputMemory[1] != 0 && SnowInputMemory[1] != 1) SnowInputMemory[1] = SnowDurationClass == 3 ? 1 : 0;
        // The limit 0.6 lies between the two EC values: 0.7 selects item 1, 0.5 selects item 0.
        if (SnowInputMemory[2] != 0 && SnowInputMemory[2] != 1) SnowInputMemory[2] = SnowPsi0 > 0.6f ? 1 : 0;
        GuiSetState(MainWindow, 320, SnowInputMemory[1]);
        GuiSetState(MainWindow, 321, SnowInputMemory[2]);
        // Reads both lists back, so it has to follow the two selections above.
        ApplyEcSnowChoices();
    } else if (code == DesignCodeEc) {
        Enable({121, 230, 122, 54, 319, 320, 322, 321}, false);
        Empty({54});
        GuiSetState(MainWindow, 320, -1);
        GuiSetState(MainWindow, 321, -1);
    }
}

void ApplySnowComputeOption() {
    // Computed snow exists under DIN only. Check box 21 keeps its tick when the code turns to EC
    // (closing the editor, opening a file), and the refresh sequences then still run this: under EC
    // it must leave the direct snow field 54 as the EC snow switch left it.
    if (ChosenDesignCode() != DesignCodeDin) return;
    if (Ticked(21)) {
        Enable({54}, false);
        Enable({17}, true);
        GuiSetState(MainWindow, 17, SnowInputMemory[0]);
        Enable({231, 113, 232, 233}, true);
        if (LoadingState == 0) GuiSetText(MainWindow, 113, "0.80");
    } else {
        Enable({54}, true);
        // The altitude field 112 is not closed here, since the snow duration class and factors are
        // still taken from it.
        Enable({231, 17, 113, 232, 233}, false);
        GuiSetState(MainWindow, 17, -1);
        Empty({113});
    }
}

// Writes the result as text into field 54, from which ReadLoadEntries takes it like a typed value;
// the loads therefore use the rounded figure. A factor of 0.80 on a ground load of 0.85 gives
// 0.68.
void ComputeSnowLoadDin() {
    if (!Ticked(21) || ChosenDesignCode() != DesignCodeDin) return;
    float groundLoad = 0.0f;
    // Without a ground load, field 54 keeps its previous text.
    if (!SnowGroundLoadDin(GuiGetState(MainWindow, 17), TextToInt(GuiGetText(MainWindow, 112)), &groundLoad)) return;
    const float snow = FieldValue(113) * groundLoad;
    GuiSetText(MainWindow, 54, FloatToText(snow, 2));
}

// FillDensityDefaultState records which fill kind the density belongs to: 0 or 1 for kind 1, 10 or
// 11 for kind 2, the higher one once a value was kept.
void UpdateFillDensityField() {
    if (FillPresentFlag != 1) {
        Enable({55, 210, 124, 125}, false);
        Empty({55});
        return;
    }
    Enable({55, 210, 124, 125}, true);
    if (FillKind == 1) {
        const bool keep = FillDensity != 0.0f && (FillDensityDefaultState == 0 || FillDensityDefaultState == 1);
        GuiSetText(MainWindow, 55, keep ? FloatToText(FillDensity, 0) : "1400");
        FillDensityDefaultState = keep ? 1 : 0;
    } else if (FillKind == 2) {
        // After a change from kind 1 the state is still 0 or 1, so the old density is dropped,
        // "60" is entered and the state becomes 10. On the next call a nonzero density is kept and
        // the state becomes 11.
        const bool keep = FillDensity != 0.0f && (FillDensityDefaultState == 10 || FillDensityDefaultState == 11);
        GuiSetText(MainWindow, 55, keep ? FloatToText(FillDensity, 0) : "60");
        FillDensityDefaultState = keep ? 11 : 10;
    }
}

// Both modes restart from duration class 2 and the pair 0.7 / 0.3, and both clear the partition
// allowance, so nothing chosen in the other mode carries over.
void ApplyLiveLoadMode() {
    if (Ticked(23)) {
        LiveLoadInputMode = 0;
        Enable({4, 25}, true);
        GuiSetState(MainWindow, 25, 1);
        PartitionLineLoad = 0.0f;
        Enable({26, 27, 144, 145}, true);
        Enable({5, 149}, false);
        GuiSetState(MainWindow, LiveLoadDurationChoice, 1);
        LiveLoadDurationClass = 2;
        GuiSetText(MainWindow, 151, TextTable[902]);
        Enable({7, 173, 174}, false);
        SetPsiPair(4);
        // Emptied as well as disabled, because ReadLoadEntries reads these fields in either mode.
        for (int c = 63; c <= 69; ++c) {
            GuiSetText(MainWindow, c, "");
            GuiEnableControl(MainWindow, c, false);
        }
        return;
    }
    LiveLoadInputMode = 1;
    Enable({4}, false);
    GuiSetState(MainWindow, LiveLoadCategoryChoice, 0);
    // The list now stands on "keine"; a later refill must not bring a category back in free mode.
    LiveLoadCategoryIndex = 0;
    Enable({25}, false);
    GuiSetState(MainWindow, 25, 1);
    Enable({26, 27, 144, 145}, false);
    GuiSetState(MainWindow, 26, 0);
    GuiSetState(MainWindow, 27, 0);
    // Cleared along with the choice, so that no category load stays behind a list standing on item
    // 0.
    CategoryLiveLineLoad = 0.0f;
    PartitionLineLoad = 0.0f;
    Enable({5, 149}, true);
    GuiSetState(MainWindow, LiveLoadDurationChoice, 1);
    LiveLoadDurationClass = 2;
    GuiSetText(MainWindow, 151, TextTable[341]);
    Enable({7, 173, 174}, true);
    SetPsiPair(4);
    // Which area load fields open depends on the spans and cantilevers present, so these three
    // decide it field by field.
    EnableSpanLiveLoadFields();
    EnableLeftCantileverLiveLoadField();
    EnableRightCantileverLiveLoadField();
}

// Span k uses field 63 + k. With three spans, fields 64 to 66 open while 67 and 68 are emptied and
// closed. An unreadable span count (0) leaves the fields alone.
void EnableSpanLiveLoadFields() {
    if (Ticked(23)) return;
    const int n = SpanCountFromText(GuiGetText(MainWindow, SpanCountChoice));
    if (n == 0) return;
    for (int k = 1; k <= 5; ++k) {
        if (k > n) GuiSetText(MainWindow, 63 + k, "");
        GuiEnableControl(MainWindow, 63 + k, k <= n);
    }
}

void EnableLeftCantileverLiveLoadField() {
    if (Ticked(23)) return;
    const bool on = Ticked(18);
    if (!on) GuiSetText(MainWindow, 63, "");
    GuiEnableControl(MainWindow, 63, on);
}

void EnableRightCantileverLiveLoadField() {
    if (Ticked(23)) return;
    const bool on = Ticked(19);
    if (!on) GuiSetText(MainWindow, 69, "");
    GuiEnableControl(MainWindow, 69, on);
}

void ApplyLiveLoadDurationClass() {
    const int item = GuiGetState(MainWindow, LiveLoadDurationChoice);
    if (item < 0 || item > 3) return;
    LiveLoadDurationClass = item + 1;
    GuiSetText(MainWindow, 151, TextTable[DurationClassTextLine(LiveLoadDurationClass)]);
}

void ApplyLiveLoadCombinationFactors() {
    const int item = GuiGetState(MainWindow, 7);
    if (item < 0 || item > 6) return;
    SetPsiPair(item);
}

// The result depends on the element width at the time of the call, so it has to run again when the
// width changes. Option 1 at a width of 100 gives 0.8.
void ApplyPartitionAllowance() {
    const int option = Ticked(26) ? 1 : Ticked(27) ? 2 : 0;
    PartitionLineLoad = PartitionAllowanceFor(option, ElementWidth);
}

void ConfigureLoadInputsForCode() {
    const DesignCodeChoice code = ChosenDesignCode();
    if (code == DesignCodeNone) return;
    const int dinCount = int(std::size(DinSnowControls));
    const int ecCount = int(std::size(EcSnowControls));
    if (code == DesignCodeDin) {
        ShowAll(EcSnowControls, ecCount, false);
        ShowAll(DinSnowControls, dinCount, true);
    } else {
        // Under EC the snow switch is applied before its controls are shown, so they appear with
        // their choices already set.
        GuiEnableControl(MainWindow, 54, Ticked(20));
        ApplySnowLoadOption();
        ShowAll(EcSnowControls, ecCount, true);
        ShowAll(DinSnowControls, dinCount, false);
    }
    // Each code has its own category table, so the list is rebuilt on every switch.
    FillCategoryList(code);
}

// A category sets the line load, duration class and factors together, along with the controls that
// show them. At a width of 100, DIN item 1 gives 1.0, class 3 (list item 2) and 0.7 / 0.3.
void ApplyLiveLoadCategory() {
    const DesignCodeChoice code = ChosenDesignCode();
    if (code == DesignCodeNone) return;
    const LiveLoadCategoryRow *row = FindLiveLoadCategory(code, LanguageIndex == 2, GuiGetState(MainWindow, LiveLoadCategoryChoice));
    // Item 0 or no selection removes only the load; duration and factors stay as they were.
    if (!row) {
        CategoryLiveLineLoad = 0.0f;
        return;
    }
    CategoryLiveLineLoad = ElementWidth * row->Qk / 100.0f;
    LiveLoadDurationClass = row->DurationClass;
    GuiSetState(MainWindow, LiveLoadDurationChoice, DurationClassItem(row->DurationClass));
    GuiSetState(MainWindow, 7, row->PsiItem);
    GuiSetText(MainWindow, 151, TextTable[DurationClassTextLine(row->DurationClass)]);
    LiveLoadPsi0 = LiveLoadPsiPairs[row->PsiItem].Psi0;
    LiveLoadPsi2 = LiveLoadPsiPairs[row->PsiItem].Psi2;
    GuiSetText(MainWindow, 175, LiveLoadPsiPairs[row->PsiItem].Text);
}

// Fill and snow loads are refreshed on every tab but the first. The loads per field and the sketch
// follow on tabs 2 and 3 only, so elsewhere they keep their last values.
void ComputeLoadsAndDrawLoadSketch() {
    const int tab = GuiGetState(MainWindow, InputPanel);
    if (tab == 0) {
        ShowMaterialTabPicture();
        return;
    }
    const LoadEntryValues entries = ReadLoadEntries();
    PrepareWholeBeamLoads(entries, FillArea);
    if (tab != 2 && tab != 3) return;
    // Has to run after the handlers have set CategoryLiveLineLoad and PartitionLineLoad, which it
    // takes over in category mode and replaces by 0 in free mode.
    PrepareFieldLoads(entries);
    DrawLoadSketch();
}
