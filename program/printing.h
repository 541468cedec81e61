// State of the print-out and its preview: the shell's print options and preview buttons set it,
// the report's page rendering reads it. Qt-free.
#pragma once
#include <cstdint>

extern float PreviewZoom;
extern int32_t PreviewPageImage;      // image number of the page shown; 901 is page 1
extern int32_t PreviewLastPageImage;
extern int32_t PreviewPageCapacity;   // 5 short print-out, 18 long
extern int32_t PreviewImageDepth;     // 32 short, 8 long
extern int32_t PreviewMaxZoom;        // 1 short, 0 long
extern int32_t PreviewOnFirstPageFlag;
extern int32_t PreviewOnLastPageFlag;

// Every value above back to 0.
void ResetPrintingState();
