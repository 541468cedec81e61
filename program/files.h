// Saving a file so that a failed save never destroys the one that was there. Qt-free; the project
// file and the cross-section file both save through it.
#pragma once
#include <string>
#include <vector>

// Saving replaces a file only once its new contents are complete: the bytes go to a temporary file
// in the same folder (with the permissions of the file it replaces), every write, the flush to disk
// and the close are checked, and the temporary file is then renamed over `path`. On any failure
// the temporary file is removed and the old file is untouched. CannotCreate: no file could be
// created in that folder; WriteFailed: a later step failed.
enum class SaveFileResult { Saved, CannotCreate, WriteFailed };
SaveFileResult WriteFileReplacing(const std::string &path, const std::vector<unsigned char> &bytes);
