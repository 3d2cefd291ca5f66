#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/platform/platform_test_util.h"

namespace sc::test {
namespace {

using Strings = std::vector<std::string>;

class AdNetworkTest : public PlatformTest {
 protected:
  AdNetworkStandIn& Ads() { return *platform.ads; }

  // Loads `format` and keeps the answer in `loaded` / `loadError`.
  void Load(AdFormat format) {
    // A failed load sets loaded to null, but loadError is written only on failure and keeps its
    // old text after a success. Tests that check it must clear it first.
    Ads().Load(format, "unit", [this](AdLoadResult result) {
      loaded = result.ad;
      if (result.error) loadError = result.error->message;
      Note(result.ad ? "loaded" : "failed");
    });
  }
  // Loads and waits out the default latency.
  std::shared_ptr<FullScreenAd> Loaded(AdFormat format) {
    // Thirty frames at 60 per second are the default 0.5 s. Take discards the "loaded" note, so a
    // test's next expectation starts with the show events. The result is null when the load
    // failed.
    Load(format);
    Frames(30);
    Take();
    return loaded;
  }
  void Watch(FullScreenAd& ad) {
    ad.Opened().Subscribe([this] { Note("opened"); });
    ad.Impression().Subscribe([this] { Note("impression"); });
    ad.Closed().Subscribe([this] { Note("closed"); });
    ad.FailedToShow().Subscribe([this](const AdError& e) { Note("failed: " + e.message); });
  }
  RewardCallback Reward() {
    // std::to_string prints a floating-point amount with six decimals, hence "10.000000" in the
    // expectations.
    return [this](const AdReward& r) { Note("reward " + r.type + " " + std::to_string(r.amount)); };
  }

  std::shared_ptr<FullScreenAd> loaded;
  std::string loadError;
};

TEST_F(AdNetworkTest, LoadAnswersAfterTheLatencyByTheFillPolicy) {
  struct Case {
    AdFormat format;
    bool fills;
  };
  // Rewarded is tried both ways, so the second round also shows that a policy can be changed after
  // a successful load.
  for (Case c : {Case{AdFormat::AppOpen, true}, Case{AdFormat::Interstitial, false},
                 Case{AdFormat::Rewarded, true}, Case{AdFormat::Rewarded, false}}) {
    SCOPED_TRACE(std::string(AdFormatName(c.format)) + (c.fills ? " fills" : " empty"));
    Ads().SetFill(c.format, c.fills);
    // Without this reset, the ad from the previous case could pass for this one's answer.
    loaded.reset();
    loadError.clear();
    Load(c.format);
    Frames(29);
    EXPECT_TRUE(journal.empty());
    Frames(1);  // 0.5 s of real time at 60 frames per second
    EXPECT_EQ(Take(), (Strings{c.fills ? "loaded" : "failed"}));
    EXPECT_EQ(loaded != nullptr, c.fills);
    EXPECT_EQ(loadError, c.fills ? "" : kAdNoFillMessage);
    if (loaded) {
      EXPECT_EQ(loaded->Format(), c.format);
      EXPECT_TRUE(loaded->CanShow());
    }
  }
}

TEST_F(AdNetworkTest, FillPolicyIsReadWhenTheAnswerIsDue) {
  Ads().SetFill(AdFormat::Rewarded, false);
  Load(AdFormat::Rewarded);
  Frames(10);
  // The request was made while the policy said no, but the answer falls due at frame 30, after the
  // switch at frame 10, so the ad loads.
  Ads().SetFill(AdFormat::Rewarded, true);  // a script's "ads rewarded ready" meanwhile
  Frames(20);
  EXPECT_EQ(Take(), (Strings{"loaded"}));

  // With zero latency a single frame is enough for the answer.
  Ads().SetLoadLatency(0);
  Load(AdFormat::Banner);  // banners go through CreateBanner
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"failed"}));
}

TEST_F(AdNetworkTest, RewardedWatchedToTheEndRewardsThenClosesSkippedOnlyCloses) {
  // With the auto-answer off, a showing ends only through CompleteShowing, which lets the ad stay
  // up for 600 frames.
  Ads().SetAutoAnswer({.enabled = false});
  Ads().SetReward({"coins", 10});
  for (bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "skipped");
    auto ad = Loaded(AdFormat::Rewarded);
    ASSERT_TRUE(ad);
    Watch(*ad);
    ad->Show(Reward());
    // The ad is used up as soon as Show is called, before its "opened" event is delivered.
    EXPECT_FALSE(ad->CanShow());
    ASSERT_TRUE(Ads().Showing());
    Frames(600);  // stays on screen until the player finishes it
    EXPECT_EQ(Take(), (Strings{"opened", "impression"}));
    // The screen is free at once, but the events wait for the next frame. A reward comes before
    // "closed", so a listener already has it when the ad closes.
    EXPECT_TRUE(Ads().CompleteShowing(watched));
    EXPECT_FALSE(Ads().Showing());
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(Take(), (watched ? Strings{"reward coins 10.000000", "closed"} : Strings{"closed"}));
  }
  // Nothing is on screen any more, so there is nothing to complete.
  EXPECT_FALSE(Ads().CompleteShowing(true));
}

TEST_F(AdNetworkTest, OnlyOneFullScreenAdAtATimeAndEachShowsOnce) {
  Ads().SetAutoAnswer({.enabled = false});
  auto first = Loaded(AdFormat::Interstitial);
  auto second = Loaded(AdFormat::AppOpen);
  Watch(*first);
  Watch(*second);
  first->Show();
  // The refusal arrives through FailedToShow on the next frame, and the first ad stays up.
  second->Show();
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"opened", "impression",
                             "failed: Another full-screen ad is already showing."}));
  Ads().CompleteShowing(true);
  // The screen is free again here, so this failure comes from the ad having been used, not from
  // another one showing.
  first->Show();
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"closed", "failed: The ad has already been shown."}));
}

