// Giving guns by item id and the next/previous gun buttons, with their half-second give.
#include <algorithm>
#include <string>
#include <vector>

#include "game/enemies/equip_weapon.h"
#include "game/enemies/particle_helpers.h"
#include "game/enemies/weapon_selector_tps.h"
#include "packages/character_controller/item_list_data.h"
#include "packages/character_controller/item_manager.h"
#include "tests/support/game_scene.h"

namespace sc::game {
namespace {

using sc::pkg::ItemManager;

// Gives one player an item list, an inventory and the component that equips by id, then drives
// them directly or through a selector made per case. Both routes end in the same inventory, so the
// tests judge the result by the id in hand.
class WeaponsTest : public testing::GameScene {
 protected:
  // The tests count on frames of 0.05 s: ten of them make the half second a give takes. Ids 10 to
  // 15 fill the selector lists, while 99 is kept for the test gun so it cannot be mistaken for a
  // selected one.
  WeaponsTest() : GameScene(0.05) {
    auto* list = world.CreateObject("Items").AddComponent<sc::pkg::ItemListData>();
    for (int id : {10, 11, 12, 13, 14, 15, 99}) {
      sc::pkg::WeaponItem w;
      w.id = id;
      w.name = "Gun";
      list->weapons.push_back(w);
    }
    items = player.AddComponent<ItemManager>();
    equip = player.AddComponent<EquipWeapon>();
  }
  WeaponSelectorTPS* Selector(std::vector<int> ids) {
    auto* s = world.CreateObject("Selector").AddComponent<WeaponSelectorTPS>();
    s->weaponID = std::move(ids);
    s->equipWeapon = equip;
    return s;
  }
  // Reads slot 0 of the inventory, which holds kNothing while no gun is equipped.
  int InHand() const { return items->EquippedId(0); }

