/*
 * Lets a DataDirectory service decide the folder even when its folder is empty.
 */
#include "game/boot/data_directory.h"

#include "engine/prefs/preference_store.h"

namespace sc::game {

std::filesystem::path PersistentDataPath(const sc::World& world) {
  if (const auto* dir = world.GetService<DataDirectory>()) return dir->Folder();
  return sc::DefaultDataDirectory();
}

}  // namespace sc::game
