// The chasing enemy on a small yard: it runs the player down, stands and strikes within its
// attack distance, keeps to the mesh when the player is out of reach, and gives up for good
// once the player is gone.
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_service.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/shape_colliders.h"
#include "game/enemies/damage_manager.h"
#include "game/enemies/robot_enemy_ai_custom.h"
#include "tests/engine/nav/nav_test_scenes.h"

namespace sc::game {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Chase {
  World world;
  NavigationService* nav = nullptr;
  SceneObject* player = nullptr;
  DamageManager* playerHP = nullptr;
  RobotEnemyAICustom* enemy = nullptr;
  NavMeshAgent* agent = nullptr;

  Chase() {
    InstallPhysics(world);
    nav = &InstallNavigation(world);
    nav->Mesh().Build(test::YardWithBuilding(test::MiddleBuilding()));
    player = &world.CreateObject("Robot");
    player->SetTag("Player");
    player->SetPosition({20, 0, 36});
    player->AddComponent<SphereCollider>();
    playerHP = player->AddComponent<DamageManager>();
    playerHP->isPlayer = true;
    SceneObject& e = world.CreateObject("enemy");
    e.SetActive(false);
    e.SetPosition({20, 0, 4});
    agent = e.AddComponent<NavMeshAgent>();
    agent->avoidOthers = true;
    enemy = e.AddComponent<RobotEnemyAICustom>();
    enemy->player = player;
    enemy->AttackDistance = 5;
    enemy->damageAmount = 10;
    enemy->IsAnimal = true;
    e.SetActive(true);
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame); ++i) world.Step(kFrame);
  }
  float Gap() const { return Distance(enemy->Object().Position(), player->Position()); }
};

TEST(RobotEnemyAI, RunsThePlayerDownAroundTheBuildingAndStrikes) {
  Chase c;
  c.Seconds(2);
  EXPECT_FALSE(c.enemy->IsAttacking());
  EXPECT_GT(c.agent->Velocity().Length(), 1.0f);
  c.Seconds(20);
  EXPECT_TRUE(c.enemy->IsAttacking());
  EXPECT_LT(c.Gap(), 5.0f + 3.5f);  // checked once a second: it may run on a little
  EXPECT_TRUE(c.agent->IsStopped());
  c.enemy->Attack();
  EXPECT_EQ(c.playerHP->HP, 90);
}

// A player where no mesh reaches (on a roof) keeps the chaser on the ground at the last
// place it could head for; back on the ground, the chase goes on.
TEST(RobotEnemyAI, APlayerOutOfReachLeavesTheChaserOnTheMesh) {
  Chase c;
  c.Seconds(3);
  c.player->SetPosition({20, 30, 20});
  c.Seconds(8);
  const Vec3 p = c.enemy->Object().Position();
  EXPECT_TRUE(c.nav->Mesh().SamplePosition(p, 0.05f).has_value());
  EXPECT_GT(test::GroundDistanceToBox(test::MiddleBuilding(), p), 0.0f);
  c.player->SetPosition({36, 0, 4});
  c.Seconds(15);
  EXPECT_LT(c.Gap(), 9.0f);
}

// Once the player is gone the pursuit ends for good: the chaser finishes the way to where
// it last saw the player and stays there.
TEST(RobotEnemyAI, ALostPlayerEndsThePursuit) {
  Chase c;
  c.Seconds(2);
  const Vec3 lastSeen = c.player->Position();
  c.world.Destroy(c.player);
  c.Seconds(25);
  EXPECT_FALSE(c.enemy->player);
  EXPECT_LT(Distance(c.enemy->Object().Position(), lastSeen), 2.0f);
  EXPECT_LT(c.agent->Velocity().Length(), 0.1f);

  Chase d;
  d.enemy->SetEnabled(false);  // switched off: it forgets the player too
  EXPECT_FALSE(d.enemy->player);
}

}  // namespace
}  // namespace sc::game
