#include "game/boot/data_handler.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/prefs/atomic_file.h"
#include "game/boot/data_directory.h"
#include "game/boot/nrbf_reader.h"
#include "game/boot/nrbf_writer.h"
#include "game/boot/save_file_io.h"

namespace sc::game {
namespace {

bool IsBareFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

void DataHandler::Awake() {
  if (!BecomeInstance()) return;
  if (!IsBareFileName(fileName)) {
    sc::Log::Error("Save file name \"" + fileName + "\" is not a bare file name; using " +
                   kDefaultSaveFileName);
    fileName = kDefaultSaveFileName;
  }
  std::filesystem::path folder = PersistentDataPath(GetWorld());
  if (folder.empty()) return;  // in memory only
  path = (folder / fileName).string();
  Load();
}

void DataHandler::DoSomething() {
  sc::Log::Info("Done Something");
  resetData();
}

// Every notification saves, whatever its argument: a resume writes the file as a pause does.
void DataHandler::OnApplicationFocus(bool /*focused*/) { save(); }
void DataHandler::OnApplicationPause(bool /*paused*/) { save(); }
void DataHandler::OnApplicationQuit() { save(); }

void DataHandler::Load() {
  std::vector<uint8_t> bytes;
  std::string error;
  switch (ReadSaveFileBytes(path, bytes, error)) {
    case SaveFileRead::kMissing:
      inGameData = DATA{};
      return;
    case SaveFileRead::kFailed:
      StartFresh(error);
      return;
    case SaveFileRead::kRead:
      break;
  }
  DATA loaded;
  if (!ReadDataRecord(bytes, loaded, error)) {
    StartFresh(error);
    return;
  }
  inGameData = std::move(loaded);
}

// The achievement code reads the record without checks, so an unreadable file must still
// leave it a record; the file itself is kept for whoever wants to look at it.
void DataHandler::StartFresh(const std::string& reason) {
  inGameData = DATA{};
  std::string renameError;
  std::filesystem::path aside = sc::SetFileAside(path, renameError);
  if (aside.empty()) {
    keepAsideFailed_ = true;
    sc::Log::Error("Save file " + path + " cannot be read (" + reason +
                   ") and cannot be kept aside (" + renameError +
                   "); starting from a fresh record that will not be saved over it");
    return;
  }
  sc::Log::Error("Save file " + path + " cannot be read (" + reason + "); kept it as " +
                 aside.string() + " and started from a fresh record");
}

void DataHandler::save() {
  // A duplicate on its way out must not write its fresh record over the instance's file.
  if (!IsInstance() || path.empty()) return;
  if (keepAsideFailed_) {
    sc::Log::Warning("Save file " + path + " not saved: the unreadable file there is kept");
    return;
  }
  std::string error;
  std::vector<uint8_t> bytes = WriteDataRecord(inGameData);
  std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!sc::WriteFileAtomically(path, view, error)) {
    sc::Log::Warning("Save file " + path + " not saved: " + error);
  }
}

}  // namespace sc::game
