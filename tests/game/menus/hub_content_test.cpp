// The shipped hub scene: every list the selection and the daily reward index by robot or by
// day has one entry per robot or day, and every reference the menu needs is wired.
#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "game/menus/daily_reward_panel.h"
#include "game/menus/level_content.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/player_selection.h"
#include "game/register.h"
#include "tests/game/menus/hub_world.h"

namespace sc::game::testing {
namespace {

// Starts a real runtime on the shipped "MainMenu" scene and checks that what its components hold
// fits together. A single test looks up the menu, the selection, the daily reward panel and the
// page handler by type, and stops as soon as one of them is not found. The robot count reported by
// the selection is the yardstick for the lists indexed by robot, while days and pages are compared
// with fixed numbers. No frame is stepped, so the values are those present right after the scene
// has started.
template <class T>
T* Find(World& world) {
  return static_cast<T*>(world.FindFirstOfTypeAnyState(T::StaticType()));
}

// Empty references are skipped, so a list of nine with one unwired slot gives 8 and fails against
// 9.
template <class R>
int Live(const std::vector<R>& refs) {
  int n = 0;
  for (const R& r : refs) n += r ? 1 : 0;
  return n;
}

TEST(HubContent, MainMenuIsWiredForNineRobotsSevenDaysAndThirteenPages) {
  ResetHubStatics();
  RuntimeConfig config;
  config.content.root = std::string(STEELCITY_SOURCE_DIR) + "/content";
  config.registerTypes = sc::game::RegisterGameTypes;
  Runtime rt(config);
  ASSERT_TRUE(rt.Start("MainMenu")) << rt.Scenes().LastError();
  World& world = rt.GetWorld();

  auto* menu = Find<MainMenuManager>(world);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Live(menu->CarSelectionObjs), 3);  // the panel, the carousel, the orbit camera
  for (const Ref<SceneObject>* panel :
       {&menu->DailyRewardObj, &menu->MainMenuPanel, &menu->loading, &menu->watchCoinAdPanel,
        &menu->successPanelCoins, &menu->failedPanel, &menu->watchadforcarPanel5,
        &menu->watchadforcarPanel6, &menu->watchadforcarPanel7, &menu->rewardpopforcarPanel}) {
    EXPECT_TRUE(*panel);
  }

  auto* selection = Find<PlayerSelection>(world);
  ASSERT_NE(selection, nullptr);
  const int robots = selection->RobotCount();
  EXPECT_GE(robots, 9);
  EXPECT_EQ(Live(selection->carPrefabs), robots);
  EXPECT_EQ(static_cast<int>(selection->playerPrices.size()), robots);
  EXPECT_EQ(selection->playerPrices[0], 0) << "robot 0 is owned from the start";
  EXPECT_EQ(static_cast<int>(selection->carSpecs.size()), robots);
  EXPECT_EQ(static_cast<int>(selection->newCarSpecs.size()), robots);
  EXPECT_EQ(Live(selection->scrollCarSelections), robots);
  for (int i = 0; i < robots; ++i) {
    // A badge carries its own robot number, so that number and its place in the list have to
    // agree.
    EXPECT_EQ(selection->scrollCarSelections[i]->index, i);
    EXPECT_EQ(selection->carSpecs[i].values.size(), selection->specs.size());
    EXPECT_EQ(selection->newCarSpecs[i].values.size(), selection->Values.size());
  }
  EXPECT_TRUE(selection->FakeLoading);
  EXPECT_TRUE(selection->SpawnPositionParent);

  auto* daily = Find<DailyRewardPanel>(world);
  ASSERT_NE(daily, nullptr);
  // Asserted rather than expected, because the seventh entry, index 6, is read next.
  ASSERT_EQ(daily->rewards.size(), 7u);
  EXPECT_EQ(daily->rewards[6].amount, 5000);
  EXPECT_EQ(daily->rewards[6].label, "GT CAR AND 5000 COINS");
  EXPECT_EQ(Live(daily->days), 7);
  EXPECT_TRUE(daily->crossButton && daily->doubleButton && daily->rewardText);

  auto* pages = Find<ContentHandler>(world);
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(Live(pages->contents), 13);
  ResetHubStatics();
}

}  // namespace
}  // namespace sc::game::testing
