// The rammed car's health: its bar found on its HUD marker, the damage of each ram, the
// paint, smoke and fire on the way down, and the dead stop.
#include <gtest/gtest.h>

#include "engine/anim/anim_types.h"
#include "engine/core/core.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/ai_health.h"

namespace sc::game {
namespace {

constexpr double kFrame = 0.02;

// Sets up one car with the parts the tests read back. It is configured while inactive and switched
// on last, so its components wake with their references in place. The world owns every object, so
// the pointers last only as long as this struct.
struct RammedCar {
  World world;
  AIHealth* health = nullptr;
  Slider* bar = nullptr;
  SceneObject* smoke = nullptr;
  SceneObject* fire = nullptr;
  MeshRenderer* paint = nullptr;
  SceneObject* playerCar = nullptr;

  RammedCar() {
    InstallPhysics(world);
    InstallAnimServices(world);
    SceneObject& car = world.CreateObject("HostileCar");
    car.SetActive(false);
    paint = car.AddComponent<MeshRenderer>();
    paint->materials = {"paint"};
    car.AddComponent<RigidBody>();
    auto* marker = car.AddComponent<pkg::HudNavigationElement>();
    SceneObject& indicator = world.CreateObject("Marker", &car);
    bar = world.CreateObject("Health", &indicator).AddComponent<Slider>();
    marker->indicator = &indicator;
    smoke = &world.CreateObject("Smoke", &car);
    smoke->SetActive(false);
    fire = &world.CreateObject("Fire", &car);
    fire->SetActive(false);
    health = car.AddComponent<AIHealth>();
    health->currentHealth = 90;
    health->hudNavigationElementSettings = marker;
    health->lowHealthParticles = smoke;
    health->deathParticles = fire;
    health->CarMeshRenderer = paint;
    health->lowHealth = "scorched";
    health->dead = "wreck";
    car.SetActive(true);
    playerCar = &world.CreateObject("PlayerCar");
    playerCar->SetTag("PlayerCar");
    // The death flag is static, so a kill in one test would still stand in the next; it is cleared
    // here and again on destruction.
    AIHealth::isDead = false;
  }
  ~RammedCar() { AIHealth::isDead = false; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  // Calls the collision handler directly with only the other object filled in, so one call is one
  // ram and no frame has to pass.
  void Ram() {
    Collision c;
    c.object = playerCar;
    health->OnCollisionEnter(c);
  }
};

TEST(AIHealthTest, TheBarComesFromTheMarkerASecondAfterTheStart) {
  RammedCar car;
  // 45 frames of 0.02 s make 0.9 s, so the 90 from the setup still stands; ten more reach 1.1 s,
  // past the second.
  car.Frames(45);
  EXPECT_EQ(car.health->currentHealth, 90);
  car.Frames(10);
  EXPECT_EQ(car.health->healthBar.Get(), car.bar);
  EXPECT_EQ(car.health->currentHealth, 104);
  EXPECT_EQ(car.bar->maxValue, 104);
  EXPECT_EQ(car.bar->GetValue(), 104);
}

// 104 - 20 x 5 = 4 after twenty rams; the 21st kills. Smoke from the 7th (69), scorched
// paint at 49 and 44, the wreck's paint and fire at the end, and the car stops dead.
TEST(AIHealthTest, EachRamTakesFiveAndTheTwentyFirstKills) {
  RammedCar car;
  // 1.2 s is enough for the bar to be found, so the rams count down from 104 and not from 90.
  car.Frames(60);
  struct Step {
    int rams;
    int health;
    const char* paint;
    bool smoke;
  };
  const Step steps[] = {{6, 74, "paint", false}, {7, 69, "paint", true}, {11, 49, "scorched", true},
                        {12, 44, "scorched", true}, {20, 4, "scorched", true}};
  // The rams column is a running total, so this carries over between rows: the second row adds one
  // ram to the first six, the third adds four.
  int done = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.rams);
    for (; done < s.rams; ++done) car.Ram();
    car.Frames(10);
    EXPECT_EQ(car.health->currentHealth, s.health);
    EXPECT_EQ(car.paint->Material(), s.paint);
    EXPECT_EQ(car.smoke->ActiveSelf(), s.smoke);
    EXPECT_NEAR(car.bar->GetValue(), static_cast<float>(s.health), 1e-3f);
  }
  EXPECT_FALSE(car.health->IsDead());
  // The 4 points left are less than the 5 a ram takes. No frame runs before the checks below, so
  // the death effects must come within this call.
  car.Ram();
  EXPECT_TRUE(car.health->IsDead());
  EXPECT_EQ(car.paint->Material(), "wreck");
  EXPECT_TRUE(car.fire->ActiveSelf());
  EXPECT_EQ(car.health->GetComponent<RigidBody>()->drag, 1000);
}

TEST(AIHealthTest, OnlyThePlayersCarCountsAndHealingStopsAtFull) {
  RammedCar car;
  car.Frames(60);
  // The object stays the same and only its tag changes, so the tag alone decides whether the ram
  // counts.
  car.playerCar->SetTag("Vehicle");
  car.Ram();
  EXPECT_EQ(car.health->currentHealth, 104);
  car.playerCar->SetTag("PlayerCar");
  car.Ram();
  // 104 - 5 + 3 = 102; the 50 that follow would make 152 and are cut to 104.
  car.health->Heal(3);
  EXPECT_EQ(car.health->currentHealth, 102);
  car.health->Heal(50);
  EXPECT_EQ(car.health->currentHealth, 104);
  EXPECT_EQ(car.bar->GetValue(), 104);
}

}  // namespace
}  // namespace sc::game
