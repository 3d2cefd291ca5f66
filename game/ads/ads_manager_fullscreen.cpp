// Interstitial, rewarded video and app-open ad of the ad service.
#include "game/ads/ads_manager.h"

namespace sc::game {

// ---- Interstitial

void AdsManager::RequestInterstitialAds() {
  AdNetwork* n = Network();
  if (!n) return;
  Ref<AdsManager> self(this);
  // A failed load leaves interstitialAd1 as it was.
  n->Load(AdFormat::Interstitial, InterstitialAdID, [self](AdLoadResult r) {
    if (!self) return;
    if (!r.ad) {
      Log::Error("Interstitial 1 failed to load: " + (r.error ? r.error->message : std::string()));
      return;
    }
    self->OnInterstitialLoaded(std::move(r.ad));
  });
}

// Runs for every loaded interstitial, because the subscriptions belong to the ad object and a new
// ad starts with none.
void AdsManager::OnInterstitialLoaded(std::shared_ptr<FullScreenAd> ad) {
  interstitialAd1 = std::move(ad);
  Log::Info("Interstitial 1 Loaded.");
  Ref<AdsManager> self(this);
  interstitialAd1->Impression().Subscribe([self] {
    if (self) self->LogEvent("Interstitial_1_Impression_Recorded");
  });
  interstitialAd1->Clicked().Subscribe([self] {
    if (self) self->LogEvent("Interstitial_1_Ad_Clicked");
  });
  interstitialAd1->Closed().Subscribe([self] {
    if (self) self->AfterInterstitial();
  });
  // A failed show takes the same path as a close, otherwise the loading overlay would stay up and
  // no new ad would be requested.
  interstitialAd1->FailedToShow().Subscribe([self](const AdError&) {
    if (self) self->AfterInterstitial();
  });
}

// Closed or failed to show: the overlay goes, and the next interstitial loads next frame.
void AdsManager::AfterInterstitial() {
  if (adloadingImage) adloadingImage->SetActive(false);
  Ref<AdsManager> self(this);
  if (MainThreadExecutor* e = Executor()) {
    // Posting lets the ad's own event handler finish before its replacement is requested.
    e->Post([self] {
      if (self) self->RequestInterstitialAds();
    });
  }
}

// Not a plain query: a false answer also starts a load, so a later call may succeed.
bool AdsManager::IsIntertitialAvaliable() {
  if (interstitialAd1 && interstitialAd1->CanShow()) return true;
  RequestInterstitialAds();
  return false;
}

void AdsManager::ShowAdmobInterstitial() {
  if (!showAllAds) return;
  // The overlay goes up before the check. If an ad is ready it stays through the delay and the ad
  // until AfterInterstitial removes it; otherwise it is taken down again below.
  if (adloadingImage) adloadingImage->SetActive(true);
  if (IsIntertitialAvaliable()) {
    StartRoutine(ShowInterstitialAfterDelay());
    return;
  }
  Log::Warning("No interstitial ads available.");
  if (adloadingImage) adloadingImage->SetActive(false);
}

Routine AdsManager::ShowInterstitialAfterDelay() {
  // Waits in real time, so a paused or slowed game clock does not hold the ad back.
  co_await WaitForSecondsRealtime(2.0);
  // The member is read again after the wait, so an ad that replaced the checked one meanwhile is
  // the one shown.
  if (interstitialAd1) interstitialAd1->Show();
}

// ---- Rewarded video

void AdsManager::RequestRewardedAds() {
  AdNetwork* n = Network();
  if (!n) return;
  Ref<AdsManager> self(this);
  n->Load(AdFormat::Rewarded, RewardedVideoAdID, [self](AdLoadResult r) {
    if (!self) return;
    if (!r.ad) {
      Log::Error("Failed to load Rewarded Video: " + (r.error ? r.error->message : std::string()));
      return;
    }
    self->rewardedVideoAd = std::move(r.ad);
    self->rewardedVideoAd->Closed().Subscribe([self] {
      if (!self) return;
      self->ClearAdCompleted();  // closed before its reward: the offer is not paid
      self->RequestRewardedAds();
    });
  });
}

bool AdsManager::isAdmobRewardedVideoAvailable() {
  // A build without ads reports no video and does not request one either.
  if (withoutAds) return false;
  if (rewardedVideoAd && rewardedVideoAd->CanShow()) return true;
  RequestRewardedAds();
  return false;
}

// A callback belongs to the one video its call put on screen. Kept for a later video, a
// callback from a tap with no video ready (or from a video closed early) would ride along with
// the next reward and pay its offer as well, so one watched video would pay several offers.
void AdsManager::ShowRewardedAD(std::function<void()> adCallback) {
  if (!isAdmobRewardedVideoAvailable()) {
    Log::Warning("No rewarded ad available.");
    return;
  }
  OnAdCompleted.Clear();
  if (adCallback) OnAdCompleted.Subscribe(std::move(adCallback));
  Ref<AdsManager> self(this);
  rewardedVideoAd->Show([self](const AdReward&) {
    if (self) self->OnRewardEarned();
  });
}

// The reward comes before the video's Closed, which drops whatever was not paid; the callbacks
// are taken out of the list here so that a close in the same frame cannot drop them.
void AdsManager::OnRewardEarned() {
  Log::Info("User rewarded from Rewarded Video Ad.");
  auto paying = std::make_shared<Event<>>(std::move(OnAdCompleted));
  OnAdCompleted.Clear();
  if (MainThreadExecutor* e = Executor()) {
    e->Post([paying] { paying->Invoke(); });
  }
}

void AdsManager::ClearAdCompleted() { OnAdCompleted.Clear(); }

// ---- App-open ad

void AdsManager::RequestAppOpenAd() {
  // Start sets isLowEndDevice before this delayed request runs, so low-end devices do not load the
  // ad at start-up.
  if (!showAllAds || isLowEndDevice) return;
  AdNetwork* n = Network();
  if (!n) return;
  Ref<AdsManager> self(this);
  n->Load(AdFormat::AppOpen, AppOpenAdID, [self](AdLoadResult r) {
    if (!self) return;
    if (!r.ad) {
      Log::Error("Failed to load App Open Ad: " + (r.error ? r.error->message : std::string()));
      return;
    }
    self->appOpenAd = std::move(r.ad);
    self->appOpenAd->Closed().Subscribe([self] {
      if (self) self->RequestAppOpenAd();
    });
    Log::Info("App Open Ad Loaded Successfully.");
  });
}

void AdsManager::ShowAppOpenAd() {
  if (!showAllAds || isLowEndDevice) return;
  // With nothing loaded the call does nothing; it neither waits nor requests an ad.
  if (appOpenAd) appOpenAd->Show();
}

}  // namespace sc::game
