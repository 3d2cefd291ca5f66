/*
 * Sells virtual coins for watched videos. A request remembers the chosen amount and shows an ad;
 * its callback finds the button with that amount, raises its stored count, and either pays or
 * starts a countdown to the next video. StoreButtonClicked then redraws the progress and clears
 * finished counts. Counts and balance live in AchievementsAndVCHandler, while giveVCCoins and
 * TimerCounter carry state between the steps.
 */
#include "game/economy/vc_container.h"

#include <array>

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/ads/ads_manager.h"
#include "game/common/pref_keys.h"
#include "game/common/shown.h"
#include "game/common/wallet.h"

namespace sc::game {
namespace {

struct StoreOffer {
  int vc;
  int videos;
};
// One row per button, as amount and videos needed: button 1 gives 12 for 2 videos. The amounts
// must stay distinct, because a finished video finds its button by amount.
constexpr std::array<StoreOffer, VCContainer::kStoreButtons> kStoreOffers{
    {{5, 1}, {12, 2}, {40, 5}, {100, 10}}};

void SetInteractable(const sc::Ref<sc::Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}

}  // namespace

void VCContainer::Start() {
  Handler();
  StoreButtonClicked();
}

// Looks the handler up on first use, so the other methods work even before Start has run.
AchievementsAndVCHandler& VCContainer::Handler() {
  if (!achievementsAndVCHandler)
    achievementsAndVCHandler = &AchievementsAndVCHandler::Get(GetWorld());
  return *achievementsAndVCHandler;
}

// The handler has a separate accessor per button; the default case serves button 3.
int VCContainer::StoreCount(int button) {
  AchievementsAndVCHandler& h = Handler();
  switch (button) {
    case 0:
      return h.VCCoinsForButton1();
    case 1:
      return h.VCCoinsForButton2();
    case 2:
      return h.VCCoinsForButton3();
    default:
      return h.VCCoinsForButton4();
  }
}

void VCContainer::SetStoreCount(int button, int count) {
  AchievementsAndVCHandler& h = Handler();
  switch (button) {
    case 0:
      return h.VCCoinsForButton1(count);
    case 1:
      return h.VCCoinsForButton2(count);
    case 2:
      return h.VCCoinsForButton3(count);
    default:
      return h.VCCoinsForButton4(count);
  }
}

void VCContainer::StoreButtonClicked() {
  for (int b = 0; b < kStoreButtons; ++b) {
    const int count = StoreCount(b);
    const int needed = kStoreOffers[static_cast<size_t>(b)].videos;
    if (static_cast<size_t>(b) < _vCCoinsDetails.size() && _vCCoinsDetails[b].RemainingAdsText) {
      _vCCoinsDetails[b].RemainingAdsText->SetText(sc::FormatInt(count) + "/" +
                                                   sc::FormatInt(needed));
    }
    // Cleared after the text is written, so a finished button still reads 2/2 and shows 0/2 at the
    // next refresh.
    if (count >= needed) SetStoreCount(b, 0);
  }
  ShowBalance();
}

void VCContainer::ShowRewardedVideoVCCoins(int VCcoins) {
  AdsManager* ads = AdsManager::instance.Get();
  if (!ads || !ads->isAdmobRewardedVideoAvailable()) {
    SetShown(failedPanel, true);
    return;
  }
  // Kept in a field because the ad's callback brings no amount. An amount that is not in
  // kStoreOffers matches no button and earns nothing.
  giveVCCoins = VCcoins;
  sc::Ref<VCContainer> self(this);
  ads->ShowRewardedAD([self] {
    if (self) self->AddVCCoinsOnRewardSuccess();
  });
}

void VCContainer::AddVCCoinsOnRewardSuccess() {
  for (int b = 0; b < kStoreButtons; ++b) {
    const StoreOffer& offer = kStoreOffers[static_cast<size_t>(b)];
    if (offer.vc != giveVCCoins) continue;
    SetStoreCount(b, SaturatingAdd(StoreCount(b), 1));
    // For the 12-coin offer, the first video makes the count 1 of 2 and starts the wait; the
    // second makes it 2 of 2 and pays 12.
    CheckButton(StoreCount(b), offer.videos, b);
    break;
  }
  // Must follow CheckButton: it resets a full count to 0, and CheckButton would then see no
  // finished offer.
  StoreButtonClicked();
}

void VCContainer::CheckButton(int watched, int needed, int button) {
  const VCCoinsDetails* details =
      static_cast<size_t>(button) < _vCCoinsDetails.size() ? &_vCCoinsDetails[button] : nullptr;
  const std::string progress = sc::FormatInt(watched) + "/" + sc::FormatInt(needed);
  if (details && details->RemainingAdsText) details->RemainingAdsText->SetText(progress);
  if (watched >= needed) {
    ADDVC(giveVCCoins);
    return;
  }
  // Stays off until WaitCountdown turns it on again.
  if (details) SetInteractable(details->BuyButton, false);
  if (YouhavetoWatchvideosText) {
    YouhavetoWatchvideosText->SetText("You have to Watch " + sc::FormatInt(needed) +
                                      " vidoes to unlock this reward.");
  }
  if (TotalWatchedVideoText) {
    TotalWatchedVideoText->SetText("You have Watched " + progress + " Videos.");
  }
  SetShown(WaitForNextAdPanel, true);
  SetInteractable(NextAdPanelBuyButton, false);
  StartRoutine(WaitCountdown(button));
}

// Ticks once a second and needs one extra second to finish: from 3 it shows 2, 1, 0, and reports
// ready at the fourth second.
sc::Routine VCContainer::WaitCountdown(int button) {
  for (;;) {
    co_await sc::WaitForSeconds(1.0f);
    if (TimerCounter <= 0) break;
    --TimerCounter;
    if (WaitOnNextButtonText) {
      WaitOnNextButtonText->SetText("Wait for " + sc::FormatInt(TimerCounter) +
                                    " seconds for next video to load.");
    }
  }
  if (WaitOnNextButtonText) WaitOnNextButtonText->SetText("Video is Ready.");
  SetInteractable(NextAdPanelBuyButton, true);
  if (static_cast<size_t>(button) < _vCCoinsDetails.size()) {
    SetInteractable(_vCCoinsDetails[button].BuyButton, true);
  }
  // Refilled here so that the next wait starts from the full time.
  TimerCounter = kTimerStart;
}

void VCContainer::ShowBalance() {
  if (vcBalanceText) vcBalanceText->SetText(sc::FormatInt(Handler().VC()));
}

void VCContainer::ADDCoins(int value) { AddCash(sc::GetPrefs(GetWorld()), value); }

void VCContainer::ADDDiamonds(int value) {
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  std::string_view key = PrefKey("DiamondsEarned").name;
  prefs.SetInt(key, SaturatingAdd(prefs.GetInt(key), value));
}

// Redraws the balance itself, so callers need no refresh after paying.
void VCContainer::ADDVC(int value) {
  AchievementsAndVCHandler& h = Handler();
  h.VC(SaturatingAdd(h.VC(), value));
  ShowBalance();
}

}  // namespace sc::game
