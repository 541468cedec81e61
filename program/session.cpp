// The version, the project in work and the last answer, empty until the start-up sets them.
#include "program/session.h"
#include "program/state_list.h"

// Every value with its start value; the reset uses the same list.
#define SESSION_STATE(X)                  \
    X(std::string, ProgramVersion, )      \
    X(std::string, ProjectPath, )         \
    X(std::string, ProjectFileName, )     \
    X(std::string, OpenProjectPath, )     \
    X(int32_t, ProjectSavedFlag, 0)       \
    X(int32_t, LastMessageAnswer, 0)

QDM_DEFINE_STATE(SESSION_STATE)

void ResetSessionState() { QDM_RESET_STATE(SESSION_STATE) }

std::string OpenProjectFolder() {
    const std::size_t slash = OpenProjectPath.find_last_of('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : OpenProjectPath.substr(0, slash);
}
