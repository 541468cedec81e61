// Measurement hooks: the moment the main window stands (for tools/startup_time.sh) and a picture
// of it, each ending the program at once instead of entering the loop.
#include "app/app.h"
#include "gui/gui.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

bool RunStartupProbe() {
    const char *report = std::getenv("QDM_REPORT_SHOWN");
    const char *grab = std::getenv("QDM_GRAB_MAIN_WINDOW");
    if (!(report && *report) && !(grab && *grab)) return false;
    GuiProcessPending();  // lets the window map and paint once
    if (grab && *grab) GuiGrabWindow(MainWindow, grab);
    if (report && *report) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("shown %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
    }
    return true;
}
