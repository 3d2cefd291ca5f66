// DataHandler: owns the achievement save file. It loads the file into `inGameData` when it
// is created, hands the record to the achievement code (which edits it in place), and
// writes the whole record back each time the app gains or loses focus, is paused or
// resumed, and when it quits. There is no other save point: a crash between two of them
// loses what changed since the last.
//
// The file is "<data directory>/<fileName>" (see data_directory.h); with an empty data
// directory the record lives in memory only. A file that cannot be read is renamed to
// "<fileName>.corrupt-N" and never written over; the handler then starts from a fresh
// record, so `inGameData` is always a usable record. Saves replace the file atomically: a
// failed or interrupted save leaves the previous file whole. All file access happens in
// Awake and the save points, on the main thread.
#pragma once

#include <string>

#include "game/boot/data_record.h"
#include "game/common/singelton_base.h"

namespace sc::game {

inline constexpr const char* kDefaultSaveFileName = "achievements.dat";

class DataHandler : public SingeltonBase<DataHandler> {
  SC_COMPONENT(DataHandler, SingeltonBase<DataHandler>)

 public:
  // A bare file name inside the data directory; one with a folder part, "." or ".." is
  // replaced by the default with an error.
  std::string fileName = kDefaultSaveFileName;
  std::string path;  // set on creation: the data directory joined with fileName, or empty
  DATA inGameData;

  // Writes the file now (the same as the save points do).
  void saveData() { save(); }
  // A fresh record in memory; the file keeps the old one until the next save.
  void resetData() { inGameData = DATA{}; }
  void DoSomething();

  void Awake() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  static void Describe(sc::TypeBuilder<DataHandler>& t) {
    SC_FIELD(t, fileName);
    SC_OP(t, saveData);
    SC_OP(t, resetData);
    SC_OP(t, DoSomething);
  }

 private:
  void Load();
  void save();
  void StartFresh(const std::string& reason);

  // Set when an unreadable file could not be renamed: saving would overwrite it.
  bool keepAsideFailed_ = false;
};

}  // namespace sc::game
