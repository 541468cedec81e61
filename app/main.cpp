// Program entry: start-up, then the event loop until the program ends.
#include "app/app.h"

int main(int argc, char **argv) { return MainProgram(argc, argv); }
