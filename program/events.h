// The event being handled in this turn of the event loop: the loop sets it before it calls a
// handler, and any handler may read it. Qt-free.
#pragma once
#include <cstdint>

// The gui's event kind, window, control or command number, type and sub-kind.
extern int32_t CurrentEventKind;
extern int32_t CurrentEventWindow;
extern int32_t CurrentEventControl;
extern int32_t CurrentEventType;
extern int32_t CurrentEventSubKind;

// Every value above back to 0.
void ResetCurrentEvent();
