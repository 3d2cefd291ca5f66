// Level 4 as a player meets it, for measurements: the robot on foot on the avenue and
// 24 enemies chasing it as one crowd, striking it and showing their markers and health bars.
// Keep() tops up the robot's hit points outside the measured frame, so the fight goes on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "game/enemies/damage_manager.h"
#include "game/enemies/robot_enemy_ai_custom.h"
#include "game/menus/main_menu_manager.h"
#include "game/register.h"
#include "game/robot_city/main_manager.h"
#include "game/robot_city/pickup_type.h"
#include "tests/support/game_runtime.h"
#include "tests/support/robot_city_start.h"

namespace sc::test {

constexpr int kChasers = 24;

struct EnemyLevel {
  static constexpr double kFrame = 1.0 / 60;

  explicit EnemyLevel(const std::string& contentRoot) { Load(contentRoot); }
  std::unique_ptr<sc::Runtime> runtime;
  sc::game::DamageManager* robot = nullptr;
  std::string error;

  void Load(const std::string& contentRoot) {
    runtime = MakeGameRuntime(contentRoot);
    error = StartRobotCity(*runtime, 4);
    if (!error.empty()) return;
    error = Accept();
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame); ++i) runtime->Step(kFrame);
  }
  std::string Accept() {
    sc::game::MainManager* m = sc::game::MainManager::instance.Get();
    if (std::string e = UseStartCar(runtime->GetWorld()); !e.empty()) return e;
    Seconds(1);
    sc::game::MainMenuManager::LevelNum = 4;
    m->missionOffer.yesMission();
    Seconds(0.5);
    m->showTpsFromCar(true);
    // The robot steps out onto the avenue the enemies come down.
    if (m->bodies.tpsPlayer) m->bodies.tpsPlayer->SetPosition(sc::Vec3{0, 0, -85});
    std::vector<sc::game::RobotEnemyAICustom*> enemies;
    runtime->GetWorld().FindAllOfType(enemies);
    if (enemies.empty()) return "no enemies in level 4";
    sc::SceneObject& first = enemies[0]->Object();
    for (int i = static_cast<int>(enemies.size()); i < kChasers; ++i) {
      sc::Vec3 at = first.Position() + sc::Vec3{static_cast<float>(i % 6) * 3.0f, 0,
                                                static_cast<float>(i / 6) * 3.0f - 6};
      runtime->GetWorld().Instantiate(first, at, first.Rotation(), first.Parent());
    }
    robot = m->bodies.tpsPlayer ? m->bodies.tpsPlayer->GetComponent<sc::game::DamageManager>()
                                : nullptr;
    if (!robot) return "no damage receiver on the robot";
    for (int i = 0; i < 8; ++i) {  // the chasers close in and start striking
      Keep();
      Seconds(1);
    }
    return {};
  }
  void Keep() {
    robot->HP = 100000;
    robot->isDead = false;
  }
};

}  // namespace sc::test
