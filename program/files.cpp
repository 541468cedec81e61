// Saving a file so that a failed save never destroys the one that was there: the bytes go to a
// temporary file beside the real target, and only a complete, synced copy is renamed over it.
// Shared by every file the program writes; Qt-free.
#include "program/files.h"

#include <algorithm>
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
constexpr int NotAFileReasonLine = 1142;
constexpr int NameTooLongReasonLine = 1143;
constexpr int NotOwnedReasonLine = 1144;
constexpr int LinkLoopReasonLine = 1145;
constexpr int FolderReadOnlyReasonLine = 1146;
constexpr int OpenNotAFileReasonLine = 1147;

// A chain of links longer than this is taken for a loop, as the system itself does.
constexpr int MaxLinkHops = 40;

std::string FolderOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path finally names, following symbolic links (the last one may point to a file that
// does not exist yet). LinkLoop for a loop of links, NameTooLong for a name the system refuses.
SaveFileResult ResolveLinks(const std::string &path, std::string &real) {
    std::string current = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat s {};
        if (lstat(current.c_str(), &s) != 0) {
            if (errno == ENAMETOOLONG) return SaveFileResult::NameTooLong;
            if (errno == ELOOP) return SaveFileResult::LinkLoop;
            real = current;
            return SaveFileResult::Saved;
        }
        if (!S_ISLNK(s.st_mode)) {
            real = current;
            return SaveFileResult::Saved;
        }
        std::string target(static_cast<std::size_t>(s.st_size > 0 ? s.st_size : 255) + 1, '\0');
        const ssize_t n = readlink(current.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return SaveFileResult::CannotCreate;
        target.resize(static_cast<std::size_t>(n));
        current = target.front() == '/' ? target : FolderOf(current) + "/" + target;
    }
    return SaveFileResult::LinkLoop;
}

SaveFileResult FromErrno(int error) {
    if (error == ENOSPC || error == EDQUOT) return SaveFileResult::NoSpace;
    if (error == ENAMETOOLONG) return SaveFileResult::NameTooLong;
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

// In a folder with the sticky bit only the owner of a file (or of the folder) may rename over it.
bool IsOthersFileInStickyFolder(const std::string &path) {
    struct stat file {}, folder {};
    if (geteuid() == 0 || stat(path.c_str(), &file) != 0 || stat(FolderOf(path).c_str(), &folder) != 0) return false;
    return (folder.st_mode & S_ISVTX) != 0 && file.st_uid != geteuid() && folder.st_uid != geteuid();
}

bool Exists(const std::string &path) {
    struct stat s {};
    return stat(path.c_str(), &s) == 0;
}

// Why no temporary file could be made beside the target.
SaveFileResult FromTemporaryErrno(int error, bool target_exists) {
    if (error == ENOSPC || error == EDQUOT) return SaveFileResult::NoSpace;
    if (error == ENAMETOOLONG) return SaveFileResult::NameTooLong;
    if (target_exists && (error == EACCES || error == EPERM || error == EROFS)) return SaveFileResult::FolderReadOnly;
    return SaveFileResult::CannotCreate;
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
    if (const SaveFileResult links = ResolveLinks(path, real); links != SaveFileResult::Saved) return links;
    if (IsOtherThanAFile(real)) return SaveFileResult::NotAFile;
    if (IsOthersFileInStickyFolder(real)) return SaveFileResult::NotOwned;
    if (IsWriteProtected(real)) return SaveFileResult::ReadOnly;
    // A short unique name beside the real target: the rename stays within one file system, no other
    // file is ever overwritten, and a target name near the length limit still leaves room.
    const std::string folder = FolderOf(real);
    std::string temporary = folder + "/.qdm-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return FromTemporaryErrno(errno, Exists(real));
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
    case SaveFileResult::NotAFile: return NotAFileReasonLine;
    case SaveFileResult::NameTooLong: return NameTooLongReasonLine;
    case SaveFileResult::NotOwned: return NotOwnedReasonLine;
    case SaveFileResult::LinkLoop: return LinkLoopReasonLine;
    case SaveFileResult::FolderReadOnly: return FolderReadOnlyReasonLine;
    }
    return WriteFailedReasonLine;
}

ReadFileResult ReadRegularFile(const std::string &path, std::size_t max_bytes, std::vector<unsigned char> &bytes,
                               struct stat *opened) {
    bytes.clear();
    struct stat before {};
    if (stat(path.c_str(), &before) != 0)
        return errno == EACCES || errno == EPERM ? ReadFileResult::Denied : ReadFileResult::Missing;
    // Opening some devices already acts on them, so nothing but a regular file is opened at all.
    if (!S_ISREG(before.st_mode)) return ReadFileResult::NotAFile;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno == EACCES || errno == EPERM ? ReadFileResult::Denied : ReadFileResult::Missing;
    struct stat after {};
    ReadFileResult result = ReadFileResult::Read;
    if (fstat(fd, &after) != 0) result = ReadFileResult::ReadFailed;
    else if (!S_ISREG(after.st_mode)) result = ReadFileResult::NotAFile;
    if (result == ReadFileResult::Read && opened) *opened = after;
    unsigned char buffer[4096];
    while (result == ReadFileResult::Read && bytes.size() <= max_bytes) {
        const std::size_t want = std::min(sizeof buffer, max_bytes + 1 - bytes.size());
        const ssize_t n = read(fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result = ReadFileResult::ReadFailed;
        if (n <= 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    close(fd);
    if (result != ReadFileResult::Read) bytes.clear();
    return result;
}

int ReadFileReasonLine(ReadFileResult result) {
    return result == ReadFileResult::NotAFile ? OpenNotAFileReasonLine : 0;
}
