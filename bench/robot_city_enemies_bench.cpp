// One frame of level 4 as a player meets it: the robot on foot beside the start pad and 24
// enemies chasing it as one crowd, striking it and showing their markers and health bars.
// The robot's hit points are topped up outside the measured frame, so the fight goes on.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/nav/nav_service.h"
#include "engine/scene/runtime.h"
#include "game/enemies/damage_manager.h"
#include "game/enemies/robot_enemy_ai_custom.h"
#include "game/menus/main_menu_manager.h"
#include "game/register.h"
#include "game/robot_city/main_manager.h"
#include "game/robot_city/pickup_type.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kChasers = 24;

struct EnemyLevel {
  std::unique_ptr<sc::Runtime> runtime;
  sc::game::DamageManager* robot = nullptr;
  std::string error;

  EnemyLevel() {
    sc::RuntimeConfig config;
    config.content.root = STEELCITY_SOURCE_DIR "/content";
    config.registerTypes = sc::game::RegisterGameTypes;
    config.installServices = sc::game::InstallGameServices;
    runtime = std::make_unique<sc::Runtime>(std::move(config));
    sc::game::MainMenuManager::LevelNum = 4;
    if (!runtime->Start("GamePlayNew")) {
      error = "GamePlayNew did not load";
      return;
    }
    Seconds(6);
    error = Accept();
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame); ++i) runtime->Step(kFrame);
  }
  std::string Accept() {
    sc::game::MainManager* m = sc::game::MainManager::instance.Get();
    if (!m) return "no MainManager";
    std::vector<sc::game::PickupType*> zones;
    runtime->GetWorld().FindAllOfType(zones, true);
    for (sc::game::PickupType* zone : zones) {
      if (zone->_pickupCategory == sc::game::PickupCategory::DefaultVehicle) {
        sc::game::MainManager::_pickupType = zone;
      }
    }
    m->UsePickupBtnClick();
    Seconds(1);
    sc::game::MainMenuManager::LevelNum = 4;
    m->yesMission();
    Seconds(0.5);
    m->showTpsFromCar(true);
    std::vector<sc::game::RobotEnemyAICustom*> enemies;
    runtime->GetWorld().FindAllOfType(enemies);
    if (enemies.empty()) return "no enemies in level 4";
    sc::SceneObject& first = enemies[0]->Object();
    for (int i = static_cast<int>(enemies.size()); i < kChasers; ++i) {
      sc::Vec3 at = first.Position() + sc::Vec3{static_cast<float>(i % 6) * 3.0f, 0,
                                                static_cast<float>(i / 6) * 3.0f - 6};
      runtime->GetWorld().Instantiate(first, at, first.Rotation(), first.Parent());
    }
    robot = m->tpsPlayer ? m->tpsPlayer->GetComponent<sc::game::DamageManager>() : nullptr;
    if (!robot) return "no damage receiver on the robot";
    Seconds(8);  // the chasers close in and start striking
    return {};
  }
  void Keep() {
    robot->HP = 100000;
    robot->isDead = false;
  }
};

void BM_RobotCity_Frame_Enemies(benchmark::State& state) {
  EnemyLevel level;
  if (!level.error.empty()) {
    state.SkipWithError(level.error.c_str());
    return;
  }
  level.Keep();
  sc::World& world = level.runtime->GetWorld();
  int frame = 0;
  for (auto _ : state) {
    level.runtime->Step(kFrame);
    if (++frame % 60 == 0) level.Keep();
  }
  std::vector<sc::game::RobotEnemyAICustom*> enemies;
  world.FindAllOfType(enemies);
  int attacking = 0;
  for (auto* e : enemies) attacking += e->IsAttacking() ? 1 : 0;
  state.counters["enemies"] = static_cast<double>(enemies.size());
  state.counters["attacking"] = attacking;
  state.counters["in_crowd"] = sc::NavigationService::Find(world)->Crowd().ActiveCount();
}
BENCHMARK(BM_RobotCity_Frame_Enemies)->Unit(benchmark::kMicrosecond);

}  // namespace
