// The event of the current turn, zero before the first one.
#include "program/events.h"
#include "program/state_list.h"

// Every value with its start value; the reset uses the same list.
#define CURRENT_EVENT(X)                \
    X(int32_t, CurrentEventKind, 0)     \
    X(int32_t, CurrentEventWindow, 0)   \
    X(int32_t, CurrentEventControl, 0)  \
    X(int32_t, CurrentEventType, 0)     \
    X(int32_t, CurrentEventSubKind, 0)

QDM_DEFINE_STATE(CURRENT_EVENT)

void ResetCurrentEvent() { QDM_RESET_STATE(CURRENT_EVENT) }
