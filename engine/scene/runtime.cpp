/*
 * Assembles one World with its services and drives it: construction wires the services, Start
 * brings in a scene, then Step runs once per frame. Focus, Pause and Quit tell the world first and
 * the preference store second, so values written by the event handlers are part of that save.
 * Scene changes reach the store and the engine services through the two events subscribed at
 * construction.
 */
#include "engine/scene/runtime.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/engine_services.h"

namespace sc {

InputState& GetInput(World& world) {
  static InputState fallback;  // worlds made by tests without a runtime
  auto* s = world.GetService<InputService>();
  return s ? s->State() : fallback;
}

PreferenceStore& GetPrefs(World& world) {
  // Worlds without the service share this one store, so a value set through one shows in the
  // others.
  static PreferenceStore fallback;
  auto* s = world.GetService<PrefsService>();
  return s ? s->Store() : fallback;
}

Runtime::Runtime(RuntimeConfig config) : config_(std::move(config)) {
  RegisterEngineTypes(registry_);
  if (config_.registerTypes) config_.registerTypes(registry_);
  world_ = std::make_unique<World>(&registry_);
  world_->Rng().Seed(config_.seed);
  // Input and preferences go in before the installers below, so those can already use GetInput and
  // GetPrefs and find the saved values loaded.
  input_ = static_cast<InputService*>(&world_->AddService(std::make_unique<InputService>()));
  prefs_ = static_cast<PrefsService*>(&world_->AddService(std::make_unique<PrefsService>()));
  if (!config_.dataDir.empty()) {
    prefs_->Store().SetFile(std::filesystem::path(config_.dataDir) / kPrefsFileName);
    prefs_->Store().SetSaveMode(config_.saveMode);
    prefs_->Store().Load();
  }
  InstallEngineServices(*world_, config_.dataDir);
  if (config_.installServices) config_.installServices(*world_, config_.dataDir);
  scenes_ = static_cast<SceneManager*>(
      &world_->AddService(std::make_unique<SceneManager>(*world_, registry_, config_.content)));
  scenes_->BeforeSceneChange.Subscribe([this](const std::string&) { prefs_->SavePoint(); });
  scenes_->SceneLoaded.Subscribe([this](const std::string&) { OnSceneLoaded(*world_); });
}

Runtime::~Runtime() {
  // Without an earlier Quit, changed preferences are still written here, but no quit event is
  // sent.
  if (!quit_) prefs_->FinalSavePoint();
}

bool Runtime::Start(const std::string& scene) {
  if (!scenes_->LoadBuildList()) return false;
  if (scenes_->BuildList().empty()) {
    Log::Error("The build list has no scenes");
    return false;
  }
  if (scene.empty()) return scenes_->LoadScene(0);
  // Opened by itself, a scene still finds what the first scene leaves behind for the rest.
  int index = scenes_->Resolve(scene);
  // Index 0 needs no such help, and -1 falls through to LoadScene, which logs the unknown name. A
  // failed preload does not stop the scene itself from loading.
  if (index > 0 && scenes_->LoadPersistentObjects(0)) world_->StartNewcomers();
  return scenes_->LoadScene(scene);
}

void Runtime::Step(double realDelta) {
  // A load a click asked for between frames goes in before the frame, as a direct one would.
  scenes_->ApplyPendingLoad();
  input_->State().BeginFrame();
  world_->Step(realDelta);
}

void Runtime::Focus(bool focused) {
  world_->SendApplicationFocus(focused);
  if (!focused) prefs_->SavePoint();
}

void Runtime::Pause(bool paused) {
  world_->SendApplicationPause(paused);
  if (paused) prefs_->SavePoint();
}

void Runtime::Quit() {
  if (quit_) return;
  world_->SendApplicationQuit();
  prefs_->FinalSavePoint();
  quit_ = true;
}

}  // namespace sc
