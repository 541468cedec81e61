// The print-out and preview state, zero until the start defaults set it.
#include "program/printing.h"

float PreviewZoom = 0.0f;
int32_t PreviewPageImage = 0;
int32_t PreviewLastPageImage = 0;
int32_t PreviewPageCapacity = 0;
int32_t PreviewImageDepth = 0;
int32_t PreviewMaxZoom = 0;
int32_t PreviewOnFirstPageFlag = 0;
int32_t PreviewOnLastPageFlag = 0;
