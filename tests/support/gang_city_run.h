// A running gang city for tests and measurements: "GangCity" loaded from the project's
// content as the gang-city menu leaves it (story mode), with helpers that stand the
// gangster beside a vehicle and find the scene's parts by path.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/scene/runtime.h"
#include "game/gang_city/controlles_switcher.h"
#include "game/gang_city/game_play_missions.h"
#include "game/register.h"
#include "tests/support/game_runtime.h"

namespace sc::test {

class GangCityRun {
 public:
  static constexpr double kFrame = 1.0 / 60;

  // Empty when the scene could not be started.
  std::string error;

  explicit GangCityRun(const std::string& contentRoot) {
    runtime_ = MakeGameRuntime(contentRoot);
    if (!runtime_->Start("GangCity")) {
      error = "GangCity did not load";
      return;
    }
    Frames(3);
    player_ = At("Player");
    if (!game::ControllesSwitcher::instance || !game::GamePlayMissions::instance || !player_) {
      error = "no switcher, director or player in GangCity";
    }
  }

  void Step() { runtime_->Step(kFrame); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  World& GetWorld() { return runtime_->GetWorld(); }
  Runtime& GetRuntime() { return *runtime_; }

  // The active object at a scene path ("Vehicles/Tank"), or null.
  SceneObject* At(std::string_view path) {
    size_t slash = path.find('/');
    SceneObject* root = GetWorld().Find(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->FindChild(path.substr(slash + 1));
  }
  // The gangster, also while he sits hidden in a vehicle.
  SceneObject& Player() { return *player_; }
  game::ControllesSwitcher& Switcher() { return *game::ControllesSwitcher::instance; }
  game::GamePlayMissions& Director() { return *game::GamePlayMissions::instance; }

  // Stands the gangster at a point and lets the enter zones notice him.
  void StandAt(Vec3 point) {
    Player().SetPosition(point);
    Frames(4);
  }

 private:
  std::unique_ptr<Runtime> runtime_;
  SceneObject* player_ = nullptr;
};

}  // namespace sc::test
