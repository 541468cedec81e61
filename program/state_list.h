// Shared values that are defined and reset from one list, so that a value added to the list is
// reset too. A list is a macro LIST(X) of X(type, name, start value) entries; QDM_DEFINE_STATE(LIST)
// defines every value with its start value and QDM_RESET_STATE(LIST) sets every value back to it.
#pragma once

#define QDM_STATE_DEFINITION(type, name, start) type name{start};
#define QDM_STATE_RESET(type, name, start) name = type{start};
#define QDM_DEFINE_STATE(LIST) LIST(QDM_STATE_DEFINITION)
#define QDM_RESET_STATE(LIST) LIST(QDM_STATE_RESET)