TEST_F(AdNetworkTest, AutoAnswerEndsOnlyTheShowingItWasMadeFor) {
  // A negative auto-answer closes without a reward, so the single reward in the journal must come
  // from the player's own CompleteShowing.
  Ads().SetAutoAnswer({.enabled = true, .delaySeconds = 1.0, .positive = false});
  auto first = Loaded(AdFormat::Rewarded);
  auto second = Loaded(AdFormat::Rewarded);
  Watch(*first);
  Watch(*second);
  first->Show(Reward());
  Frames(30);
  Ads().CompleteShowing(true);  // the player answers before the auto-answer
  second->Show(Reward());
  // Counted from the first Show, its answer is due at frame 60 and the second ad's at 30 + 60 =
  // 90. This stops at 61, with the second ad still up; the next 29 frames reach 90 and end it.
  Frames(31);  // the first showing's answer falls due here and must leave the second alone
  EXPECT_TRUE(Ads().Showing());
  Frames(29);
  EXPECT_FALSE(Ads().Showing());
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"opened", "impression", "reward Reward 1.000000", "closed", "opened",
                             "impression", "closed"}));
}

TEST_F(AdNetworkTest, BannersAppearOnceLoadedUnlessHidden) {
  auto top = Ads().CreateBanner("top", BannerSize::Standard, BannerPosition::TopLeft);
  auto rect = Ads().CreateBanner("rect", BannerSize::MediumRectangle, BannerPosition::BottomLeft);
  top->Impression().Subscribe([this] { Note("top impression"); });
  rect->Impression().Subscribe([this] { Note("rect impression"); });
  top->Load();
  rect->Load([this](std::optional<AdError> e) { Note(e ? e->message : "rect loaded"); });
  // Hiding while the load is still running must hold: the banner ends up loaded but not visible.
  rect->Hide();
  Frames(30);
  EXPECT_TRUE(top->IsVisible());
  EXPECT_TRUE(rect->IsLoaded());
  EXPECT_FALSE(rect->IsVisible());
  std::vector<AdNetworkStandIn::BannerInfo> shown;
  Ads().VisibleBanners(shown);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].unitId, "top");
  EXPECT_EQ(shown[0].position, BannerPosition::TopLeft);
  EXPECT_EQ(BannerPixelSize(shown[0].size).height, 50);

  // The banner is already loaded, so Show makes it visible without another frame. Its impression
  // follows on the next one.
  rect->Show();
  top->Destroy();
  top->Show();  // ignored after Destroy
  Ads().VisibleBanners(shown);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].unitId, "rect");
  Frames(1);  // top's impression was still on its way: a destroyed banner raises nothing
  EXPECT_EQ(Take(), (Strings{"rect loaded", "rect impression"}));

  // A failed load passes the error to the callback and leaves the banner invisible, although Hide
  // was not called on it.
  Ads().SetFill(AdFormat::Banner, false);
  auto empty = Ads().CreateBanner("none", BannerSize::Standard, BannerPosition::Top);
  empty->Load([this](std::optional<AdError> e) { Note(e ? e->message : "loaded"); });
  Frames(30);
  EXPECT_FALSE(empty->IsVisible());
  EXPECT_EQ(Take(), (Strings{kAdNoFillMessage}));
}

TEST_F(AdNetworkTest, CallLogRecordsRequestsAndAnswers) {
  Ads().SetAutoAnswer({.enabled = true, .delaySeconds = 0.0, .positive = true});
  Ads().Initialize({});
  // Initialization also finishes on a later frame; the 30 frames inside Loaded are enough for it.
  EXPECT_FALSE(Ads().IsInitialized());
  auto ad = Loaded(AdFormat::Interstitial);
  EXPECT_TRUE(Ads().IsInitialized());
  ad->Show();
  Frames(2);
  // The log holds requests and their outcomes in the order they happened, including the "Watched"
  // entry made by the auto-answer.
  EXPECT_EQ(Ads().CallLog(),
            (Strings{"Initialize", "Load interstitial unit", "Loaded interstitial unit",
                     "Show interstitial unit", "Watched interstitial unit"}));
}

TEST(AdHandleTest, OutlivingItsNetworkIsHarmless) {
  // Both handles are declared outside the block, so they outlive the World and the platform
  // created inside it.
  std::shared_ptr<FullScreenAd> ad;
  std::shared_ptr<BannerView> banner;
  {
    World world;
    Platform platform = InstallPlatform(world);
    platform.ads->Load(AdFormat::Rewarded, "unit", [&](AdLoadResult r) { ad = r.ad; });
    banner = platform.ads->CreateBanner("b", BannerSize::Standard, BannerPosition::Top);
    for (int i = 0; i < 30; ++i) world.Step(kFrame);
    // Loaded only after the frames have run, so this request is still pending when the World is
    // destroyed.
    banner->Load();
    ASSERT_TRUE(ad);
    ad->Show();  // on screen while the World goes away, an answer still pending
  }
  // With the network gone the handles answer false and ignore further calls.
  EXPECT_FALSE(ad->CanShow());
  ad->Show();
  banner->Show();
  banner->Load();
  EXPECT_FALSE(banner->IsVisible());
}

}  // namespace
}  // namespace sc::test
