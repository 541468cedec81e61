// The print-out and preview state, zero until the start defaults set it.
#include "program/printing.h"
#include "program/state_list.h"

// Every value with its start value; the reset uses the same list.
#define PRINTING_STATE(X)                  \
    X(float, PreviewZoom, 0.0f)            \
    X(int32_t, PreviewPageImage, 0)        \
    X(int32_t, PreviewLastPageImage, 0)    \
    X(int32_t, PreviewPageCapacity, 0)     \
    X(int32_t, PreviewImageDepth, 0)       \
    X(int32_t, PreviewMaxZoom, 0)          \
    X(int32_t, PreviewOnFirstPageFlag, 0)  \
    X(int32_t, PreviewOnLastPageFlag, 0)

QDM_DEFINE_STATE(PRINTING_STATE)

void ResetPrintingState() { QDM_RESET_STATE(PRINTING_STATE) }
