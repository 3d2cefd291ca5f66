// Whole-file reads and crash-safe whole-file writes (POSIX).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sc {

enum class ReadFileResult { Ok, Missing, NotAFile, Failed };

// Reads all of `file` into `out`. On NotAFile (a folder, a device) and Failed, `error` says why.
ReadFileResult ReadWholeFile(const std::filesystem::path& file, std::string& out,
                             std::string& error);

// Replaces `file` with `bytes` so that a crash at any moment leaves either the old contents or
// the new ones: writes "<file>.tmp" in the same folder, fsyncs it, renames it over `file` and
// fsyncs the folder. Creates the folder when missing. On failure returns false with the reason
// in `error`; the old file is untouched and the temporary file is removed. One writer per file:
// two writers at once would share the temporary file.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string& error);

// Keeps a copy of `bytes` (the contents of `file`) as "<file>.corrupt-N" with the smallest N
// not taken, unless one of the existing copies already holds exactly these bytes. The copy is
// written whole (temporary file, fsync, rename without replacing). Returns the copy's path,
// or an empty path with the reason in `error`.
std::filesystem::path CopyFileAside(const std::filesystem::path& file, std::string_view bytes,
                                    std::string& error);

// Renames `file` to "<file>.corrupt-N" with the smallest N not taken, so an earlier one is never
// overwritten. Returns the new path, or an empty path with the reason in `error`.
std::filesystem::path SetFileAside(const std::filesystem::path& file, std::string& error);

}  // namespace sc
