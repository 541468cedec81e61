// Entries of the handlers and operations that later stages of the program fill in. Each is
// named as its callers know it and does nothing yet, so the routing around it is complete.
#include "app/app.h"

// ---- Operations called by the shell
void OpenPrintPreviewWindow() {}  // opens window 4 with its buttons and page area
void RenderPrintPreview() {}  // renders the page shown at PreviewZoom; sets PreviewLastPageImage
