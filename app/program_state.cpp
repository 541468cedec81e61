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
// part resets the shared values it owns from the list that defines them.
void ClearShellState() {
    QDM_RESET_STATE(SHELL_STATE)
    ResetSessionState();
    ResetSectionSharedState();
    ResetInputSharedState();
    ResetElementChoiceState();
    ResetCalculationState();
    ResetResultWindowState();
    ResetPrintingState();
    ResetCurrentEvent();
}
