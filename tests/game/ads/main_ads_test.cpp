/*
 * Runs the double-reward screen once per starting wallet, each in a new world, and checks that the
 * wallet is doubled at once while the text and ticking sound follow over the next frames.
 */
#include <gtest/gtest.h>

#include "engine/anim/anim_types.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_service.h"
#include "engine/scene/runtime_services.h"
#include "game/ads/main_ads.h"
#include "game/common/preferences.h"

namespace sc::game {
namespace {

// Doubling 1121943750 would give 2243887500, which does not fit in an int, so that row expects the
// maximum, 2147483647.
struct DoubleRow {
  int wallet;
  int doubled;
  const char* text;
};

TEST(MainAds, DoubleRewardDoublesTheWholeWalletAndCountsItUp) {
  // A wallet past half the int range stops at the top instead of wrapping to a debt.
  const DoubleRow rows[] = {{0, 0, "YOU GOT 0 COINS"},
                            {350, 700, "YOU GOT 700 COINS"},
                            {1121943750, 2147483647, "YOU GOT 2147483647 COINS"}};
  for (const DoubleRow& row : rows) {
    SCOPED_TRACE(row.wallet);
    World world;
    world.AddService(std::make_unique<PrefsService>());
    InstallAnimServices(world);
    InstallAudioService(world);
    world.CreateObject("listener").AddComponent<AudioListener>();
    Preferences::Instance(world)->Score(row.wallet);
    SceneObject& o = world.CreateObject("menu");
    auto* ads = o.AddComponent<MainAds>();
    ads->BonusRewardText = o.AddComponent<Text>();
    ads->counterAudio = o.AddComponent<AudioSource>();
    ads->counterAudio->clip = "tick";
    ads->Show2xReward();
    EXPECT_EQ(Preferences::Instance(world)->Score(), row.doubled);
    world.Step(0.5);
    EXPECT_TRUE(ads->counterAudio->IsPlaying());
    // With the half second above, 200 frames bring the total to about 3.8 s, by which time the
    // count must have reached its final text, even for an empty wallet.
    for (int i = 0; i < 200; ++i) world.Step(1.0 / 60.0);
    EXPECT_EQ(ads->BonusRewardText->text, row.text);
    EXPECT_FALSE(ads->counterAudio->IsPlaying()) << "the tick stops with the count";
  }
}

}  // namespace
}  // namespace sc::game
