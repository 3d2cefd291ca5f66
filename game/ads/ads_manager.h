// AdsManager: the app's one ad and analytics service. It lives in the first scene, persists
// across scene loads and is reached through the static `instance`, which reads as empty while
// no service lives (callers skip the ad then).
//
// Six placements over the ad network: an app-open ad, two standard banners at the top, a
// medium rectangle at the bottom left, an interstitial and a rewarded video. Every format is
// loaded once at start-up and reloaded after use; a failed load is never retried by a timer,
// only by the next caller that asks whether an ad is ready.
//
// The operations are virtual so that tests can put a recording service in `instance`.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/core.h"
#include "engine/platform/ad_network.h"

namespace sc::game {

enum class AdsType { TestAds = 0, LiveAds = 1 };

}  // namespace sc::game

SC_ENUM_NAMES(sc::game::AdsType, "TestAds", "LiveAds");

namespace sc::game {

class AdsManager : public sc::Component {
  SC_COMPONENT(AdsManager, sc::Component)

 public:
  inline static sc::Ref<AdsManager> instance;

  // The ad network's public sample units, used by every TestAds build.
  static constexpr const char* kTestAppOpen = "ca-app-pub-3940256099942544/9257395921";
  static constexpr const char* kTestBanner = "ca-app-pub-3940256099942544/6300978111";
  static constexpr const char* kTestInterstitial = "ca-app-pub-3940256099942544/1033173712";
  static constexpr const char* kTestRewarded = "ca-app-pub-3940256099942544/5224354917";

  AdsType adsType = AdsType::TestAds;
  bool withoutAds = false;
  // Live units are settings of the scene; they stay empty until a live build sets them.
  std::string AppOpenAdID;
  std::string BannerAdIDLeft;
  std::string BannerAdIDRight;
  std::string RectBannerAdID;
  std::string InterstitialAdID;
  std::string RewardedVideoAdID;
  bool isLowEndDevice = false;
  sc::Ref<sc::SceneObject> adloadingImage;

  std::shared_ptr<sc::FullScreenAd> interstitialAd1;
  std::shared_ptr<sc::BannerView> smartBannerTopLeft;
  std::shared_ptr<sc::BannerView> smartBannerTopRight;
  std::shared_ptr<sc::BannerView> rectBannerBottomLeft;
  std::shared_ptr<sc::FullScreenAd> rewardedVideoAd;
  std::shared_ptr<sc::FullScreenAd> appOpenAd;
  // The reward callback of the rewarded video on screen; empty while none is showing.
  sc::Event<> OnAdCompleted;

  void Start() override;
  void OnDestroy() override;

  virtual void ShowAdmobInterstitial();
  // Shows the rewarded video if one is ready. `adCallback` runs once, on the main thread the
  // frame after the player earned that video's reward; with no video ready, or for a video
  // closed before its reward, it is dropped and never runs.
  virtual void ShowRewardedAD(std::function<void()> adCallback);
  virtual bool isAdmobRewardedVideoAvailable();
  virtual void ShowBannerAdLeft();
  virtual void ShowBannerAdRight();
  virtual void ShowRectBanner();
  virtual void HideRectBanner();
  virtual void HideAllBanners();
  virtual void ShowAppOpenAd();
  virtual void LogEvent(const std::string& name);
  virtual void LogAnalyticsEvent(const std::string& eventName, const std::string& parameterName,
                                 const std::string& parameterValue);
  bool isFirstOpen();
  void setFirstOpenFalse();
  bool IsIntertitialAvaliable();
  bool isBannerAdLeft();
  bool isBannerAdRight();
  bool isRectbanner();

  void RequestAllAds();
  void RequestInterstitialAds();
  void RequestBannerAds();
  void RequestRewardedAds();
  void RequestAppOpenAd();
  void RequestForTopLeftBanner();
  void RequestForTopRightBanner();
  void RequestForRectBanner();
  // Empties OnAdCompleted: a video closed without its reward pays nothing.
  void ClearAdCompleted();
  bool ShowAllAds() const { return showAllAds; }

  static void Describe(sc::TypeBuilder<AdsManager>& t) {
    SC_STATIC(t, instance);
    SC_FIELD(t, adsType);
    SC_FIELD(t, withoutAds);
    SC_FIELD(t, AppOpenAdID);
    SC_FIELD(t, BannerAdIDLeft);
    SC_FIELD(t, BannerAdIDRight);
    SC_FIELD(t, RectBannerAdID);
    SC_FIELD(t, InterstitialAdID);
    SC_FIELD(t, RewardedVideoAdID);
    SC_FIELD(t, isLowEndDevice);
    SC_FIELD(t, adloadingImage);
    SC_OP(t, ShowAdmobInterstitial);
    SC_OP(t, ShowBannerAdLeft);
    SC_OP(t, ShowBannerAdRight);
    SC_OP(t, ShowRectBanner);
    SC_OP(t, HideRectBanner);
    SC_OP(t, HideAllBanners);
    SC_OP(t, ShowAppOpenAd);
    SC_OP(t, LogEvent);
    SC_OP(t, RequestAllAds);
    SC_OP(t, RequestInterstitialAds);
    SC_OP(t, RequestBannerAds);
    SC_OP(t, RequestRewardedAds);
    SC_OP(t, RequestAppOpenAd);
    SC_OP(t, RequestForTopLeftBanner);
    SC_OP(t, RequestForTopRightBanner);
    SC_OP(t, RequestForRectBanner);
    SC_OP(t, ClearAdCompleted);
  }

 private:
  void StartAnalytics();
  std::shared_ptr<sc::BannerView> MakeBanner(const std::string& unit, sc::BannerSize size,
                                             sc::BannerPosition position);
  void OnInterstitialLoaded(std::shared_ptr<sc::FullScreenAd> ad);
  void AfterInterstitial();
  void OnRewardEarned();
  sc::Routine ShowInterstitialAfterDelay();
  sc::AdNetwork* Network();
  sc::MainThreadExecutor* Executor();

  bool showAllAds = false;
  sc::AdNetwork* network_ = nullptr;
};

}  // namespace sc::game
