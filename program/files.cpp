// Saving a file so that a failed save never destroys the one that was there: the bytes go to a
// temporary file in the same folder, and only a complete, closed copy is renamed over the target.
// Shared by the project file and the cross-section file; Qt-free.
#include "program/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, const std::vector<unsigned char> &bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Permissions of the new file: those of the file it replaces, else what a new file would get.
mode_t ReplacementMode(const std::string &path) {
    struct stat old {};
    if (stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

SaveFileResult WriteFileReplacing(const std::string &path, const std::vector<unsigned char> &bytes) {
    // A unique temporary name, so that no other file beside the target is ever overwritten.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return SaveFileResult::CannotCreate;
    bool ok = fchmod(fd, ReplacementMode(path)) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        return SaveFileResult::WriteFailed;
    }
    return SaveFileResult::Saved;
}
