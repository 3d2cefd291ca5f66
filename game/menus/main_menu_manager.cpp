/*
 * Drives the hub's main menu: the wallet texts, the panels, and the videos that pay coins or
 * unlock robots. Awake works out the next level and takes over the shared ads manager, which Start
 * and the ad methods then use through adsManager, skipping their ads when it is empty. A video
 * button first checks RewardedVideoReady, then passes a callback that pays or grants; with no
 * video ready it shows failedPanel instead. Wallet changes go to the preference store first, and
 * UpdateCash reads them back for the screen.
 */
#include "game/menus/main_menu_manager.h"

#include "engine/audio/audio_service.h"
#include "engine/core/format.h"
#include "engine/platform/device.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"
#include "game/common/shown.h"
#include "game/common/wallet.h"
#include "game/menus/video_reward.h"

namespace sc::game {

namespace {

// The robots the three video offers grant: the fifth, sixth and seventh of the list.
constexpr int kOfferRobot5 = 4;
constexpr int kOfferRobot6 = 5;
constexpr int kOfferRobot7 = 6;

}  // namespace

void MainMenuManager::Awake() {
  // The first menu keeps the shared slot; a later one does not replace it while it is set.
  if (!instance) instance = this;
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  constexpr std::string_view kLevels = PrefKey("LevelsCompleted").name;
  if (prefs.HasKey(kLevels)) {
    // The stored number counts finished levels, so 7 finished means level 8 is next. A missing key
    // means level 1, and the key is then created.
    LevelNum = SaturatingAdd(prefs.GetInt(kLevels), 1);
  } else {
    LevelNum = 1;
    CreatePrefKeyIfAbsent(prefs, PrefKey("LevelsCompleted"));
  }
  if (!AdsManager::instance) return;
  adsManager = AdsManager::instance;
  if (adsManager->isFirstOpen()) {
    SetShown(DailyRewardObj, true);
    // Clearing the flag here keeps the daily reward from opening by itself again the next time the
    // menu loads.
    adsManager->setFirstOpenFalse();
  }
}

void MainMenuManager::Start() {
  // A scene left while paused can leave time stopped and the audio paused, so both are set running
  // again.
  GetWorld().Time().SetTimeScale(1);
  if (auto* audio = GetWorld().GetService<sc::AudioService>()) audio->SetPaused(false);
  UpdateCash();
  LogEvent("Main_Menu");
  if (!adsManager) return;
  adsManager->ShowBannerAdLeft();
  adsManager->ShowBannerAdRight();
}

void MainMenuManager::openCarSelection() {
  SetShown(MainMenuPanel, false);
  SetShownAll(CarSelectionObjs, true);
}

void MainMenuManager::OnParachuteSelectionNextClick() {
  SetShown(loading, true);
  ShowInterstitial();
}

void MainMenuManager::shopback() { ShowInterstitial(); }

void MainMenuManager::showInstAd() { ShowInterstitial(); }

void MainMenuManager::ShowInterstitial() {
  if (adsManager) adsManager->ShowAdmobInterstitial();
}

bool MainMenuManager::RewardedVideoReady() {
  // A true result also tells the callers that adsManager is set, which they rely on when they use
  // it without a check.
  return adsManager && adsManager->isAdmobRewardedVideoAvailable();
}

void MainMenuManager::WatchVideoAdCoins() {
  if (!RewardedVideoReady()) {
    SetShown(failedPanel, true);
    SetShown(watchCoinAdPanel, false);
    return;
  }
  // A reward can arrive after this menu is gone (a skipped video's callback waits for the
  // next reward earned anywhere), so the callback holds a reference that reads as empty then.
  sc::Ref<MainMenuManager> self(this);
  adsManager->ShowRewardedAD([self] {
    if (self) self->OnCoinsSuccess();
  });
}

void MainMenuManager::OnCoinsSuccess() {
  // Pay before UpdateCash, which reads the stored wallet and would otherwise show the old sum.
  AddCash(sc::GetPrefs(GetWorld()), kVideoCoins);
  UpdateCash();
  SetShown(successPanelCoins, true);
  if (successCoinsText) {
    // The amount in this text is written out by hand, apart from kVideoCoins paid above, so the
    // two have to be changed together.
    successCoinsText->SetText(sc::ToUpperInvariant("You have been awarded 500 Coins!"));
  }
}

void MainMenuManager::WatchVideoForRobot(const sc::Ref<sc::SceneObject>& offer,
                                         void (MainMenuManager::*grant)()) {
  if (!RewardedVideoReady()) {
    SetShown(offer, false);
    SetShown(failedPanel, true);
    return;
  }
  sc::Ref<MainMenuManager> self(this);
  // Only the menu reference and the grant method are captured. The offer stays open during the
  // video, and the grant method closes it.
  adsManager->ShowRewardedAD([self, grant] {
    if (self) (self.Get()->*grant)();
  });
}

void MainMenuManager::watchvideoadtounlockcar5() {
  WatchVideoForRobot(watchadforcarPanel5, &MainMenuManager::grantthereward5);
}

void MainMenuManager::watchvideoadtounlockcar6() {
  WatchVideoForRobot(watchadforcarPanel6, &MainMenuManager::grantthereward6);
}

void MainMenuManager::watchvideoadtounlockcar7() {
  WatchVideoForRobot(watchadforcarPanel7, &MainMenuManager::grantthereward7);
}

// The index counts from 0 while the method names count from 1: watchvideoadtounlockcar5 leads to
// grantthereward5, which unlocks index 4.
void MainMenuManager::GrantRobot(const sc::Ref<sc::SceneObject>& offer, int index) {
  SetShown(rewardpopforcarPanel, true);
  SetShown(offer, false);
  UnlockPlayer(sc::GetPrefs(GetWorld()), index);
}

void MainMenuManager::grantthereward5() { GrantRobot(watchadforcarPanel5, kOfferRobot5); }

void MainMenuManager::grantthereward6() { GrantRobot(watchadforcarPanel6, kOfferRobot6); }

void MainMenuManager::grantthereward7() { GrantRobot(watchadforcarPanel7, kOfferRobot7); }

void MainMenuManager::UpdateCash() {
  // Before any loading screen has created the wallet, the menu shows the 500 a new player
  // is promised.
  constexpr int kAbsentWallet = static_cast<int>(*PrefKey("CashEarned").otherReadersDefault);
  std::string cash = sc::FormatInt(ReadCash(sc::GetPrefs(GetWorld()), kAbsentWallet));
  if (cashTextMainMenu) cashTextMainMenu->SetText(cash);
  if (shopCashText) shopCashText->SetText(cash);
}

void MainMenuManager::LogEvent(const std::string& abc) {
  if (adsManager) adsManager->LogEvent(abc);
}

void MainMenuManager::ApplicationQuit() {
  if (auto* device = GetWorld().GetService<sc::Device>()) device->Quit();
}

}  // namespace sc::game
