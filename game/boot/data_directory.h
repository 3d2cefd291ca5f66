// Where the app keeps files that must outlive it (the save file among them).
//
// The folder is a World service so that each World (the app, a headless run, a test) says
// for itself where its files go; the app installs it from the headless runner's --data-dir.
// An empty folder means "in memory only", as the runtime's empty data dir does. A World
// without the service uses sc::DefaultDataDirectory() ($XDG_DATA_HOME/steelcity, else
// ~/.local/share/steelcity).
#pragma once

#include <filesystem>
#include <utility>

#include "engine/core/world.h"

namespace sc::game {

class DataDirectory : public sc::EngineService {
 public:
  explicit DataDirectory(std::filesystem::path folder) : folder_(std::move(folder)) {}
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

// The World's DataDirectory folder (empty = in memory only), or the default. Looks the
// service up: call it at set-up time, not per frame.
std::filesystem::path PersistentDataPath(const sc::World& world);

}  // namespace sc::game
