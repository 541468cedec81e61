// The desktop size (with a test override) and the single-instance lock: a per-user file lock
// that the system drops when the process ends, so a crashed run never blocks the next start.
#include "gui/gui_internal.h"

#include <QGuiApplication>
#include <QScreen>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int g_desktop_w = 0, g_desktop_h = 0;  // test override when > 0
int g_lock_fd = -1;
std::string g_lock_path_override;

}  // namespace

int GuiDesktopWidth(bool available) {
    if (g_desktop_w > 0) return g_desktop_w;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return 0;
    return available ? screen->availableGeometry().width() : screen->geometry().width();
}

int GuiDesktopHeight(bool available) {
    if (g_desktop_w > 0) return g_desktop_h;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return 0;
    return available ? screen->availableGeometry().height() : screen->geometry().height();
}

void GuiTestSetDesktopSize(int w, int h) {
    g_desktop_w = w > 0 ? w : 0;
    g_desktop_h = w > 0 ? h : 0;
}

std::string GuiInstanceLockPath(const std::string &name) {
    if (!g_lock_path_override.empty()) return g_lock_path_override;
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && access(runtime, W_OK) == 0) return std::string(runtime) + "/" + name + ".lock";
    return "/tmp/" + name + "-" + std::to_string(getuid()) + ".lock";
}

GuiInstanceResult GuiAcquireInstanceLock(const std::string &name) {
    // A second request while this process holds the lock finds it taken, as a second creation of
    // a named semaphore finds it existing.
    std::string path = GuiInstanceLockPath(name);
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return GUI_INSTANCE_FAILED;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        close(fd);
        return error == EWOULDBLOCK ? GUI_INSTANCE_EXISTS : GUI_INSTANCE_FAILED;
    }
    if (g_lock_fd >= 0) close(g_lock_fd);  // cannot happen: the lock was free
    g_lock_fd = fd;
    return GUI_INSTANCE_FIRST;
}

void GuiReleaseInstanceLock() {
    if (g_lock_fd < 0) return;
    flock(g_lock_fd, LOCK_UN);
    close(g_lock_fd);
    g_lock_fd = -1;
}

void GuiTestSetInstanceLockPath(const std::string &path) { g_lock_path_override = path; }
