// The character package's items and shooting: the inventory and its equip areas, the guns'
// figures as data, hit scans with the equipped gun, and the AI shooter's fight.
#include <vector>

#include "engine/physics/physics_service.h"
#include "engine/physics/shape_colliders.h"
#include "packages/character_controller/ai_characters.h"
#include "packages/character_controller/item_list_data.h"
#include "packages/character_controller/item_manager.h"
#include "packages/character_controller/shooter_character.h"
#include "packages/character_controller/weapon_area.h"
#include "stand_in_test_world.h"

namespace sc::pkg::test {
namespace {

// Spread is 0, so a shot goes exactly where it is aimed and the tests can work out each hit.
// Figures not set here keep their defaults.
WeaponItem Gun(int id, int damage, float interval, int magazine, float reload, float range = 50) {
  WeaponItem w;
  w.id = id;
  w.name = "Gun" + std::to_string(id);
  w.damage = damage;
  w.fireInterval = interval;
  w.magazine = magazine;
  w.reloadTime = reload;
  w.spread = 0;
  w.range = range;
  return w;
}

class ItemsTest : public StandInWorld {
 protected:
  ItemsTest() {
    InstallPhysics(world);
    list = world.CreateObject("Items").AddComponent<ItemListData>();
    // The tests' sums rest on these figures. Gun 1 does 10 damage every 0.1 s with 3 rounds and a
    // 1 s reload; gun 2 does 40 every 0.5 s with 2 rounds and a 0.5 s reload; gun 3 reaches only
    // 5, where the others reach 50.
    list->weapons = {Gun(1, 10, 0.1f, 3, 1.0f), Gun(2, 40, 0.5f, 2, 0.5f),
                     Gun(3, 5, 0.1f, 3, 1.0f, 5)};
    items = shooter.AddComponent<ItemManager>();
    gun = shooter.AddComponent<ShooterCharacter>();
    // Matches the middle of the target boxes, which stand from 0 to 2, so a level shot meets them.
    gun->chestHeight = 1;
  }
  // The object's position is at the foot of its box. A health of 1000 is far more than the shots
  // in these tests take away, so a target dies only when a test sets its health to 0.
  Health& Target(Vec3 at, const char* name = "Target") {
    SceneObject& o = world.CreateObject(name);
    o.SetPosition(at);
    auto* box = o.AddComponent<BoxCollider>();
    box->SetSize({1, 2, 1});
    box->SetCenter({0, 1, 0});
    auto* h = o.AddComponent<Health>();
    h->maxHealth = h->currentHealth = 1000;
    return *h;
  }

