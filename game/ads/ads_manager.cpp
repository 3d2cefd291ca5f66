// Start-up, analytics and banners of the ad service.
#include "game/ads/ads_manager.h"

#include "engine/core/format.h"
#include "engine/platform/analytics.h"
#include "engine/platform/device.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"

namespace sc::game {

namespace {
// The test is a strict less-than: 1099 MB counts as low-end, 1100 MB does not. Low-end devices
// neither request nor show the app-open ad.
constexpr int kLowEndMemoryMB = 1100;
}

AdNetwork* AdsManager::Network() {
  // Kept once found; while the service is missing, each call looks it up again.
  if (!network_) network_ = GetWorld().GetService<AdNetwork>();
  return network_;
}

MainThreadExecutor* AdsManager::Executor() {
  AdNetwork* n = Network();
  return n ? &n->Executor() : nullptr;
}

void AdsManager::Start() {
  // A second copy, for instance after the first scene loads again, removes its whole object and
  // returns before it reaches preferences, analytics or ads.
  if (instance && instance.Get() != this) {
    GetWorld().Destroy(&Object());
    return;
  }
  instance = this;
  GetWorld().MarkPersistent(Object());
  PreferenceStore& prefs = GetPrefs(GetWorld());
  CreatePrefKeyIfAbsent(prefs, PrefKey("firstopen"));
  // Test builds overwrite whatever units the scene holds, with one unit shared by the three
  // banners; LiveAds keeps the scene's values. This must precede the requests below, which read
  // the ids.
  if (adsType == AdsType::TestAds) {
    AppOpenAdID = kTestAppOpen;
    BannerAdIDLeft = kTestBanner;
    BannerAdIDRight = kTestBanner;
    RectBannerAdID = kTestBanner;
    InterstitialAdID = kTestInterstitial;
    RewardedVideoAdID = kTestRewarded;
  }
  StartAnalytics();
  if (AdNetwork* n = Network()) n->Initialize([] {});
  // Set before RequestAllAds, which skips the three delayed formats while this is false.
  showAllAds = true;
  RequestAllAds();
  if (auto* device = GetWorld().GetService<Device>()) {
    // Set after the requests are queued yet in time: the app-open request waits 0.5 s and checks
    // this flag when it runs.
    if (device->SystemMemoryMB() < kLowEndMemoryMB) isLowEndDevice = true;
  }
}

void AdsManager::OnDestroy() {
  // Only the registered service clears the pointer, so destroying a duplicate leaves the live one
  // reachable.
  if (instance.Get() == this) instance = nullptr;
}

void AdsManager::StartAnalytics() {
  auto* analytics = GetWorld().GetService<Analytics>();
  if (!analytics) return;
  Ref<AdsManager> self(this);
  analytics->CheckAndFixDependenciesAsync(
      [self, analytics](DependencyStatus status, const std::string& exceptionText) {
        // The answer may arrive after this component is gone; self then reads as empty.
        if (!self) return;
        if (status == DependencyStatus::Available) {
          Log::Info("Firebase Initialized Successfully.");
          analytics->SetCollectionEnabled(true);
          return;
        }
        // Thrown and caught on the spot, so a failed check ends as one error log and collection is
        // not turned on here.
        try {
          throw std::runtime_error("Firebase initialization failed: " + exceptionText);
        } catch (const std::exception& e) {
          Log::Error(e.what());
        }
      });
}

void AdsManager::RequestAllAds() {
  if (showAllAds) {
    // These starts are spread over the first three seconds; the rewarded video below is requested
    // at once, whatever showAllAds says.
    Invoke("RequestAppOpenAd", 0.5f);
    Invoke("RequestBannerAds", 2.0f);
    Invoke("RequestInterstitialAds", 3.0f);
    Log::Info("ShowAllAds");
  }
  RequestRewardedAds();
}

std::shared_ptr<BannerView> AdsManager::MakeBanner(const std::string& unit, BannerSize size,
                                                   BannerPosition position) {
  AdNetwork* n = Network();
  // With no network the slot is left empty, so a later show call tries the request again.
  if (!n) return nullptr;
  std::shared_ptr<BannerView> banner = n->CreateBanner(unit, size, position);
  banner->Load();
  return banner;
}

void AdsManager::RequestForTopLeftBanner() {
  smartBannerTopLeft = MakeBanner(BannerAdIDLeft, BannerSize::Standard, BannerPosition::TopLeft);
}

void AdsManager::RequestForTopRightBanner() {
  smartBannerTopRight = MakeBanner(BannerAdIDRight, BannerSize::Standard, BannerPosition::TopRight);
}

void AdsManager::RequestForRectBanner() {
  if (rectBannerBottomLeft) rectBannerBottomLeft->Destroy();
  rectBannerBottomLeft =
      MakeBanner(RectBannerAdID, BannerSize::MediumRectangle, BannerPosition::BottomLeft);
}

void AdsManager::RequestBannerAds() {
  if (!showAllAds) return;
  RequestForTopLeftBanner();
  RequestForTopRightBanner();
  RequestForRectBanner();
  // Requested ahead but kept off screen until ShowRectBanner; null when there is no network.
  if (rectBannerBottomLeft) rectBannerBottomLeft->Hide();
}

void AdsManager::ShowBannerAdLeft() {
  if (!showAllAds) return;
  if (smartBannerTopLeft) {
    smartBannerTopLeft->Show();
  } else {
    RequestForTopLeftBanner();
  }
}

void AdsManager::ShowBannerAdRight() {
  if (!showAllAds) return;
  if (smartBannerTopRight) {
    smartBannerTopRight->Show();
  } else {
    RequestForTopRightBanner();
  }
}

void AdsManager::ShowRectBanner() {
  if (!showAllAds) return;
  if (rectBannerBottomLeft) {
    rectBannerBottomLeft->Show();
  } else {
    RequestForRectBanner();
  }
}

void AdsManager::HideRectBanner() {
  if (showAllAds && rectBannerBottomLeft) rectBannerBottomLeft->Hide();
}

void AdsManager::HideAllBanners() {
  if (smartBannerTopLeft) smartBannerTopLeft->Hide();
  if (smartBannerTopRight) smartBannerTopRight->Hide();
  if (rectBannerBottomLeft) rectBannerBottomLeft->Hide();
}

bool AdsManager::isBannerAdLeft() {
  // True means a view was created, not that its ad has loaded. Asking also has an effect: an empty
  // slot triggers a request, so a later call can return true.
  if (smartBannerTopLeft) return true;
  RequestForTopLeftBanner();
  return false;
}

bool AdsManager::isBannerAdRight() {
  if (smartBannerTopRight) return true;
  RequestForTopRightBanner();
  return false;
}

bool AdsManager::isRectbanner() {
  if (rectBannerBottomLeft) return true;
  RequestForRectBanner();
  return false;
}

void AdsManager::LogEvent(const std::string& name) {
  if (adsType != AdsType::LiveAds) return;
  auto* analytics = GetWorld().GetService<Analytics>();
  if (!analytics) return;
  // Event names take no spaces: "Level 1 Start" is sent as "Level_1_Start".
  AnalyticsResult r = analytics->LogEvent(ReplaceAll(name, " ", "_"));
  if (!r.ok) Log::Info("Exception Generated" + r.error);
}

void AdsManager::LogAnalyticsEvent(const std::string& eventName, const std::string& parameterName,
                                   const std::string& parameterValue) {
  auto* analytics = GetWorld().GetService<Analytics>();
  if (!analytics) return;
  AnalyticsResult r = analytics->LogEvent(eventName, parameterName, parameterValue);
  if (!r.ok) Log::Info("Exception Generated" + r.error);
}

bool AdsManager::isFirstOpen() {
  return GetPrefs(GetWorld()).GetInt(PrefKey("firstopen").name) == 0;
}

void AdsManager::setFirstOpenFalse() { GetPrefs(GetWorld()).SetInt(PrefKey("firstopen").name, 1); }

}  // namespace sc::game
