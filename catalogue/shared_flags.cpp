// The fill flag shared by the fill checkbox, the start-up defaults and the catalogue selection.
#include "catalogue/catalogue.h"

int32_t FillPresentFlag = 0;
