#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/scene/runtime_services.h"
#include "game/ads/ad_placements.h"
#include "game/ads/ads_manager.h"

namespace sc::game {
namespace {

class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    world.AddService(std::make_unique<PrefsService>());
    platform = InstallPlatform(world);
    platform.ads->SetAutoAnswer({false, 1.0, true});  // the test answers every ad itself
  }
  // The instance pointer is static and outlives the fixture; clearing it here, before the world
  // member is destroyed, keeps one test's service from being taken for the first one in the next.
  ~AdsTest() override { AdsManager::instance = nullptr; }

  AdsManager& Spawn(AdsType type = AdsType::TestAds) {
    SceneObject& o = world.CreateObject("AdsManager");
    // The object stays inactive while the fields are set, so the service wakes with the chosen
    // type and unit id already in place.
    o.SetActive(false);
    auto* ads = o.AddComponent<AdsManager>();
    ads->adsType = type;
    ads->InterstitialAdID = "live-interstitial";
    o.SetActive(true);
    return *ads;
  }
  void Seconds(double s) {
    // Adding 0.5 rounds to the nearest whole frame, so 0.1 s is 6 frames and 2.1 s is 126 even if
    // the product falls just short.
    for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) world.Step(1.0 / 60.0);
  }
  int Count(const std::string& prefix) {
    auto log = platform.ads->CallLog();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test.
      return l.rfind(prefix, 0) == 0;
    }));
  }

  World world;
  Platform platform;
  LogCapture log;
};

TEST_F(AdsTest, TestBuildUsesSampleUnitsAndSendsNoEvents) {
  AdsManager& ads = Spawn(AdsType::TestAds);
  Seconds(0.1);
  EXPECT_EQ(ads.InterstitialAdID, AdsManager::kTestInterstitial);
  EXPECT_EQ(ads.BannerAdIDLeft, AdsManager::kTestBanner);
  EXPECT_EQ(ads.RectBannerAdID, AdsManager::kTestBanner);
  ads.LogEvent("Main Menu");
  EXPECT_EQ(platform.analytics->SentCount(), 0);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(GetPrefs(world).GetInt("firstopen", -1), 0);
  EXPECT_TRUE(log.Contains("Firebase Initialized Successfully."));
}

