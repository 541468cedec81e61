// Program entry: start-up, then the event loop until the program ends. "--make-access-line" instead
// prints the settings line of an access code and ends, without opening a window.
#include "app/app.h"
#include "input/input.h"

#include <cstring>

int main(int argc, char **argv) {
    if (argc == 2 && std::strcmp(argv[1], "--make-access-line") == 0) return RunMakeAccessLine();
    return MainProgram(argc, argv);
}
