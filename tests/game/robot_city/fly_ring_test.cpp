// A fly ring counts towards the ring achievement once per scene, only for the player's body,
// however often that body passes through its trigger.
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/runtime_services.h"
#include "game/economy/achievements_and_vc_handler.h"
#include "game/robot_city/abilities/fly_ring_handler.h"

namespace sc::game::testing {
namespace {

class FlyRing : public ::testing::Test {
 protected:
  FlyRing() {
    world.AddService(std::make_unique<PrefsService>());
    InstallPhysics(world);
    SceneObject& o = world.CreateObject("Ring");
    // The object stays inactive while it is put together, so the handler wakes with its trigger,
    // hoop and burst already in place.
    o.SetActive(false);
    BoxCollider* trigger = o.AddComponent<BoxCollider>();
    trigger->size = {7, 7, 2};
    trigger->isTrigger = true;
    handler = o.AddComponent<FlyRingHandler>();
    SceneObject& hoop = world.CreateObject("Hoop");
    hoop.SetParent(&o);
    SceneObject& burst = world.CreateObject("Burst");
    burst.SetParent(&o);
    burst.SetActive(false);
    handler->ring = &hoop;
    handler->ringCollectParticle = &burst;
    o.SetActive(true);
  }
  // Instance is static and would outlive this world, so it is cleared before the next test builds
  // its own.
  ~FlyRing() override { AchievementsAndVCHandler::Instance = nullptr; }

  SceneObject& Body(const char* tag) {
    SceneObject& o = world.CreateObject(tag);
    o.SetActive(false);
    o.SetTag(tag);
    o.SetPosition({0, 0, -20});
    o.AddComponent<BoxCollider>()->size = {2, 1, 4};
    RigidBody* body = o.AddComponent<RigidBody>();
    // Kinematic, so the body stays where Pass() puts it instead of being moved by gravity or
    // contacts.
    body->isKinematic = true;
    o.SetActive(true);
    return o;
  }
  void Pass(SceneObject& body) {
    // At z 0 the 4 m long body (z -2 to 2) overlaps the trigger, 2 m deep (z -1 to 1); at -20 and
    // 20 it is well clear. A few steps at each stop let physics notice entering and leaving.
    for (float z : {-20.0f, 0.0f, 20.0f}) {
      body.SetPosition({0, 0, z});
      for (int i = 0; i < 3; ++i) world.Step(0.02);
    }
  }
  int Rings() { return AchievementsAndVCHandler::Get(world)._20RingsWithJet(); }

  World world;
  FlyRingHandler* handler = nullptr;
};

TEST_F(FlyRing, OnlyThePlayersBodyCollectsAndOnlyOnce) {
  const int before = Rings();  // the save record may hold rings of earlier runs
  SceneObject& traffic = Body("Vehicle");
  Pass(traffic);
  EXPECT_EQ(Rings(), before);
  EXPECT_TRUE(handler->ring->ActiveSelf());

  SceneObject& jet = Body("Player");
  Pass(jet);
  EXPECT_EQ(Rings(), before + 1);
  EXPECT_FALSE(handler->ring->ActiveSelf());
  EXPECT_TRUE(handler->ringCollectParticle->ActiveSelf());

  Pass(jet);
  // Calling the handler directly checks that the once-only rule holds in the collection itself,
  // not just in the trigger.
  handler->OnRingCollection();
  EXPECT_EQ(Rings(), before + 1);
}

}  // namespace
}  // namespace sc::game::testing