  SceneObject& player = world.CreateObject("Player");
  ItemManager* items = nullptr;
  EquipWeapon* equip = nullptr;
};

TEST_F(WeaponsTest, AGunGivenByIdIsEquippedAtOnceAndTheTestGunReplacesEveryId) {
  // No frame runs between a give and its check here, so a direct give must take effect within the
  // call, unlike the selector's delayed one.
  equip->Equip(12);
  EXPECT_EQ(InHand(), 12);
  equip->Equip(13);
  EXPECT_EQ(InHand(), 13);
  EXPECT_EQ(items->AmountOf(12), 1) << "the first gun stays in the inventory";
  equip->UnEquipWeapon();
  EXPECT_EQ(InHand(), ItemManager::kNothing);

  equip->useTestWeapon = true;
  equip->testWeaponNum = 99;
  equip->Equip(12);
  EXPECT_EQ(InHand(), 99);
}

TEST_F(WeaponsTest, TheTestGunIsGivenHalfASecondIntoTheScene) {
  SceneObject& other = world.CreateObject("Tester");
  // A second owner with its own inventory, so the result does not mix with the fixture's player.
  auto* otherItems = other.AddComponent<ItemManager>();
  auto* tester = other.AddComponent<EquipWeapon>();
  tester->useTestWeapon = true;
  tester->testWeaponNum = 99;
  Frames(1);  // its first frame
  // Nine frames after the first make 0.45 s, still too early; the tenth completes the half second.
  Frames(9);
  EXPECT_EQ(otherItems->EquippedId(0), ItemManager::kNothing);
  Frames(1);
  EXPECT_EQ(otherItems->EquippedId(0), 99);
}

// Each step presses a button (or none, at the start) and reads the gun in hand once its give
// has run.
TEST_F(WeaponsTest, TheSelectorStartsOnTheFirstEntryAndWrapsAsItsButtonsSay) {
  struct Case {
    const char* what;
    std::vector<const char*> presses;
    std::vector<int> entries;  // currentWeapon after each press
  };
  // Six ids, entries 0 to 5. Previous wraps from 0 to 5, but next goes from 4 straight back to 0,
  // so in these cases entry 5 is reached only by going backwards.
  const Case cases[] = {
      {"next (the start's), next, previous", {"next", "previous"}, {1, 0}},
      {"previous from the first", {"previous"}, {5}},
      {"next from the last", {"previous", "next"}, {5, 0}},
      {"next after entry 4", {"next", "next", "next", "next", "next"}, {1, 2, 3, 4, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<int> ids = {10, 11, 12, 13, 14, 15};
    WeaponSelectorTPS* s = Selector(ids);
    // 0.6 s outlasts the half-second give, so the starting gun is in hand before the first press;
    // the same wait follows each press.
    Seconds(0.6);
    ASSERT_EQ(s->currentWeapon, 0);
    EXPECT_EQ(InHand(), 10);
    std::vector<int> seen;
    for (const char* press : c.presses) {
      std::string p = press;
      p == "next" ? s->NextWeapon() : s->PreviousWeapon();
      Seconds(0.6);
      EXPECT_EQ(InHand(), ids[static_cast<std::size_t>(s->currentWeapon)]);
      seen.push_back(s->currentWeapon);
    }
    EXPECT_EQ(seen, c.entries);
    // All selectors give to the same player, so the old one is removed, with a frame to go, before
    // the next case adds its own.
    world.Destroy(&s->Object());
    Frames(1);
  }
}

TEST_F(WeaponsTest, APressWhileAGiveIsPendingLetsGoAtOnceAndThePendingGiveStillRuns) {
  WeaponSelectorTPS* s = Selector({10, 11, 12, 13, 14, 15});
  Seconds(0.6);
  ASSERT_EQ(InHand(), 10);
  s->NextWeapon();  // gives 11 at +0.5 s
  EXPECT_EQ(InHand(), ItemManager::kNothing) << "the gun in hand goes at the press";
  Seconds(0.2);
  s->NextWeapon();  // gives 12 at +0.7 s
  EXPECT_EQ(InHand(), ItemManager::kNothing);
  // 0.2 + 0.3 = 0.5 s after the first press, when gun 11 is due; another 0.2 s brings gun 12, due
  // 0.5 s after the second press.
  Seconds(0.3);
  EXPECT_EQ(InHand(), 11) << "the earlier give runs half a second after its own press";
  Seconds(0.2);
  EXPECT_EQ(InHand(), 12);
  EXPECT_EQ(s->currentWeapon, 2);
}

TEST_F(WeaponsTest, ShortListsAreNeverReadPastTheirEnd) {
  struct Case {
    std::vector<int> ids;
    std::vector<int> afterPreviousPresses;  // from the start on entry 0
  };
  // Previous wraps to the last entry the list has: with three ids it goes 0, 2, 1. An empty list
  // has no entry to wrap to and reports -1.
  const Case cases[] = {
      {{}, {-1, -1}},
      {{10}, {0, 0}},
      {{10, 11, 12}, {2, 1}},
      {{10, 11, 12, 13, 14}, {4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ids.size());
    WeaponSelectorTPS* s = Selector(c.ids);
    Seconds(0.6);
    std::vector<int> seen;
    for (int i = 0; i < 2; ++i) {
      s->PreviousWeapon();
      Seconds(0.6);
      seen.push_back(s->currentWeapon);
    }
    EXPECT_EQ(seen, c.afterPreviousPresses);
    // Two presses more than the list is long, so next passes the end at least once wherever the
    // previous presses left it.
    for (std::size_t i = 0; i < c.ids.size() + 2; ++i) {
      s->NextWeapon();
      Seconds(0.6);
      // For an empty list the bound is raised to 1, so entry 0 or -1 passes. A failure here ends
      // the test before the entry is used as an index below.
      ASSERT_LT(s->currentWeapon, static_cast<int>(std::max<std::size_t>(c.ids.size(), 1)));
      if (!c.ids.empty()) {
        EXPECT_EQ(InHand(), c.ids[static_cast<std::size_t>(s->currentWeapon)]);
      }
    }
    world.Destroy(&s->Object());
    Frames(1);
  }
}

TEST_F(WeaponsTest, AHiddenEffectShowsItselfAgainAfterItsTime) {
  SceneObject& effect = world.CreateObject("Muzzle");
  // The wait has to run on while the object is inactive: at 0.4 s it is still hidden, at 0.55 s
  // the 0.5 s are over.
  effect.AddComponent<particleHandler>()->time = 0.5f;
  effect.SetActive(false);
  Seconds(0.4);
  EXPECT_FALSE(effect.ActiveSelf());
  Seconds(0.15);
  EXPECT_TRUE(effect.ActiveSelf());
}

}  // namespace
}  // namespace sc::game
