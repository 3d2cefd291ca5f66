// The running game without a front end: one World with every engine service installed,
// the registry of component types, the scene manager and the preference store. The
// headless runner, the window and tests drive it the same way.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/type_info.h"
#include "engine/core/world.h"
#include "engine/scene/runtime_services.h"
#include "engine/scene/scene_manager.h"

namespace sc {

struct RuntimeConfig {
  ContentPaths content;
  // Where the preference store and save files live; empty = in memory only.
  std::string dataDir;
  // Where the store writes. Lockstep keeps runs deterministic: the writer's timing never
  // reaches the log. A front end that must never wait on the disk uses Background.
  SaveMode saveMode = SaveMode::Lockstep;
  uint64_t seed = 0;
  // Adds the game's component types (and packages') to the registry.
  std::function<void(Registry&)> registerTypes;
  // Adds the game's own World services, after the engine's.
  std::function<void(World&, const std::string& dataDir)> installServices;
};

class Runtime {
 public:
  explicit Runtime(RuntimeConfig config);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  World& GetWorld() { return *world_; }
  Registry& GetRegistry() { return registry_; }
  SceneManager& Scenes() { return *scenes_; }
  PreferenceStore& Prefs() { return prefs_->Store(); }
  InputState& Input() { return input_->State(); }
  const RuntimeConfig& Config() const { return config_; }

  // Reads the build list and loads the named scene (empty = the first one). A scene other
  // than the first starts beside the first scene's persistent objects, as if it had been
  // reached from there.
  bool Start(const std::string& scene);
  // One frame: input edges, then the World's frame.
  void Step(double realDelta);

  // App events: the save points of the store and the game.
  void Focus(bool focused);
  void Pause(bool paused);
  void Quit();

 private:
  RuntimeConfig config_;
  Registry registry_;
  std::unique_ptr<World> world_;
  SceneManager* scenes_ = nullptr;
  PrefsService* prefs_ = nullptr;
  InputService* input_ = nullptr;
  bool quit_ = false;
};

void RegisterEngineTypes(Registry& registry);

}  // namespace sc
