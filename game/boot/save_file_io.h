// Reading a save file from disk, bounded. Writing goes through sc::WriteFileAtomically and
// unreadable files through sc::SetFileAside (engine/prefs/atomic_file.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sc::game {

// A save record is well under a kilobyte; anything far larger is not one of ours.
inline constexpr uintmax_t kMaxSaveFileBytes = 1 << 20;

enum class SaveFileRead { kRead, kMissing, kFailed };

// The whole file, if it is a regular file of at most kMaxSaveFileBytes. On kFailed `error`
// says why. Main thread, set-up time only.
SaveFileRead ReadSaveFileBytes(const std::filesystem::path& file, std::vector<uint8_t>& out,
                               std::string& error);

}  // namespace sc::game
