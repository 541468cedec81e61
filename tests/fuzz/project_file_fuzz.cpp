// Fuzz target: any byte sequence handed to the project-file reader as a whole ".qdm" file must be
// refused or accepted cleanly, never read past its end or crash; an accepted file writes back to
// bytes that read as the same project.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "input/input.h"
#include "program/texts.h"

// The refusals are worded from the text tables, so they are loaded as in the program.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    LoadTextTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    ProjectFile project;
    std::string why;
    for (int language : {1, 2}) {
        if (!ParseProjectFile(data, size, project, why, language)) continue;
        std::vector<unsigned char> again;
        WriteProjectFile(project, again);
        ProjectFile reread;
        if (!ParseProjectFile(again.data(), again.size(), reread, why, language) || !(reread == project))
            __builtin_trap();
    }
    return 0;
}
