// The program's version, the project in work and the answer of the last question box: the shell
// and the file windows set them, the report and the window titles read them. Qt-free.
#pragma once
#include <cstdint>
#include <string>

extern std::string ProgramVersion;   // "8.08": window titles, message boxes, about box, report
extern std::string ProjectPath;      // the project file's path, as opened or saved
extern std::string ProjectFileName;  // its name without the folder: title, print job, page footer
// The project file last opened or saved in this run (ProjectPath also takes each command-line
// argument in turn): the file dialogs start in its folder, and saving under it asks nothing.
extern std::string OpenProjectPath;
// The folder of OpenProjectPath; "" without one.
std::string OpenProjectFolder();
extern int32_t ProjectSavedFlag;     // 1 while nothing needs saving
extern int32_t LastMessageAnswer;    // the answer of the last question box

// Every value above back to its start value (empty, 0).
void ResetSessionState();