TEST_F(AdsTest, LiveBuildSendsEventsWithUnderscores) {
  AdsManager& ads = Spawn(AdsType::LiveAds);
  Seconds(0.1);
  EXPECT_EQ(ads.InterstitialAdID, "live-interstitial");
  ads.LogEvent("Main Menu");
  std::vector<AnalyticsEvent> events;
  platform.analytics->RecentEvents(1, events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Main_Menu");
}

TEST_F(AdsTest, LoadScheduleAtStartUp) {
  Spawn();
  Seconds(0.1);
  EXPECT_EQ(Count("Load rewarded"), 1) << "rewarded at once";
  EXPECT_EQ(Count("Load appopen"), 0);
  // The checks fall at 0.1, 0.6, 2.1 and 3.1 s after the spawn, so the app-open load must start
  // between the first two and the interstitial load between the last two.
  Seconds(0.5);
  EXPECT_EQ(Count("Load appopen"), 1);
  Seconds(1.5);
  EXPECT_EQ(Count("Load interstitial"), 0);
  Seconds(1.0);
  EXPECT_EQ(Count("Load interstitial"), 1);
  EXPECT_TRUE(log.Contains("ShowAllAds"));
  std::vector<AdNetworkStandIn::BannerInfo> banners;
  platform.ads->VisibleBanners(banners);
  EXPECT_EQ(banners.size(), 2u) << "the two top banners show; the rectangle waits";
}

TEST_F(AdsTest, LowEndDeviceNeverLoadsAppOpenAds) {
  platform.device->SetSystemMemoryMB(1000);
  AdsManager& ads = Spawn();
  Seconds(4);
  ads.ShowAppOpenAd();
  EXPECT_TRUE(ads.isLowEndDevice);
  EXPECT_EQ(Count("Load appopen"), 0);
  EXPECT_FALSE(platform.ads->Showing());
  EXPECT_TRUE(ads.isAdmobRewardedVideoAvailable());
  EXPECT_TRUE(ads.IsIntertitialAvaliable());
}

// Each watched video pays exactly the offer that put it on screen: a tap while no video was
// ready, or a video closed before its reward, leaves nothing behind for the next reward.
TEST_F(AdsTest, EachWatchedVideoPaysOnlyTheOfferThatStartedIt) {
  // With fill off from the start, the load made at start-up leaves no video ready for the first
  // tap.
  platform.ads->SetFill(AdFormat::Rewarded, false);
  AdsManager& ads = Spawn();
  Seconds(1);
  int noVideo = 0, skipped = 0, watched = 0;
  ads.ShowRewardedAD([&] { ++noVideo; });
  EXPECT_TRUE(log.Contains("No rewarded ad available."));
  EXPECT_FALSE(platform.ads->Showing());
  EXPECT_EQ(ads.OnAdCompleted.Count(), 0);
  platform.ads->SetFill(AdFormat::Rewarded, true);
  Seconds(1);  // the load started by the readiness test answers

  ads.ShowRewardedAD([&] { ++skipped; });
  ASSERT_TRUE(platform.ads->Showing());
  // False closes the video without a reward, which must also drop the skipped offer's callback.
  EXPECT_TRUE(platform.ads->CompleteShowing(false));
  Seconds(1);  // closed: the next video loads
  EXPECT_EQ(ads.OnAdCompleted.Count(), 0);

  ads.ShowRewardedAD([&] { ++watched; });
  ASSERT_TRUE(platform.ads->Showing());
  EXPECT_TRUE(platform.ads->CompleteShowing(true));
  Seconds(0.1);
  EXPECT_EQ(noVideo, 0);
  EXPECT_EQ(skipped, 0);
  EXPECT_EQ(watched, 1);
  EXPECT_EQ(ads.OnAdCompleted.Count(), 0);
  Seconds(1);
  ads.ShowRewardedAD([] {});
  ASSERT_TRUE(platform.ads->Showing());
  platform.ads->CompleteShowing(true);
  Seconds(0.1);
  EXPECT_EQ(watched, 1) << "a later video does not pay the earlier offer again";
}

TEST_F(AdsTest, InterstitialWithoutAdWarnsThenShowsTwoSecondsAfterTheNextRequest) {
  platform.ads->SetFill(AdFormat::Interstitial, false);
  AdsManager& ads = Spawn();
  SceneObject& overlay = world.CreateObject("loading");
  overlay.SetActive(false);
  ads.adloadingImage = &overlay;
  Seconds(4);
  ads.ShowAdmobInterstitial();
  EXPECT_TRUE(log.Contains("No interstitial ads available."));
  EXPECT_FALSE(overlay.ActiveSelf());
  platform.ads->SetFill(AdFormat::Interstitial, true);
  // Gives the load that follows the failed request time to be answered before the second request.
  Seconds(1);
  ads.ShowAdmobInterstitial();
  EXPECT_TRUE(overlay.ActiveSelf());
  // Brackets the two-second delay: nothing shows at 1.9 s, and the ad is up by 2.1 s, with the
  // overlay covering the wait.
  Seconds(1.9);
  EXPECT_FALSE(platform.ads->Showing());
  Seconds(0.2);
  ASSERT_TRUE(platform.ads->Showing());
  platform.ads->CompleteShowing(true);
  Seconds(0.1);
  EXPECT_FALSE(overlay.ActiveSelf());
  Seconds(1);
  EXPECT_TRUE(ads.IsIntertitialAvaliable()) << "the next interstitial loads after a close";
}

TEST_F(AdsTest, ASecondServiceDestroysItselfAndTheFirstKeepsItsAds) {
  AdsManager& first = Spawn();
  Seconds(4);
  // The second object is about to be destroyed, so it is watched through a Ref, which turns null;
  // a plain reference would dangle.
  Ref<SceneObject> second(&Spawn().Object());
  Seconds(0.1);
  EXPECT_FALSE(second);
  EXPECT_EQ(AdsManager::instance.Get(), &first);
  EXPECT_TRUE(first.isAdmobRewardedVideoAvailable());
}

TEST_F(AdsTest, PlacementsInABuildWithoutAds) {
  AdsManager& ads = Spawn();
  ads.withoutAds = true;
  Seconds(3);
  ads.ShowRectBanner();
  SceneObject& panel = world.CreateObject("panel");
  panel.AddComponent<NativeBannerAdSCript>();
  EXPECT_FALSE(panel.ActiveSelf()) << "hidden at once";
  ASSERT_TRUE(ads.rectBannerBottomLeft);
  // The placement switches its panel off while being added, and that disable must not hide the
  // banner shown just before.
  EXPECT_TRUE(ads.rectBannerBottomLeft->IsVisible()) << "its disable leaves the banner alone";
  EXPECT_FALSE(ads.isAdmobRewardedVideoAvailable());
}

TEST_F(AdsTest, EveryShowOfAPanelAsksForAnInterstitial) {
  Spawn();
  Seconds(4);
  SceneObject& panel = world.CreateObject("pause");
  panel.AddComponent<callingAdsFun>();
  Seconds(2.1);
  platform.ads->CompleteShowing(true);
  // Adding the component asked for the first interstitial and the two re-enables ask for the rest,
  // hence three shows. The second spent inactive lets the next ad load, and 2.1 s outlasts the
  // delay before it appears.
  for (int i = 0; i < 2; ++i) {
    panel.SetActive(false);
    Seconds(1);
    panel.SetActive(true);
    Seconds(2.1);
    platform.ads->CompleteShowing(true);
  }
  EXPECT_EQ(Count("Show interstitial"), 3);
}

}  // namespace
}  // namespace sc::game
