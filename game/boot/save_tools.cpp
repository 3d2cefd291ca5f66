/*
 * Shows a save file as JSON or creates a fresh one, using the same codec and file helpers as
 * DataHandler. Showing runs from bounded read through decoding to JSON text, and any failure ends
 * in status 2 before `out` is touched.
 */
#include "game/boot/save_tools.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/prefs/atomic_file.h"
#include "game/boot/nrbf_reader.h"
#include "game/boot/nrbf_writer.h"
#include "game/boot/save_file_io.h"

namespace sc::game {

std::string DataToJson(const DATA& data) {
  // The ordered variant keeps insertion order; plain nlohmann::json would sort the keys by name.
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const DataMember& m : kDataMembers) {
    std::string key(m.name);
    switch (m.kind) {
      case DataMemberKind::String:
        json[key] = data.PlayerName;
        break;
      case DataMemberKind::Int32:
        // intField is null for the other two kinds, which therefore name their field directly; a
        // second string or array member in the table would print the wrong value.
        json[key] = data.*m.intField;
        break;
      case DataMemberKind::Int32Array:
        json[key] = data.AchievementsClaimStatus;
        break;
    }
  }
  // dump throws on text that is not UTF-8; ReadDataRecord has already refused such names.
  return json.dump(2);
}

int SaveShowCommand(const std::filesystem::path& path, std::ostream& out, std::ostream& err) {
  std::vector<uint8_t> bytes;
  std::string error;
  switch (ReadSaveFileBytes(path, bytes, error)) {
    case SaveFileRead::kMissing:
      err << path.string() << ": no such file\n";
      return 2;
    case SaveFileRead::kFailed:
      err << path.string() << ": " << error << "\n";
      return 2;
    case SaveFileRead::kRead:
      break;
  }
  DATA data;
  if (!ReadDataRecord(bytes, data, error)) {
    err << path.string() << ": refused: " << error << "\n";
    return 2;
  }
  out << DataToJson(data) << "\n";
  return 0;
}

int SaveNewCommand(const std::filesystem::path& path, std::ostream& out, std::ostream& err) {
  std::string error;
  std::vector<uint8_t> bytes = WriteDataRecord(DATA{});
  // Borrows the buffer, so `bytes` must outlive the write.
  std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!sc::WriteFileAtomically(path, view, error)) {
    err << path.string() << ": " << error << "\n";
    return 2;
  }
  out << "wrote a fresh save record to " << path.string() << "\n";
  return 0;
}

}  // namespace sc::game
