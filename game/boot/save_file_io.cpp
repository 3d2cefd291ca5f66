/*
 * Loads a whole save file into memory under a size limit and sorts the outcome into read, missing
 * or failed. The file type is checked first, then the reported size, then the bytes actually read,
 * and `out` is written only once all of these pass.
 */
#include "game/boot/save_file_io.h"

#include <system_error>

#include "engine/prefs/atomic_file.h"

namespace sc::game {

SaveFileRead ReadSaveFileBytes(const std::filesystem::path& file, std::vector<uint8_t>& out,
                               std::string& error) {
  std::error_code ec;
  auto status = std::filesystem::status(file, ec);
  if (status.type() == std::filesystem::file_type::not_found) return SaveFileRead::kMissing;
  // Checked before opening: a FIFO or device here would block or never end.
  if (!std::filesystem::is_regular_file(status)) {
    error = ec ? ec.message() : "not a regular file";
    return SaveFileRead::kFailed;
  }
  // A failed size query does not end the attempt: the read and the check after it still decide.
  uintmax_t size = std::filesystem::file_size(file, ec);
  if (!ec && size > kMaxSaveFileBytes) {
    error = "the file holds " + std::to_string(size) + " bytes, more than a save record takes";
    return SaveFileRead::kFailed;
  }
  std::string text;
  sc::ReadFileResult result = sc::ReadWholeFile(file, text, error);
  if (result == sc::ReadFileResult::Missing) return SaveFileRead::kMissing;
  if (result != sc::ReadFileResult::Ok) return SaveFileRead::kFailed;
  // Checked again because the file can grow between the size query and the read.
  if (text.size() > kMaxSaveFileBytes) {
    error = "the file grew past the size a save record takes while it was read";
    return SaveFileRead::kFailed;
  }
  out.assign(text.begin(), text.end());
  return SaveFileRead::kRead;
}

}  // namespace sc::game
