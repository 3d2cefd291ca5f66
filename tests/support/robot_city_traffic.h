// The robot city's streets at their busiest, for measurements: "GamePlayNew" with level 1
// running and the player's car driving up the east avenue, 40 traffic cars driving the street
// graph and 6 enemy cars chasing the player's car over the navigation mesh, replanning as it
// moves. Keep() tops up what a long run would drain (fuel, the clock, the enemies' health)
// and brings the car back to the south end of the avenue, outside the frame being measured.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template_library.h"
#include "game/menus/main_menu_manager.h"
#include "game/register.h"
#include "game/robot_city/city_car_controller.h"
#include "game/robot_city/city_street_grid.h"
#include "game/robot_city/enemy_car.h"
#include "game/robot_city/main_manager.h"
#include "game/robot_city/pickup_type.h"
#include "game/robot_city/timers.h"
#include "game/robot_city/traffic_car_driver.h"
#include "tests/support/game_runtime.h"
#include "tests/support/robot_city_start.h"

namespace sc::test {

class RobotCityTraffic {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr int kTraffic = 40;
  static constexpr int kEnemies = 6;
  static constexpr Vec3 kAvenueStart{60, 0.5f, -100};
  static constexpr float kAvenueEnd = 90;

  std::string error;  // empty when the streets could be brought to life

  explicit RobotCityTraffic(const std::string& contentRoot) {
    runtime_ = MakeGameRuntime(contentRoot);
    error = StartRobotCity(*runtime_, 1);
    if (!error.empty()) return;
    error = TakeTheCarAndAccept();
    if (error.empty()) error = FillTheStreets();
    if (error.empty()) error = SendTheEnemies();
    if (error.empty()) Seconds(3);
  }

  void Step() { runtime_->Step(kFrame); }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame); ++i) Step();
  }
  void Keep() {
    if (car_->fuelTank < car_->fuelTankCapacity * 0.5f) car_->fuelTank = car_->fuelTankCapacity;
    if (timer_ && timer_->totalTime < 30) timer_->totalTime = 600;
    // Past the end, or rammed off the avenue: back to the start, facing up the avenue.
    const Vec3 at = car_->Object().Position();
    if (at.z > kAvenueEnd || std::fabs(at.x - kAvenueStart.x) > 2 || car_->Speed() < 5) {
      car_->Object().SetPosition(kAvenueStart);
      car_->Object().SetRotation(Quat::Identity());
    }
    for (game::EnemyCar* e : enemies_) e->currentHealth = 100;
  }
  World& GetWorld() { return runtime_->GetWorld(); }
  game::CityCarController& Car() { return *car_; }
  const std::vector<game::EnemyCar*>& Enemies() const { return enemies_; }
  // Traffic cars now faster than walking pace.
  int MovingTraffic() {
    std::vector<game::TrafficCarDriver*> drivers;
    GetWorld().FindAllOfType(drivers);
    int moving = 0;
    for (game::TrafficCarDriver* d : drivers) {
      auto* c = d->GetComponent<pkg::CarController>();
      moving += c && c->Speed() > 5 ? 1 : 0;
    }
    return moving;
  }
  int TrafficCount() {
    std::vector<game::TrafficCarDriver*> drivers;
    GetWorld().FindAllOfType(drivers);
    return static_cast<int>(drivers.size());
  }

 private:
  std::string TakeTheCarAndAccept() {
    game::MainManager* manager = game::MainManager::instance.Get();
    if (std::string e = UseStartCar(GetWorld()); !e.empty()) return e;
    Seconds(1);
    game::MainMenuManager::LevelNum = 1;
    manager->missionOffer.yesMission();
    Seconds(1);
    car_ = manager->PlayerCar();
    if (!car_) return "no player car";
    if (manager->levelFlow.TimerOBJ)
      timer_ = manager->levelFlow.TimerOBJ->GetComponent<game::Timers>();
    car_->Object().SetPosition(kAvenueStart);
    car_->externalController = true;
    car_->inputs.gas = 0.3f;  // slow enough for the enemy cars to catch up
    return {};
  }

  // More cars from the traffic template, in the right-hand lanes of the middle of the blocks
  // that no car of the scene stands in.
  std::string FillTheStreets() {
    std::string why;
    const SceneObject* traffic = runtime_->Scenes().Templates().Get("TrafficCar", why);
    if (!traffic) return "no traffic template: " + why;
    std::vector<game::CityStreetGrid*> grids;
    GetWorld().FindAllOfType(grids);
    if (grids.empty()) return "no street grid";
    SceneObject& container = grids[0]->Object();
    const std::vector<float>& streets = grids[0]->streets;
    const float lane = grids[0]->laneOffset;
    std::vector<Vec3> taken;
    for (int i = 0; i < container.ChildCount(); ++i)
      taken.push_back(container.Child(i)->Position());
    const float mids[] = {-90, -30, 30, 90};
    for (float street : streets) {
      for (float mid : mids) {
        const Spot spots[] = {{{street + lane, 0, mid}, 0},
                              {{street - lane, 0, mid}, 180},
                              {{mid, 0, street - lane}, 90},
                              {{mid, 0, street + lane}, 270}};
        for (const Spot& s : spots) {
          if (TrafficCount() >= kTraffic) return {};
          if (Near(taken, s.at)) continue;
          taken.push_back(s.at);
          GetWorld().Instantiate(*traffic, s.at, Quat::Euler({0, s.yaw, 0}), &container);
        }
      }
    }
    return TrafficCount() >= kTraffic ? "" : "no room for the traffic";
  }

  // Enemy cars along the south road, heading for the player's car.
  std::string SendTheEnemies() {
    std::string why;
    const SceneObject* enemy = runtime_->Scenes().Templates().Get("EnemyCar", why);
    if (!enemy) return "no enemy car template: " + why;
    const float xs[kEnemies] = {-100, -80, -40, 20, 100, 110};
    for (float x : xs) {
      SceneObject& e = GetWorld().Instantiate(*enemy, {x, 0, -124}, Quat::Euler({0, 90, 0}));
      enemies_.push_back(e.GetComponent<game::EnemyCar>());
    }
    return {};
  }

  struct Spot {
    Vec3 at;
    float yaw;
  };
  static bool Near(const std::vector<Vec3>& taken, Vec3 p) {
    for (const Vec3& t : taken) {
      if (Distance(t, p) < 12) return true;
    }
    return false;
  }

  std::unique_ptr<Runtime> runtime_;
  game::CityCarController* car_ = nullptr;
  game::Timers* timer_ = nullptr;
  std::vector<game::EnemyCar*> enemies_;
};

}  // namespace sc::test
