// The shooter's match manager and its gang-city twin side by side: each claims its own
// Instance, the twin starts nothing when enabled, and a headshot counts once on each of them
// that exists, whichever place registers it.
#include "engine/audio/audio_source.h"
#include "game/shooter/game_manager_script.h"
#include "game/shooter/game_manager_script_for_gang.h"
#include "game/shooter/sound_handler_script.h"
#include "game/shooter/ui_manager_script.h"
#include "tests/support/game_scene.h"

namespace sc::game {
namespace {

// Builds the two match managers in one world and checks that they stay independent yet agree on
// headshots. Shooter and Gang each create an object with its manager, which claims its static
// Instance once it is up. The first test follows the twin's Instance through a rival, a destroy
// and a re-enable. The second registers one headshot from each possible place, with either or both
// managers present, and tears everything down between rounds because the Instances are shared by
// the whole process.
class MatchManagers : public testing::GameScene {
 protected:
  GameManagerScript* Shooter() {
    return world.CreateObject("GameManager").AddComponent<GameManagerScript>();
  }
  GameManagerScriptForGang* Gang(const char* name = "GameManagerForGang") {
    return world.CreateObject(name).AddComponent<GameManagerScriptForGang>();
  }
};

TEST_F(MatchManagers, TheTwinClaimsItsOwnInstanceAndStartsNothing) {
  SceneObject& sound = world.CreateObject("SoundHandler");
  auto* music = world.CreateObject("Music", &sound).AddComponent<AudioSource>();
  auto* sounds = sound.AddComponent<SoundHandlerScript>();
  sounds->bgSource = music;
  // A track and a source are both in place, so silence after the twin starts comes from the twin
  // and not from missing music.
  sounds->gameplayBG = {"gameplay"};
  GameManagerScriptForGang* gang = Gang();
  gang->enemiesCounter = NewText("Kills");
  Frames(2);
  EXPECT_EQ(GameManagerScriptForGang::Instance.Get(), gang);
  EXPECT_FALSE(GameManagerScript::Instance) << "the shooter's Instance is not the twin's";
  EXPECT_FALSE(music->IsPlaying()) << "no music on enabling";
  EXPECT_EQ(gang->enemiesCounter->text, "") << "no first counter update";

  // This one is enabled while the first twin holds the Instance, so it lives on without claiming
  // it.
  GameManagerScriptForGang* second = Gang("SecondTwin");
  GameManagerScript* shooter = Shooter();
  Frames(1);
  EXPECT_EQ(GameManagerScriptForGang::Instance.Get(), gang) << "the first twin keeps it";
  EXPECT_EQ(GameManagerScript::Instance.Get(), shooter);
  EXPECT_TRUE(music->IsPlaying()) << "the shooter's manager starts the match music";
  world.Destroy(&gang->Object());
  Frames(1);
  EXPECT_FALSE(GameManagerScriptForGang::Instance);
  // Losing the first twin did not promote this one by itself; switching it off and on runs its
  // claim again, now that the place is free.
  second->Object().SetActive(false);
  second->Object().SetActive(true);
  EXPECT_EQ(GameManagerScriptForGang::Instance.Get(), second) << "enabled again, it claims it";
}

TEST_F(MatchManagers, AHeadshotCountsOnceOnEachManagerThatExists) {
  enum class By { Hud, Shooter, Twin };
  struct Present {
    bool shooter, gang;
  };
  for (By by : {By::Hud, By::Shooter, By::Twin}) {
    for (Present p : {Present{true, false}, Present{false, true}, Present{true, true}}) {
      // A manager that doesn't exist can't register the headshot, which leaves 7 of the 9
      // combinations.
      if ((by == By::Shooter && !p.shooter) || (by == By::Twin && !p.gang)) continue;
      SCOPED_TRACE(::testing::Message() << "registered by " << static_cast<int>(by) << ", shooter "
                                        << p.shooter << ", twin " << p.gang);
      SceneObject& sound = world.CreateObject("SoundHandler");
      sound.AddComponent<SoundHandlerScript>();
      world.CreateObject("UIManager").AddComponent<UIManagerScript>();
      GameManagerScript* shooter = p.shooter ? Shooter() : nullptr;
      GameManagerScriptForGang* gang = p.gang ? Gang() : nullptr;
      Frames(1);
      if (by == By::Hud) UIManagerScript::Insatnce->TriggerHeadshot();
      if (by == By::Shooter) shooter->TriggerHeadshot();
      if (by == By::Twin) gang->TriggerHeadshot();
      // The banner's sound plays on its own too; it counts nothing.
      SoundHandlerScript::Insatnce->TriggerHeadShotSFX();
      // An absent manager counts as 1 so that the check passes for it. A present one fails on 0
      // (never told) as well as on 2 (told twice, say by the HUD and by its twin).
      EXPECT_EQ(shooter ? shooter->totalHeadshot : 1, 1);
      EXPECT_EQ(gang ? gang->totalHeadshot : 1, 1);
      // Removed together with the HUD and the managers, and followed by a frame, so the next round
      // starts with its own objects and not this round's.
      world.Destroy(&sound);
      world.Destroy(&UIManagerScript::Insatnce->Object());
      if (shooter) world.Destroy(&shooter->Object());
      if (gang) world.Destroy(&gang->Object());
      Frames(1);
    }
  }
}

}  // namespace
}  // namespace sc::game
