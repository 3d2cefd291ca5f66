// The selection screen's buttons: buying, videos, choosing and going back.
#include <algorithm>

#include "engine/scene/runtime_services.h"
#include "game/ads/ads_manager.h"
#include "game/common/pref_keys.h"
#include "game/common/shown.h"
#include "game/common/wallet.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/player_selection.h"
#include "game/menus/video_reward.h"

namespace sc::game {

namespace {
// Looks the service up afresh on each call and may return null, so callers test it before use.
AdsManager* Ads() { return AdsManager::instance.Get(); }
}  // namespace

void PlayerSelection::BuyCustom() {
  if (!IsValidIndex(tempPlayerIndex) || tempPlayerIndex >= static_cast<int>(playerPrices.size())) {
    sc::Log::Error("Invalid car index");
    return;
  }
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  // The buy controls only show for locked robots; a robot already owned is never paid twice.
  if (IsPlayerUnlocked(prefs, tempPlayerIndex)) return;
  // A negative price counts as 0, so buying can never add coins.
  int price = std::max(0, playerPrices[static_cast<size_t>(tempPlayerIndex)]);
  // A wallet equal to the price is enough: 500 coins buy a robot for 500 and leave 0.
  if (ReadCash(prefs) < price) {
    SetShown(buycoinsPanel, true);
    return;
  }
  AddCash(prefs, -price);
  // The unlock has to be stored before the status call, which reads it to swap the buy controls
  // for the select button.
  UnlockPlayer(prefs, tempPlayerIndex);
  UpdatePlayerStatusCustom(tempPlayerIndex);
  ShowWallets();
}

// Nothing is paid here; the coins come from giveCoins when the ad service calls back.
void PlayerSelection::watchvideotoGet500Coins() {
  if (!Ads() || !Ads()->isAdmobRewardedVideoAvailable()) {
    SetShown(buycoinsPanel, false);
    SetShown(videoNotAvailablePanel, true);
    return;
  }
  // The reward may come after this screen is gone; the reference then reads as empty.
  sc::Ref<PlayerSelection> self(this);
  Ads()->ShowRewardedAD([self] {
    if (self) self->giveCoins();
  });
}

void PlayerSelection::giveCoins() {
  SetShown(buycoinsPanel, false);
  SetShown(coinsSuccesPanel, true);
  // Added before ShowWallets, which prints the stored total.
  AddCash(sc::GetPrefs(GetWorld()), kVideoCoins);
  ShowWallets();
}

void PlayerSelection::ShowrewardedAdtoBuycar() {
  // Without an ad service the request ends here, with no unlock and no panel.
  if (!Ads()) return;
  if (!Ads()->isAdmobRewardedVideoAvailable()) {
    // Without a video ready the robot is granted behind an interstitial.
    Ads()->ShowAdmobInterstitial();
    unlockCarwithAd();
    return;
  }
  sc::Ref<PlayerSelection> self(this);
  Ads()->ShowRewardedAD([self] {
    if (self) self->unlockCarwithAd();
  });
}

// Unlocks the robot shown at the moment this runs, since the index is read from tempPlayerIndex
// here and not passed along with the video request.
void PlayerSelection::unlockCarwithAd() {
  SetShown(yougotRewardCar, true);
  SetShown(WatchvideoAdforcar, false);
  if (!IsValidIndex(tempPlayerIndex)) return;
  UnlockPlayer(sc::GetPrefs(GetWorld()), tempPlayerIndex);
  UpdatePlayerStatusCustom(tempPlayerIndex);
}

void PlayerSelection::SelectPlayer() {
  if (Ads()) {
    Ads()->ShowRectBanner();
    Ads()->ShowAdmobInterstitial();
  }
  // The static and the stored key are both set before the loading screen appears, so the choice is
  // in place when the robot city starts. The key lets a later Start restore it.
  selectedPlayerIndex = tempPlayerIndex;
  sc::GetPrefs(GetWorld()).SetInt(PrefKey("selectedPlayerIndex").name, tempPlayerIndex);
  if (MainMenuManager::instance) SetShownAll(MainMenuManager::instance->CarSelectionObjs, false);
  SetShown(FakeLoading, true);
}

void PlayerSelection::BackOfModeSelection() {
  if (MainMenuManager::instance) SetShownAll(MainMenuManager::instance->CarSelectionObjs, true);
  SetShown(modeSelectionPanel, false);
}

// Leaves selectedPlayerIndex alone, so robots merely browsed do not replace the earlier choice.
// Without a live menu nothing is hidden, and the selection stays on screen.
void PlayerSelection::BackToMainMenu() {
  MainMenuManager* menu = MainMenuManager::instance.Get();
  if (!menu) return;
  SetShownAll(menu->CarSelectionObjs, false);
  SetShown(menu->MainMenuPanel, true);
}

}  // namespace sc::game
