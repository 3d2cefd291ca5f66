// Small World services that hand engine state to components: the input source and the
// preference store. Game code reaches them with GetInput(world) and GetPrefs(world).
#pragma once

#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/prefs/preference_store.h"

namespace sc {

class InputService : public EngineService {
 public:
  InputState& State() { return state_; }

 private:
  InputState state_;
};

// Autosaves at most every 5 s of real time while something changed (the store's own
// throttle), and hands the store to its writer at the save points the app reports.
class PrefsService : public EngineService {
 public:
  PreferenceStore& Store() { return store_; }
  void OnLateUpdate(World& world) override { store_.Tick(world.Time().UnscaledTime()); }
  // Scene changes, focus loss and pause: never waits for the disk in the background mode.
  void SavePoint() {
    if (store_.IsDirty()) store_.RequestSave();
  }
  // Quit: the process may end next, so this waits until the last state is on disk.
  void FinalSavePoint() {
    SavePoint();
    store_.WaitForWrites();
  }

 private:
  PreferenceStore store_;
};

// Null-safe accessors; the runtime installs both services.
InputState& GetInput(World& world);
PreferenceStore& GetPrefs(World& world);

}  // namespace sc
