// The damage receiver without a scene manager: what a hit, a death and a push do to the
// object, the achievement record and the shooter AI beside it.
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_service.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"
#include "game/boot/data_handler.h"
#include "game/economy/achievements_and_vc_handler.h"
#include "game/enemies/damage_manager.h"
#include "packages/character_controller/ai_characters.h"
#include "packages/weapon_launcher/object_pool.h"
#include "packages/weapon_launcher/weapon_controller.h"

namespace sc::game {
namespace {

constexpr double kFrame = 0.02;

class Damage : public ::testing::Test {
 protected:
  Damage() { InstallPhysics(world); }
  SceneObject& Enemy(const char* name, Vec3 at) {
    SceneObject& o = world.CreateObject(name);
    o.SetPosition(at);
    auto* d = o.AddComponent<DamageManager>();
    d->isEnemy = true;
    return o;
  }
  DATA& Record() { return DataHandler::Instance(world)->inGameData; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  World world;
};

// A shot that meets an arm (a child collider) damages the receiver on the body above it,
// names the shooter, and reaches the shooter AI's health beside it.
TEST_F(Damage, AShotOnAChildColliderDamagesTheParentsReceiver) {
  SceneObject& enemy = Enemy("enemy", {0, 0, 10});
  auto* health = enemy.AddComponent<pkg::Health>();
  auto* ai = enemy.AddComponent<pkg::AIShooter>();
  SceneObject& arm = world.CreateObject("arm", &enemy);
  arm.AddComponent<BoxCollider>()->SetSize({2, 2, 1});
  SceneObject& player = world.CreateObject("player");
  auto* gun = player.AddComponent<pkg::WeaponController>();
  gun->damage = 30;
  Frames(2);
  ASSERT_TRUE(gun->Shoot());
  EXPECT_EQ(gun->LastHit(), &arm);
  auto* d = enemy.GetComponent<DamageManager>();
  EXPECT_EQ(d->HP, 70);
  EXPECT_EQ(d->LatestHit.Get(), &player);
  EXPECT_EQ(ai->HitsTaken(), 1);
  EXPECT_EQ(ai->LastSender(), &player);
  EXPECT_EQ(health->currentHealth, 70);
  EXPECT_FALSE(gun->Shoot());  // within the fire interval
}

// The kill counts once: two killing hits in one frame and a hit on the dying enemy add one
// to the record; the enemy is gone at the end of the frame.
TEST_F(Damage, AnEnemyKillCountsOnceHoweverItIsHit) {
  SceneObject& enemy = Enemy("enemy", {0, 0, 0});
  auto* d = enemy.GetComponent<DamageManager>();
  Frames(1);
  const int before = Record().Kill30Enemies;
  d->ApplyDamage(100);
  d->ApplyDamage(100);
  d->ApplyDamage(pkg::DamagePackage{5, {}});
  EXPECT_EQ(d->HP, -100);
  EXPECT_TRUE(d->isDead);
  EXPECT_EQ(Record().Kill30Enemies, before + 1);
  Frames(1);
  EXPECT_EQ(world.Find("enemy"), nullptr);
}

// A traffic car: the counter (while the achievement handler is up) counts it, the wreck
// takes its place and the car goes; from a pool it comes back with 150 hit points and a
// new life instead.
TEST_F(Damage, TrafficCarsCountAndLeaveAWreckOrGoBackToTheirPool) {
  AchievementsAndVCHandler::Get(world);
  SceneObject& wreck = world.CreateTemplate("Wreck");
  SceneObject& car = world.CreateObject("car");
  car.SetActive(false);  // configured before it wakes, as scene data is
  car.SetPosition({5, 0, 5});
  auto* d = car.AddComponent<DamageManager>();
  d->isTrafficCar = true;
  d->destroyedCar = &wreck;
  car.SetActive(true);
  Frames(1);
  EXPECT_EQ(d->HP, 150);
  const int before = Record().DestroyTrafficCars;
  d->ApplyDamage(150);
  EXPECT_EQ(Record().DestroyTrafficCars, before + 1);
  Frames(1);
  EXPECT_EQ(world.Find("car"), nullptr);
  SceneObject* placed = world.Find("Wreck");
  ASSERT_NE(placed, nullptr);
  EXPECT_NEAR(placed->Position().y, 0.2f, 1e-4f);

  SceneObject& pooledCar = world.CreateObject("pooled");
  pooledCar.AddComponent<pkg::PooledObject>();
  auto* p = pooledCar.AddComponent<DamageManager>();
  p->isTrafficCar = true;
  p->isDead = true;  // what a pool's previous life would leave
  pooledCar.SetActive(false);
  pooledCar.SetActive(true);
  EXPECT_EQ(p->HP, 150);
  EXPECT_FALSE(p->isDead);
}

// A push makes the body fly (impulse times mass), stops its agent and its shooter AI, and
// the death follows 4 s later without any damage.
TEST_F(Damage, AKnockBackThrowsTheBodyAndKillsItFourSecondsLater) {
  InstallNavigation(world);
  SceneObject& enemy = Enemy("enemy", {0, 50, 0});
  auto* body = enemy.AddComponent<RigidBody>();
  body->SetKinematic(true);
  body->SetMass(80);
  enemy.AddComponent<SphereCollider>();
  auto* agent = enemy.AddComponent<NavMeshAgent>();
  auto* ai = enemy.AddComponent<pkg::AIShooter>();
  Frames(1);
  enemy.GetComponent<DamageManager>()->ApplyForce({0, 0, 12});
  EXPECT_FALSE(agent->IsEnabled());
  EXPECT_FALSE(ai->IsEnabled());
  EXPECT_FALSE(body->isKinematic);
  Frames(1);
  EXPECT_NEAR(body->Velocity().z, 12, 0.05f);
  Frames(190);  // 3.84 s
  EXPECT_NE(world.Find("enemy"), nullptr);
  Frames(10);
  EXPECT_EQ(world.Find("enemy"), nullptr);
}

}  // namespace
}  // namespace sc::game
