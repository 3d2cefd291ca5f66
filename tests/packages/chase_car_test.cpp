/*
 * Checks how a pickup reacts to what touches it, using a subclass that counts its collections. The
 * test calls the trigger handler itself with colliders of differently tagged objects, then looks
 * at the effect left behind and at the end of the item.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/physics/shape_colliders.h"
#include "packages/chase_car/collectible_item.h"
#include "tests/packages/stand_in_test_world.h"

namespace sc::pkg {
namespace {

class CountingItem : public CollectibleItem {
  SC_COMPONENT(CountingItem, CollectibleItem)

 public:
  int collected = 0;
  static void Describe(TypeBuilder<CountingItem>&) {}

 protected:
  void OnCollected(SceneObject&) override { ++collected; }
};

class CollectibleItemTest : public test::StandInWorld {
 protected:
  Collider& Visitor(const char* tag) {
    SceneObject& o = world.CreateObject(tag);
    o.SetTag(tag);
    return *o.AddComponent<BoxCollider>();
  }
};

TEST_F(CollectibleItemTest, TheCollectorsTakeItOnceAndLeaveTheEffectWhereItWas) {
  SceneObject& effect = world.CreateTemplate("Sparkle");
  // Copies keep the template's tag, so the search below finds them by it. The template itself
  // doesn't turn up there, which is why one pickup gives a count of exactly 1.
  effect.SetTag("Effect");
  SceneObject& itemObject = world.CreateObject("Cash");
  itemObject.SetPosition({3, 0, 4});
  itemObject.SetRotation(Quat::Euler(0, 90, 0));
  auto* item = itemObject.AddComponent<CountingItem>();
  item->pickupEffect = &effect;
  Ref<SceneObject> alive(&itemObject);

  item->OnTriggerEnter(Visitor("Untagged"));
  EXPECT_EQ(item->collected, 0);
  EXPECT_FALSE(item->IsCollected());

  // The item object lives on until the frame ends, so the second call still reaches it and must be
  // turned away by the collected state.
  item->OnTriggerEnter(Visitor("PlayerCar"));
  item->OnTriggerEnter(Visitor("Player"));
  EXPECT_EQ(item->collected, 1) << "two collectors in one frame collect it once";
  std::vector<SceneObject*> sparkles;
  world.FindAllWithTag("Effect", sparkles);
  ASSERT_EQ(sparkles.size(), 1u);
  EXPECT_EQ(sparkles[0]->Position().x, 3);
  EXPECT_EQ(sparkles[0]->Position().z, 4);
  Frames(1);
  EXPECT_FALSE(alive) << "destroyed at the end of the frame";
}

}  // namespace
}  // namespace sc::pkg
