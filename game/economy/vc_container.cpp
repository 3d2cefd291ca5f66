#include "game/economy/vc_container.h"

#include <algorithm>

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
constexpr std::array<StoreOffer, VCContainer::kStoreButtons> kStoreOffers{
    {{5, 1}, {12, 2}, {40, 5}, {100, 10}}};

constexpr std::array<int, kAchievementCount> kTargets{30, 30, 30, 20, 10, 5000, 500, 20, 180, 10};

void SetInteractable(const sc::Ref<sc::Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}

}  // namespace

void VCContainer::Start() {
  Handler();
  StoreButtonClicked();
}

AchievementsAndVCHandler& VCContainer::Handler() {
  if (!achievementsAndVCHandler)
    achievementsAndVCHandler = &AchievementsAndVCHandler::Get(GetWorld());
  return *achievementsAndVCHandler;
}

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
    CheckButton(StoreCount(b), offer.videos, b);
    break;
  }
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
  TimerCounter = kTimerStart;
}

void VCContainer::ShowBalance() {
  if (vcBalanceText) vcBalanceText->SetText(sc::FormatInt(Handler().VC()));
}

// ---- Achievements

int VCContainer::AchievementTarget(int index) {
  return index >= 0 && index < kAchievementCount ? kTargets[static_cast<size_t>(index)] : 1;
}

int VCContainer::AchievementValue(int index) {
  AchievementsAndVCHandler& h = Handler();
  switch (index) {
    case 0:
      return h.DestroyTrafficCars();
    case 1:
      return h.Kill30Enemies();
    case 2:
      return h.OctopusKill30Enemies();
    case 3:
      return h.JetKills20();
    case 4:
      return h.MechBattleModePlay10Times();
    case 5:
      return h.Total5000Score();
    case 6:
      return h._500kmDistance();
    case 7:
      return h._20RingsWithJet();
    case 8:
      return h.DriveMonsterTruck3min();
    case 9:
      return h.Play10LevelsCareerMode();
    default:
      return 0;
  }
}

float VCContainer::AchievementRatio(int index) {
  return static_cast<float>(AchievementValue(index)) / static_cast<float>(AchievementTarget(index));
}

void VCContainer::AchievementsButtonClicked() {
  Achievements01();
  Achievements02();
  Achievements03();
  AllFillBars();
}

void VCContainer::Achievements01() { RefreshRows(0, 3); }
void VCContainer::Achievements02() { RefreshRows(4, 6); }
void VCContainer::Achievements03() { RefreshRows(7, 9); }

void VCContainer::RefreshRows(int first, int last) {
  AchievementsAndVCHandler& h = Handler();
  for (int i = first; i <= last && static_cast<size_t>(i) < achievementsDones.size(); ++i) {
    const AchievementsDone& row = achievementsDones[static_cast<size_t>(i)];
    const int value = AchievementValue(i);
    const int target = AchievementTarget(i);
    const bool claimed = h.AchievementDoneGet(i);
    SetInteractable(row.ClaimButton, value >= target && !claimed);
    if (row.AchievementsdoneText) {
      row.AchievementsdoneText->SetText(claimed ? std::string("CLAIMED")
                                                : sc::FormatInt(std::min(value, target)) + "/" +
                                                      sc::FormatInt(target));
    }
  }
}

void VCContainer::AllFillBars() {
  mainfillbarvalue = 0;
  for (int i = 0; i < kAchievementCount; ++i) {
    const float ratio = AchievementRatio(i);
    mainfillbarvalue += ratio;
    if (static_cast<size_t>(i) < achievementsDones.size() && achievementsDones[i].FillBar) {
      achievementsDones[i].FillBar->SetFillAmount(std::clamp(ratio, 0.0f, 1.0f));
    }
  }
  if (mainFillBar) mainFillBar->SetFillAmount(std::clamp(mainfillbarvalue / 10.0f, 0.0f, 1.0f));
}

// The row refreshes at once: its claim button must not stay tappable for a second payment.
void VCContainer::SetAch(int index) {
  Handler().AchievementDoneSet(index);
  AchievementsButtonClicked();
}

void VCContainer::ADDCoins(int value) {
  AddCash(sc::GetPrefs(GetWorld()), value);
}

void VCContainer::ADDDiamonds(int value) {
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  std::string_view key = PrefKey("DiamondsEarned").name;
  prefs.SetInt(key, SaturatingAdd(prefs.GetInt(key), value));
}

void VCContainer::ADDVC(int value) {
  AchievementsAndVCHandler& h = Handler();
  h.VC(SaturatingAdd(h.VC(), value));
  ShowBalance();
}

}  // namespace sc::game
