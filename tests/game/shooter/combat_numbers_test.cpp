// The shooter's floating numbers: the combat numbers of the player's hits and the match
// managers' damage numbers, shown through the scene's floating-text display.
#include "game/shooter/combat_numbers.h"

#include <set>
#include <string>

#include "game/shooter/game_manager_script.h"
#include "game/shooter/game_manager_script_for_gang.h"
#include "tests/support/game_scene.h"

namespace sc::game {
namespace {

using sc::pkg::FloatingNumber;
using sc::pkg::FloatingTextDisplay;
using sc::pkg::FloatingTextKind;

// Checks the floating numbers by firing many random draws into a display that holds a single
// number and reading that number back after each draw. The plain tests call the combat number
// functions directly with a seeded generator, while the typed tests run the same checks on both
// match managers. A manager finds its display through parentPopupTransform, so that reference has
// to be set before a number can appear. Value ranges are proved by collecting the results in sets
// and comparing their size and ends.
class CombatNumbers : public testing::GameScene {
 protected:
  // A display of one number, so the newest is always the one to read.
  FloatingTextDisplay& MakeDisplay(SceneObject* parent = nullptr) {
    SceneObject& o = world.CreateObject("Popups", parent);
    // The object is inactive while the component is added, so the capacity is already 1 when the
    // display becomes active.
    o.SetActive(false);
    auto* d = o.AddComponent<FloatingTextDisplay>();
    d->capacity = 1;
    o.SetActive(true);
    return *d;
  }
  static const FloatingNumber& Newest(const FloatingTextDisplay& d) { return d.Numbers()[0]; }
};

TEST_F(CombatNumbers, TheDrawPicksTheKind) {
  // Indexed by the draw: 0 and 1 are hits, 2 and 3 critical hits, 4 and 5 misses, 6 to 8 heals.
  const FloatingTextKind kinds[] = {
      FloatingTextKind::Hit,         FloatingTextKind::Hit,  FloatingTextKind::CriticalHit,
      FloatingTextKind::CriticalHit, FloatingTextKind::Miss, FloatingTextKind::Miss,
      FloatingTextKind::Heal,        FloatingTextKind::Heal, FloatingTextKind::Heal,
  };
  for (int r = 0; r < 9; ++r) EXPECT_EQ(CombatNumberKind(r), kinds[r]) << "r = " << r;
}

TEST_F(CombatNumbers, AHitShowsANumberFrom10To98OfEveryKind) {
  FloatingTextDisplay& d = MakeDisplay();
  SceneObject& enemy = world.CreateObject("Enemy");
  sc::Random rng(7);
  std::set<int> values;
  std::set<FloatingTextKind> kinds;
  // 2000 draws give each of the 89 values (98 - 10 + 1) about 22 chances, and the fixed seed makes
  // each run the same.
  for (int shot = 0; shot < 2000; ++shot) {
    ShowCombatNumber(&d, enemy, rng);
    const FloatingNumber& n = Newest(d);
    ASSERT_TRUE(n.live);
    ASSERT_GE(n.value, 10);
    ASSERT_LE(n.value, 98);
    values.insert(n.value);
    kinds.insert(n.kind);
  }
  EXPECT_EQ(values.size(), 89u) << "every value from 10 to 98 comes up";
  EXPECT_EQ(kinds.size(), 4u);
}

TEST_F(CombatNumbers, WithoutADisplayNothingIsShownOrDrawn) {
  SceneObject& enemy = world.CreateObject("Enemy");
  sc::Random rng(7);
  // The generator's state shows whether a number was drawn at all, which an empty display alone
  // could not prove.
  const std::uint64_t before = rng.State();
  ShowCombatNumber(nullptr, enemy, rng);
  EXPECT_EQ(rng.State(), before) << "a missing display leaves the game's draws alone";
  FloatingTextDisplay& hidden = MakeDisplay();
  hidden.Object().SetActive(false);
  ShowCombatNumber(&hidden, enemy, rng);
  EXPECT_EQ(rng.State(), before);
  EXPECT_EQ(hidden.LiveCount(), 0);
}

// Both match managers show damage numbers the same way.
template <class Manager>
class FloatingDamage : public CombatNumbers {};
using Managers = ::testing::Types<GameManagerScript, GameManagerScriptForGang>;
TYPED_TEST_SUITE(FloatingDamage, Managers);

TYPED_TEST(FloatingDamage, Id0IsAHitAndId1ACriticalHitOf13To20UnderTheParent) {
  SceneObject& hud = this->world.CreateObject("Hud");
  FloatingTextDisplay& d = this->MakeDisplay(&hud);
  // The fixture's base depends on the type parameter here, so its members need this-> and the call
  // needs the template keyword to parse.
  auto* manager = this->world.CreateObject("GameManager").template AddComponent<TypeParam>();
  manager->parentPopupTransform = &d.Object();
  SceneObject& enemy = this->world.CreateObject("Enemy");
  this->Frames(1);
  struct Case {
    int id;
    FloatingTextKind kind;
  };
  for (const Case& c : {Case{0, FloatingTextKind::Hit}, Case{1, FloatingTextKind::CriticalHit}}) {
    std::set<int> values;
    // 400 draws over the 8 values from 13 to 20 are plenty to bring up each one.
    for (int i = 0; i < 400; ++i) {
      manager->TriggerFloatingDamage(&enemy, c.id);
      const FloatingNumber& n = this->Newest(d);
      ASSERT_EQ(n.kind, c.kind) << "id " << c.id;
      values.insert(n.value);
    }
    // A set is sorted, so its first and last elements are the smallest and largest value drawn.
    EXPECT_EQ(*values.begin(), 13);
    EXPECT_EQ(*values.rbegin(), 20);
    EXPECT_EQ(values.size(), 8u);
  }
  // The number is still in the display; it just isn't drawn, because the display sits under the
  // HUD object.
  hud.SetActive(false);
  EXPECT_FALSE(d.IsDrawn(this->Newest(d))) << "hidden with its parent";
}

TYPED_TEST(FloatingDamage, OtherIdsAndAMissingDisplayShowNothing) {
  FloatingTextDisplay& d = this->MakeDisplay();
  auto* manager = this->world.CreateObject("GameManager").template AddComponent<TypeParam>();
  SceneObject& enemy = this->world.CreateObject("Enemy");
  this->Frames(1);
  // Id 0 is a valid hit, so only the unset parentPopupTransform can keep the number away.
  manager->TriggerFloatingDamage(&enemy, 0);
  EXPECT_EQ(d.LiveCount(), 0) << "no parentPopupTransform, no display";
  manager->parentPopupTransform = &d.Object();
  for (int id : {-1, 2, 5}) manager->TriggerFloatingDamage(&enemy, id);
  // Here the id and the display are both valid and only the enemy is missing.
  manager->TriggerFloatingDamage(nullptr, 0);
  EXPECT_EQ(d.LiveCount(), 0);
}

}  // namespace
}  // namespace sc::game
