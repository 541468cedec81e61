// The event of the current turn, zero before the first one.
#include "program/events.h"

int32_t CurrentEventKind = 0;
int32_t CurrentEventWindow = 0;
int32_t CurrentEventControl = 0;
int32_t CurrentEventType = 0;
int32_t CurrentEventSubKind = 0;
