// The reward panel's grenade: the game manager hands one grenade to the throw button's count,
// which shows it, caps it and spends it one throw at a time.
#include "engine/ui/text.h"
#include "game/gang_city/game_manager.h"
#include "packages/character_controller/grenade_throw_ui.h"
#include "tests/game/menus/hub_world.h"

namespace sc::game::testing {
namespace {

class GrenadeRewardTest : public HubWorld {
 protected:
  ~GrenadeRewardTest() override { GameManager::instance = nullptr; }
};

TEST_F(GrenadeRewardTest, TheManagerAddsOneGrenadeToTheThrowButton) {
  SceneObject& button = world.CreateObject("GrenadeButton");
  auto* label = button.AddComponent<Text>();
  auto* throwUi = button.AddComponent<pkg::GrenadeThrowUI>();
  throwUi->countText = label;
  throwUi->grenadeCount = 2;
  throwUi->maxGrenades = 3;
  auto* manager = world.CreateObject("GameManager").AddComponent<GameManager>();
  manager->grenadeThrowUI = throwUi;
  Frames(1);
  EXPECT_EQ(label->text, "2");
  manager->AddGrenadeCount();
  EXPECT_EQ(throwUi->grenadeCount, 3);
  EXPECT_EQ(label->text, "3");
  manager->AddGrenadeCount();
  EXPECT_EQ(throwUi->grenadeCount, 3) << "the count is capped";
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(throwUi->ThrowGrenade());
  EXPECT_FALSE(throwUi->ThrowGrenade()) << "none left";
  EXPECT_EQ(label->text, "0");
  // Without a throw button the reward is skipped.
  manager->grenadeThrowUI = nullptr;
  manager->AddGrenadeCount();
}

}  // namespace
}  // namespace sc::game::testing
