/*
 * Runs the economy components in a live test world and checks where their numbers are kept and
 * when their timed effects happen. Achievement counters go into the save record while score,
 * distance and level totals come from the preference store, and the wallet display follows that
 * store from frame to frame. Objects with timed or displayed behaviour are often built inactive,
 * wired up and then switched on, so that their start sees complete fields. Static instance
 * pointers outlive a test, so they are cleared by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/scene/runtime_services.h"
#include "engine/ui/text.h"
#include "game/boot/data_handler.h"
#include "game/economy/achievements_and_vc_handler.h"
#include "game/economy/loot_box_handler.h"
#include "game/economy/move_coins.h"
#include "game/economy/total_score.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/game_scene.h"

namespace sc::game {
namespace {

class EconomyTest : public testing::GameScene {
 protected:
  // Runs before the base class takes the world down. Without it the static pointer would carry
  // over to the next test, which has a world of its own.
  ~EconomyTest() override { AchievementsAndVCHandler::Instance = nullptr; }

  // Gives an inactive object, either to be wired before it starts or to show later that something
  // switched it on.
  SceneObject& Hidden(const char* name) {
    SceneObject& o = world.CreateObject(name);
    o.SetActive(false);
    return o;
  }
};

TEST_F(EconomyTest, CountersLiveInTheSaveRecordAndTotalsInThePreferenceStore) {
  AchievementsAndVCHandler& h = AchievementsAndVCHandler::Get(world);
  EXPECT_EQ(&AchievementsAndVCHandler::Get(world), &h) << "one handler, made once";
  h.Kill30Enemies(h.Kill30Enemies() + 1);
  h._20RingsWithJet(20);
  h.VCCoinsForButton3(4);
  // A reference, not a copy, so the checks below read the live record that the handler writes to.
  const DATA& record = SingeltonBase<DataHandler>::Instance(world)->inGameData;
  EXPECT_EQ(record.Kill30Enemies, 1);
  EXPECT_EQ(record._20RingsWithJet, 20);
  EXPECT_EQ(record.VCCoinsForButton3, 4);

  PreferenceStore& prefs = GetPrefs(world);
  prefs.SetInt("TotalScore", 4200);
  prefs.SetInt("TotalDistanceCovered", 120);
  prefs.SetInt("LevelsCompleted", 6);
  EXPECT_EQ(h.Total5000Score(), 4200);
  EXPECT_EQ(h._500kmDistance(), 120);
  EXPECT_EQ(h.Play10LevelsCareerMode(), 6);
  EXPECT_EQ(record.Total5000Score, 0) << "the file's copy is carried, not used";

  // Index 9 is kept and reads back as done. Setting 10 has no visible effect, as reading it still
  // gives false, and -1 must be tolerated too.
  h.AchievementDoneSet(9);
  h.AchievementDoneSet(10);
  h.AchievementDoneSet(-1);
  EXPECT_TRUE(h.AchievementDoneGet(9));
  EXPECT_FALSE(h.AchievementDoneGet(8));
  EXPECT_FALSE(h.AchievementDoneGet(10));
  EXPECT_EQ(record.AchievementsClaimStatus[9], 1);
}

TEST_F(EconomyTest, LootBoxDestroyedBeforeItsEndRunsNoMoreSteps) {
  SceneObject& coins = Hidden("coins");
  SceneObject& confetti = Hidden("confetti");
  SceneObject& snow = world.CreateObject("snow");
  SceneObject& box = world.CreateObject("box");
  // Adding the component to an inactive box delays its sequence until the three fields are set;
  // the clock starts when the box is switched on.
  box.SetActive(false);
  auto* handler = box.AddComponent<LootBoxHandler>();
  handler->coinParticle = &coins;
  handler->snowBoxContainer = &snow;
  handler->confettiParticle = &confetti;
  box.SetActive(true);
  Seconds(0.9);
  EXPECT_FALSE(coins.ActiveSelf());
  Seconds(0.2);
  EXPECT_TRUE(coins.ActiveSelf());
  // The box goes at about 1.1 seconds, after the coins appear and before the later steps. The
  // three objects must then stay as they are: coins and snow visible, confetti hidden.
  world.Destroy(&box);
  Seconds(10);
  EXPECT_TRUE(coins.ActiveSelf()) << "the hide at 4 s never ran";
  EXPECT_TRUE(snow.ActiveSelf());
  EXPECT_FALSE(confetti.ActiveSelf());
}

TEST_F(EconomyTest, MoveCoinsWaitsThenFliesAndIsGoneOneSecondAfterSettingOff) {
  SceneObject& target = world.CreateObject("target");
  target.SetPosition({1, 0, 0});
  SceneObject& coin = world.CreateObject("coin");
  auto* move = coin.AddComponent<MoveCoins>();
  move->target = &target;
  // Tells at the end whether the coin is gone; the raw pointers must not be read by then.
  Ref<SceneObject> alive(&coin);
  Seconds(0.2);
  EXPECT_FALSE(move->startMove);
  EXPECT_EQ(coin.Position().x, 0);
  Seconds(0.1);
  EXPECT_TRUE(move->startMove);
  // At 10 m/s this would cover 2 m without a stop. The exact comparison with 1 shows that the coin
  // lands on the target and does not overshoot.
  Seconds(0.2);
  EXPECT_EQ(coin.Position().x, 1) << "10 m/s covers 1 m in 0.1 s and stops on the target";
  Seconds(0.8);
  EXPECT_FALSE(alive) << "destroyed 1 s after it set off";
}

TEST_F(EconomyTest, TotalScoreFollowsTheWalletsWithoutAllocatingWhileTheyStay) {
  PreferenceStore& prefs = GetPrefs(world);
  prefs.SetInt("_score", 40);
  prefs.SetInt("_diamond", 3);
  SceneObject& ui = Hidden("counter");
  auto* cash = ui.AddComponent<Text>();
  // The second text sits on another object, so the counter has to reach it through its field.
  SceneObject& diamondsObject = world.CreateObject("diamonds");
  auto* diamonds = diamondsObject.AddComponent<Text>();
  auto* total = ui.AddComponent<TotalScore>();
  total->CashText = cash;
  total->DiamondText = diamonds;
  ui.SetActive(true);
  Seconds(0.05);
  EXPECT_EQ(cash->text, "40");
  EXPECT_EQ(diamonds->text, "3");
  prefs.SetInt("_diamond", 5);
  Seconds(0.02);
  EXPECT_EQ(diamonds->text, "5");
  // Update() is called directly, so allocations made elsewhere in a world step do not count. The
  // wallets stay the same during the 30 calls, so the texts need no rebuilding.
  const long before = sc::test::AllocationCount();
  for (int i = 0; i < 30; ++i) total->Update();
  EXPECT_EQ(sc::test::AllocationCount(), before);
  // The fixture's destructor clears only the achievements handler, so this static pointer is reset
  // here.
  TotalScore::instance = nullptr;
}

}  // namespace
}  // namespace sc::game
