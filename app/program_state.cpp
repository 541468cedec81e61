// The shell's own shared values, and the reset of the shared state of every part at the start of
// the program.
#include "analysis/analysis.h"
#include "app/app.h"
#include "program/state_list.h"
#include "catalogue/catalogue.h"
#include "diagrams/diagrams.h"
#include "input/input.h"
#include "section/section.h"

// The shell's values with their start values; ClearShellState resets them from the same list.
#define SHELL_STATE(X)                        \
    X(int32_t, LargeScreenFlag, 0)            \
    X(int32_t, DesktopWidth, 0)               \
    X(int32_t, DesktopHeight, 0)              \
    X(int32_t, FirstInstanceFlag, 0)          \
    X(int32_t, FreeSectionModeFlag, 0)        \
    X(int32_t, OpenWithDialogFlag, 0)         \
    X(int32_t, ProgramEndRequested, 0)

QDM_DEFINE_STATE(SHELL_STATE)

// Every start looks the same: nothing survives from an earlier run in this process either. Each
// part resets the shared values it owns from the list or the record that defines them: the whole
// section model and what the envelope routines leave come back to their start values in one
// assignment each. Settings made before the start (the loader's pause, the fire-class stand-ins of
// tests) and the catalogue selection of the last load, which every load sets anew, stay.
void ClearShellState() {
    QDM_RESET_STATE(SHELL_STATE)
    SectionModel = SectionModelRecord{};
    EnvelopeResults = EnvelopeResultsRecord{};
    ResetSessionState();
    ResetSectionSharedState();
    ResetInputSharedState();
    ResetElementChoiceState();
    ResetCalculationState();
    ResetResultWindowState();
    ResetPrintingState();
    ResetCurrentEvent();
}
