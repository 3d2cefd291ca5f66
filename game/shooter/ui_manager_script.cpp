#include "game/shooter/ui_manager_script.h"

#include "game/common/shown.h"
#include "game/shooter/game_manager_script.h"
#include "game/shooter/mm_stats_holder.h"

namespace sc::game {

void UIManagerScript::Awake() {
  if (!Insatnce) Insatnce = this;
}

void UIManagerScript::OnDestroy() {
  if (Insatnce.Get() == this) Insatnce = nullptr;
}

bool UIManagerScript::Showing(int screenID) const {
  if (screenID < 0 || screenID >= static_cast<int>(Screens.size())) return false;
  const sc::Ref<sc::SceneObject>& screen = Screens[static_cast<std::size_t>(screenID)];
  return screen && screen->ActiveSelf();
}

void UIManagerScript::TriggerScreen(int screenID, float time) {
  if (screenID == kPlayerDeadScreen) SetShownAll(playerUI, false);
  StartRoutine(OpenScreen(screenID, time));
}

sc::Routine UIManagerScript::OpenScreen(int screenID, float time) {
  co_await sc::WaitForSecondsRealtime(time);
  if (Showing(kPlayerDeadScreen)) co_return;
  if (screenID >= 0 && screenID < static_cast<int>(Screens.size())) {
    SetShown(Screens[static_cast<std::size_t>(screenID)], true);
  }
  ToSetTimeScle(false);
  SetShownAll(otherUI, false);
}

void UIManagerScript::TriggerScreenWithoutDelay(int screenID) {
  if (screenID == kPauseScreen) SetShownAll(playerUI, false);
  TriggerScreen(screenID, 0);
}

void UIManagerScript::BtnOnResumeClick() {
  if (!Screens.empty()) SetShown(Screens[kPauseScreen], false);
  ToSetTimeScle(true);
  SetShownAll(otherUI, true);
  SetShownAll(playerUI, true);
}

void UIManagerScript::ToSetTimeScle(bool toSet) {
  GetWorld().Time().SetTimeScale(toSet ? 1.0f : kPausedTimeScale);
  isGamePause = !toSet;
}

void UIManagerScript::ToSetOtherUI(bool toSet) { SetShownAll(otherUI, toSet); }

void UIManagerScript::ToSetPlayerUI(bool toSet) { SetShownAll(controllerUI, toSet); }

void UIManagerScript::ToSetTDMPlayerUI(bool toSet) { SetShownAll(TDMPlayerUI, toSet); }

void UIManagerScript::DisableSoloModeOtherUI() { SetShownAll(soloModeUI, false); }

void UIManagerScript::TriggerPopUpMessage(std::string message) {
  if (popupText) popupText->SetText(std::move(message));
  SetShown(popupDialog, true);
  Invoke("DisablingPopupDialogue", popupStayTime);
}

void UIManagerScript::DisablingPopupDialogue() { SetShown(popupDialog, false); }

// One headshot, one count: the banner's sound plays, it adds nothing.
void UIManagerScript::TriggerHeadshot() {
  if ((headshot && headshot->ActiveSelf()) || isHeadshot_) return;
  MMStatsHolder* stats = MMStatsHolder::Instance.Get();
  if (stats && stats->selectedMode == 1) return;
  if (GameManagerScript* manager = GameManagerScript::Instance.Get()) ++manager->totalHeadshot;
  SetShown(headshot, true);
  isHeadshot_ = true;
  Invoke("ClearHeadshot", 5);
}

void UIManagerScript::ClearHeadshot() {
  isHeadshot_ = false;
  SetShown(headshot, false);
}

void UIManagerScript::BtnOnNextClick() {
  if (MMStatsHolder* stats = MMStatsHolder::Instance.Get()) ++stats->selectedLevelID;
}

}  // namespace sc::game
