// Saving a file so that a failed save never destroys the one that was there: the bytes go to a
// temporary file beside the real target, and only a complete, synced copy is renamed over it.
// Shared by every file the program writes; Qt-free.
#include "program/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Text lines (German, French, Italian) that say why a save failed.
constexpr int ReadOnlyReasonLine = 1132;
constexpr int CannotCreateReasonLine = 1133;
constexpr int NoSpaceReasonLine = 1134;
constexpr int WriteFailedReasonLine = 1135;

// A chain of links longer than this is taken for a loop, as the system itself does.
constexpr int MaxLinkHops = 40;

std::string FolderOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path finally names, following symbolic links (the last one may point to a file that
// does not exist yet). False for a loop of links.
bool ResolveLinks(const std::string &path, std::string &real) {
    std::string current = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat s {};
        if (lstat(current.c_str(), &s) != 0 || !S_ISLNK(s.st_mode)) {
            real = current;
            return true;
        }
        std::string target(static_cast<std::size_t>(s.st_size > 0 ? s.st_size : 255) + 1, '\0');
        const ssize_t n = readlink(current.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return false;
        target.resize(static_cast<std::size_t>(n));
        current = target.front() == '/' ? target : FolderOf(current) + "/" + target;
    }
    return false;
}

SaveFileResult FromErrno(int error) {
    if (error == ENOSPC || error == EDQUOT) return SaveFileResult::NoSpace;
    return SaveFileResult::WriteFailed;
}

// 0 when every byte is written, else the errno of the failing write.
int WriteAll(int fd, const std::vector<unsigned char> &bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Permissions of the new file: those of the file it replaces, else what a new file would get.
mode_t ReplacementMode(const std::string &path) {
    struct stat old {};
    if (stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// A file the user made read-only is refused, as desktop programs do, even for a user whose rights
// would let the rename replace it.
bool IsWriteProtected(const std::string &path) {
    struct stat s {};
    if (stat(path.c_str(), &s) != 0 || !S_ISREG(s.st_mode)) return false;
    if ((s.st_mode & 0222) == 0) return true;
    return access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS);
}

// A folder, a device or a pipe under that name is never replaced by a file.
bool IsOtherThanAFile(const std::string &path) {
    struct stat s {};
    return stat(path.c_str(), &s) == 0 && !S_ISREG(s.st_mode);
}

// Writes, syncs and closes the temporary file; 0 or the errno of the first failing step.
int FillTemporary(int fd, const std::string &mode_source, const std::vector<unsigned char> &bytes) {
    int error = 0;
    if (fchmod(fd, ReplacementMode(mode_source)) != 0) error = errno;
    if (error == 0) error = WriteAll(fd, bytes);
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    return error;
}

// After the rename only the folder's own entry still lives in memory: syncing the folder makes the
// new file survive a power loss. File systems that cannot sync a folder say so with EINVAL.
int SyncFolder(const std::string &folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    close(fd);
    return error;
}

} // namespace

SaveFileResult WriteFileReplacing(const std::string &path, const std::vector<unsigned char> &bytes) {
    std::string real;
    if (!ResolveLinks(path, real)) return SaveFileResult::CannotCreate;
    if (IsWriteProtected(real)) return SaveFileResult::ReadOnly;
    if (IsOtherThanAFile(real)) return SaveFileResult::WriteFailed;
    // A short unique name beside the real target: the rename stays within one file system, no other
    // file is ever overwritten, and a target name near the length limit still leaves room.
    const std::string folder = FolderOf(real);
    std::string temporary = folder + "/.qdm-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return errno == ENOSPC || errno == EDQUOT ? SaveFileResult::NoSpace : SaveFileResult::CannotCreate;
    int error = FillTemporary(fd, real, bytes);
    if (error == 0 && std::rename(temporary.c_str(), real.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return FromErrno(error);
    }
    // The new file is in place; a folder that cannot be synced is reported, so that the project is
    // not marked saved while its file could still vanish.
    return SyncFolder(folder) == 0 ? SaveFileResult::Saved : SaveFileResult::WriteFailed;
}

int SaveFileReasonLine(SaveFileResult result) {
    switch (result) {
    case SaveFileResult::Saved: return 0;
    case SaveFileResult::ReadOnly: return ReadOnlyReasonLine;
    case SaveFileResult::CannotCreate: return CannotCreateReasonLine;
    case SaveFileResult::NoSpace: return NoSpaceReasonLine;
    case SaveFileResult::WriteFailed: return WriteFailedReasonLine;
    }
    return WriteFailedReasonLine;
}