  ItemListData* list = nullptr;
  SceneObject& shooter = world.CreateObject("Shooter");
  ItemManager* items = nullptr;
  ShooterCharacter* gun = nullptr;
};

TEST_F(ItemsTest, AddingAnItemEquipsItOnlyWhenAskedAndUnknownIdsChangeNothing) {
  std::vector<int> changes;
  items->onEquipChanged.Subscribe([&](int area) { changes.push_back(area); });
  EXPECT_TRUE(items->AddItem(ItemReference(1, 1, false)));
  EXPECT_EQ(items->EquippedId(0), ItemManager::kNothing) << "in the bag, not in the hands";
  EXPECT_TRUE(items->AddItem(ItemReference(1, 2, true)));
  EXPECT_EQ(items->AmountOf(1), 3) << "the same item adds to its entry";
  EXPECT_EQ(items->Items().size(), 1u);
  EXPECT_EQ(items->EquippedId(0), 1) << "auto-equip equips at once";
  EXPECT_TRUE(items->AddItem(ItemReference(2, 1, true, 1)));
  EXPECT_EQ(items->EquippedId(1), 2);
  EXPECT_EQ(items->EquippedId(0), 1) << "another area keeps its own";

  // Three refusals: an id that is not in the list, an amount of 0, and an area one past the last
  // valid index.
  EXPECT_FALSE(items->AddItem(ItemReference(99, 1, true)));
  EXPECT_FALSE(items->AddItem(ItemReference(2, 0, true)));
  EXPECT_FALSE(items->AddItem(ItemReference(2, 1, true, ItemManager::kAreas)));
  // Gun 3 is in the list but was not added to the inventory, and being known is not enough to
  // equip it.
  EXPECT_FALSE(items->EquipItem(3, 0)) << "not carried";
  EXPECT_EQ(items->EquippedId(0), 1);

  items->LeaveEquippedItem(0);
  items->LeaveEquippedItem(0);  // already empty: no second change
  EXPECT_EQ(items->EquippedId(0), ItemManager::kNothing);
  EXPECT_EQ(items->AmountOf(1), 3) << "leaving an item keeps it in the inventory";
  // One entry per real change: gun 1 into area 0, gun 2 into area 1, then area 0 emptied. The add
  // without equipping, the refused calls and the second leave add nothing.
  EXPECT_EQ(changes, (std::vector<int>{0, 1, 0}));
}

TEST_F(ItemsTest, TheWeaponAreaEquipsByIdAndAddsAGunNotYetCarried) {
  auto* area = shooter.AddComponent<WeaponArea>();
  EXPECT_TRUE(area->EquipWeapon(2));
  EXPECT_EQ(area->EquippedId(), 2);
  EXPECT_EQ(items->AmountOf(2), 1);
  EXPECT_TRUE(area->EquipWeapon(2));
  EXPECT_EQ(items->AmountOf(2), 1) << "re-equipping a carried gun adds none";
  // An unknown id is refused before anything changes, so gun 2 stays equipped.
  EXPECT_FALSE(area->EquipWeapon(42));
  EXPECT_EQ(area->EquippedId(), 2);
  area->UnequipWeapon();
  EXPECT_EQ(area->EquippedId(), ItemManager::kNothing);
}

TEST_F(ItemsTest, UnsoundGunFiguresAreRefusedAsSceneData) {
  struct Case {
    const char* what;
    ValueList value;
    bool ok;
  };
  // The list is read by position: id, name, damage, interval and magazine come first, with range
  // eighth and pellets ninth. Figures may be left off the end, but id and name are required, and
  // one bad figure refuses the whole list.
  const Case cases[] = {
      {"name only", {Value(7), Value("Pistol")}, true},
      {"every figure", {7, "P", 12, 0.2f, 9, 1.1f, 2.0f, 40.0f, 6}, true},
      {"no interval", {7, "P", 12, 0.0f}, false},
      {"empty magazine", {7, "P", 12, 0.2f, 0}, false},
      {"negative damage", {7, "P", -1}, false},
      {"no range", {7, "P", 12, 0.2f, 9, 1.1f, 2.0f, 0.0f}, false},
      {"no pellets", {7, "P", 12, 0.2f, 9, 1.1f, 2.0f, 40.0f, 0}, false},
      {"no name", {Value(7)}, false},
  };
  for (const Case& c : cases) {
    WeaponItem w;
    EXPECT_EQ(FieldCodec<WeaponItem>::Set(w, Value(c.value)), c.ok) << c.what;
  }
}

TEST_F(ItemsTest, ShotsUseTheEquippedGunsDamageRateMagazineAndReload) {
  Health& target = Target({0, 0, 10});
  items->AddItem(ItemReference(1, 1, true));
  Frames(1);
  ASSERT_TRUE(gun->Ready());
  EXPECT_EQ(gun->AmmoInMagazine(), 3);
  int reloads = 0;
  gun->onReload.Subscribe([&] { ++reloads; });

  EXPECT_TRUE(gun->FireAt(target.Object().Position() + Vec3{0, 1, 0}));
  EXPECT_EQ(target.currentHealth, 990);
  // A refused shot costs no round, so three successful shots are what bring the magazine from 3 to
  // 0.
  EXPECT_FALSE(gun->Fire(Vec3::Forward())) << "within the gun's interval";
  Seconds(0.12);
  EXPECT_TRUE(gun->Fire(Vec3::Forward()));
  Seconds(0.12);
  EXPECT_TRUE(gun->Fire(Vec3::Forward()));
  EXPECT_EQ(target.currentHealth, 970);
  EXPECT_EQ(gun->AmmoInMagazine(), 0);
  EXPECT_TRUE(gun->IsReloading()) << "an empty magazine reloads by itself";
  EXPECT_EQ(reloads, 1);
  // The reload takes 1 s: at 0.9 s the gun still refuses, and the next 0.15 s brings it to 1.05 s
  // and a full magazine.
  Seconds(0.9);
  EXPECT_FALSE(gun->Fire(Vec3::Forward()));
  Seconds(0.15);
  EXPECT_EQ(gun->AmmoInMagazine(), 3);

  // The heavy gun: its own damage and magazine, full when it comes into the hands.
  gun->Fire(Vec3::Forward());
  items->AddItem(ItemReference(2, 1, true));
  EXPECT_EQ(gun->AmmoInMagazine(), 2);
  // No frame passes between the light gun's last shot and this one, so the interval of the old gun
  // does not hold back the new one. The light shot took the target from 970 to 960, and this one
  // takes 40 more.
  EXPECT_TRUE(gun->Fire(Vec3::Forward()));
  EXPECT_EQ(target.currentHealth, 960 - 40);
  // One of the two rounds is spent, so there is something to reload.
  gun->Reload();
  EXPECT_EQ(reloads, 2) << "a manual reload of a part-used magazine";
  gun->Reload();
  EXPECT_EQ(reloads, 2) << "one reload at a time";
}

TEST_F(ItemsTest, ShotsStopAtRangeAtWallsAtTheShooterAndWhereTheGameSparesAFriend) {
  Health& target = Target({0, 0, 10});
  items->AddItem(ItemReference(3, 1, true));  // 5 m range
  // The near face of the target is at 9.5, beyond this gun's 5.
  gun->Fire(Vec3::Forward());
  EXPECT_EQ(target.currentHealth, 1000) << "out of range";

  items->AddItem(ItemReference(1, 1, true));
  auto* own = shooter.AddComponent<Health>();
  auto* body = shooter.AddComponent<BoxCollider>();
  body->SetSize({1, 2, 1});
  body->SetCenter({0, 1, 0});
  std::vector<SceneObject*> struck;
  gun->onHitObject.Subscribe([&](SceneObject& o) { struck.push_back(&o); });
  // Spares only the target. The filter decides about damage alone, so the hit still reaches
  // onHitObject.
  gun->canDamage = [&](const SceneObject& victim) { return &victim != &target.Object(); };
  Frames(1);
  gun->Fire(Vec3::Forward());
  EXPECT_EQ(target.currentHealth, 1000) << "a friend is not hurt";
  EXPECT_EQ(own->currentHealth, own->maxHealth) << "the muzzle clears its own body";
  // The shot starts inside the shooter's own box, so a count of 1 also shows that its own body was
  // not reported as struck.
  ASSERT_EQ(struck.size(), 1u);
  EXPECT_EQ(struck[0], &target.Object()) << "but the hit is still reported";

  // With the filter gone, only the wall can keep the target unhurt.
  gun->canDamage = nullptr;
  SceneObject& wall = world.CreateObject("Wall");
  wall.SetPosition({0, 1, 5});
  wall.AddComponent<BoxCollider>()->SetSize({4, 4, 0.5f});
  // Waits out the gun's 0.1 s interval. Without it the shot would be refused, and the last object
  // struck would still be the target.
  Frames(10);
  gun->Fire(Vec3::Forward());
  EXPECT_EQ(target.currentHealth, 1000) << "the wall takes the bullet";
  EXPECT_EQ(struck.back(), &wall);
}

// Adds the controller and an equipped gun, both of which the AI needs before it picks a target. An
// aim error of 0 keeps its shots as exact as the gun's.
class AIShooterTest : public ItemsTest {
 protected:
  AIShooterTest() {
    shooter.AddComponent<ThirdPersonController>();
    ai = shooter.AddComponent<AIShooter>();
    ai->aimError = 0;
    items->AddItem(ItemReference(1, 1, true));
  }
  AIShooter* ai = nullptr;
};

TEST_F(AIShooterTest, ChasesTheNearestLivingTargetInTheOpenAndShootsAtItsPace) {
  Health& far = Target({0, 0, 30}, "Far");
  Health& near = Target({20, 0, 0}, "Near");
  // The farther target comes first, so taking the first entry in place of the nearest would fail.
  ai->targets = {&far, &near};
  ai->fireInterval = 0.5f;
  Seconds(1);
  EXPECT_EQ(ai->Target(), &near);
  EXPECT_GT(shooter.Position().x, 2) << "runs straight at it";
  Seconds(3);
  EXPECT_LT(Distance(shooter.Position(), near.Object().Position()), 12);
  int lost = near.maxHealth - near.currentHealth;
  EXPECT_GT(lost, 0);
  // About 4 s have passed: one pull at the start and eight more at 0.5 s each make at most 9, at
  // 10 damage each. The gun alone could fire every 0.1 s, so this limit tests the AI's own pace.
  EXPECT_LE(lost, 10 * 9) << "no more than a pull per 0.5 s";

  near.SetHealth(0);
  Seconds(1);
  EXPECT_EQ(ai->Target(), &far) << "the dead are left alone";
  ai->hold = true;
  // One frame lets the hold take effect before position and health are noted; after that both must
  // stay exactly the same.
  Frames(1);
  Vec3 held = shooter.Position();
  int farHealth = far.currentHealth;
  Seconds(2);
  EXPECT_EQ(shooter.Position(), held);
  EXPECT_EQ(far.currentHealth, farHealth);
}

// A living target stands 3 away, so the missing target and the lack of movement come from the bare
// object's missing parts, not from having nobody to fight.
TEST_F(AIShooterTest, WithoutAControllerOrAGunItOnlyTakesHits) {
  SceneObject& bare = world.CreateObject("Bare");
  auto* plain = bare.AddComponent<AIShooter>();
  Health& near = Target({3, 0, 0}, "Near");
  plain->targets = {&near};
  Seconds(2);
  EXPECT_EQ(plain->Target(), nullptr);
  EXPECT_EQ(bare.Position(), Vec3::Zero());
}

}  // namespace
}  // namespace sc::pkg::test
