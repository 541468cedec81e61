// Saving a file so that a failed save never destroys the one that was there. Qt-free; every file
// the program writes goes through it.
#pragma once
#include <string>
#include <vector>

// Saving replaces a file only once its new contents are complete and on disk. A symbolic link is
// written through: the link stays and the file it names gets the new bytes. The bytes go to a
// temporary file with a short name beside that file (with the permissions of the file it replaces);
// every write, the flush to disk and the close are checked, the temporary file is renamed over the
// target and the folder is synced. On any failure the temporary file is removed and the old file is
// untouched. ReadOnly: the target is write-protected and is left alone; CannotCreate: no file could
// be created in that folder; NoSpace: the disk is full; WriteFailed: another step failed; NotAFile: a
// folder, device, pipe or socket has that name; NameTooLong: the file system takes no such name;
// NotOwned: another user's file in a folder whose sticky bit lets only its owner replace it;
// LinkLoop: the links never reach a file; FolderReadOnly: the file exists but its folder takes no
// new file, which the safe replace needs.
enum class SaveFileResult {
    Saved, CannotCreate, WriteFailed, ReadOnly, NoSpace, NotAFile, NameTooLong, NotOwned, LinkLoop, FolderReadOnly
};
SaveFileResult WriteFileReplacing(const std::string &path, const std::vector<unsigned char> &bytes);
// The text line (German, French, Italian) that tells the user why a save failed; 0 for Saved.
int SaveFileReasonLine(SaveFileResult result);

// Reading a file the user named: only a regular file is read, and the open never blocks (a pipe
// with no writer, a terminal or a device would hold the program for good). The kind is checked
// before the open and again on the opened file, so that nothing swapped in between is read.
// At most `max_bytes` + 1 bytes are read, so that the caller can tell a file that is too large.
enum class ReadFileResult { Read, Missing, Denied, NotAFile, ReadFailed };
struct stat;
ReadFileResult ReadRegularFile(const std::string &path, std::size_t max_bytes, std::vector<unsigned char> &bytes,
                               struct stat *opened = nullptr);
// The text line (German, French, Italian) that says why a file was not opened; 0 when the open
// message needs no reason.
int ReadFileReasonLine(ReadFileResult result);
