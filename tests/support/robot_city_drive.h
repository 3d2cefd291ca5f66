// A running robot-city level for measurements: "GamePlayNew" loaded from the project's
// content, the player in the car of the start area, level 1 accepted, the GPS routing to
// its first checkpoint and the car driving up an avenue clear of the checkpoints. Keep()
// tops up what a long run would drain (fuel, the mission clock) and brings the car back to
// the south end of the avenue (also when the traffic crossing it has knocked it off), outside
// the frame being measured.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics_service.h"
#include "engine/scene/runtime.h"
#include "game/menus/main_menu_manager.h"
#include "game/register.h"
#include "game/robot_city/gps_handler.h"
#include "game/robot_city/main_manager.h"
#include "game/robot_city/pickup_type.h"
#include "game/robot_city/timers.h"
#include "tests/support/game_runtime.h"
#include "tests/support/robot_city_start.h"

namespace sc::test {

class RobotCityDrive {
 public:
  static constexpr double kFrame = 1.0 / 60;
  // The east avenue, north-bound: no checkpoint of level 1 stands on it.
  static constexpr Vec3 kAvenueStart{60, 0.5f, -100};
  static constexpr float kAvenueEnd = 90;

  // Empty when the level could not be brought to the driving state.
  std::string error;

  explicit RobotCityDrive(const std::string& contentRoot) {
    runtime_ = MakeGameRuntime(contentRoot);
    error = StartRobotCity(*runtime_, 1);
    if (!error.empty()) return;
    error = TakeTheCarAndAccept();
  }

  void Step() { runtime_->Step(kFrame); }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame); ++i) Step();
  }
  void Keep() {
    if (car_->fuelTank < car_->fuelTankCapacity * 0.5f) car_->fuelTank = car_->fuelTankCapacity;
    if (timer_ && timer_->totalTime < 30) timer_->totalTime = 600;
    // Past the end, or knocked off the avenue by the traffic crossing it: back to the start,
    // facing up the avenue.
    const Vec3 at = car_->Object().Position();
    if (at.z > kAvenueEnd || std::fabs(at.x - kAvenueStart.x) > 2 || car_->Speed() < 5) {
      car_->Object().SetPosition(kAvenueStart);
      car_->Object().SetRotation(Quat::Identity());
    }
  }
  World& GetWorld() { return runtime_->GetWorld(); }
  game::CityCarController& Car() { return *car_; }
  game::GpsHandler& Gps() { return *gps_; }
  const PhysicsWorld& Physics() { return GetWorld().GetService<PhysicsService>()->Physics(); }

 private:
  std::string TakeTheCarAndAccept() {
    game::MainManager* manager = game::MainManager::instance.Get();
    if (std::string e = UseStartCar(GetWorld()); !e.empty()) return e;
    Seconds(1);
    if (!manager->missionOffer.MissionPanel ||
        !manager->missionOffer.MissionPanel->ActiveInHierarchy()) {
      return "no mission offered after the first vehicle";
    }
    game::MainMenuManager::LevelNum = 1;
    manager->missionOffer.yesMission();
    Seconds(1);
    car_ = manager->PlayerCar();
    if (!car_) return "no player car";
    if (manager->levelFlow.TimerOBJ)
      timer_ = manager->levelFlow.TimerOBJ->GetComponent<game::Timers>();
    game::GpsHandler* gps = game::GpsHandler::instance.Get();
    if (!gps || !manager->levelFlow.spawedLevelobj) return "no GPS or no mission object";
    gps_ = gps;
    SceneObject* checkpoint = FindNamed(manager->levelFlow.spawedLevelobj.Get(), "Level1CP");
    if (!checkpoint) return "no checkpoint in level 1";
    gps->target = checkpoint;
    car_->Object().SetPosition(kAvenueStart);
    car_->externalController = true;
    car_->inputs.gas = 0.5f;
    car_->inputs.steer = 0;
    Seconds(3);
    return {};
  }

  static SceneObject* FindNamed(SceneObject* root, std::string_view name) {
    if (root->Name() == name) return root;
    for (int i = 0; i < root->ChildCount(); ++i) {
      if (SceneObject* found = FindNamed(root->Child(i), name)) return found;
    }
    return nullptr;
  }

  std::unique_ptr<Runtime> runtime_;
  game::CityCarController* car_ = nullptr;
  game::Timers* timer_ = nullptr;
  game::GpsHandler* gps_ = nullptr;
};

}  // namespace sc::test
