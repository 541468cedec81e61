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
// be created in that folder; NoSpace: the disk is full; WriteFailed: another step failed.
enum class SaveFileResult { Saved, CannotCreate, WriteFailed, ReadOnly, NoSpace };
SaveFileResult WriteFileReplacing(const std::string &path, const std::vector<unsigned char> &bytes);
// The text line (German, French, Italian) that tells the user why a save failed; 0 for Saved.
int SaveFileReasonLine(SaveFileResult result);
