/*
 * Turns HUD events into changes of screens, time scale, stored settings and sound. Opening a
 * screen goes through TriggerScreen, which handles death effects at once and leaves the screen
 * itself to the OpenScreen routine; BtnOnResumeClick undoes the pause. Settings live in the
 * preference store: the click handlers write them, and OnEnable and RefreshAutoFire read them back
 * into the camera, listener, shooter and buttons. The groups of UI objects are switched as a
 * whole, each through its own list.
 */
#include "game/shooter/ui_manager_script.h"

#include "engine/core/format.h"
#include "engine/scene/runtime_services.h"
#include "game/common/pref_keys.h"
#include "game/common/shown.h"
#include "game/shooter/headshot_count.h"
#include "game/shooter/mm_stats_holder.h"
#include "game/shooter/sound_handler_script.h"

namespace sc::game {

namespace {

constexpr std::string_view kSensitivity = PrefKey("sensitivity").name;
constexpr std::string_view kAutoFire = PrefKey("isAutoFire").name;
constexpr std::string_view kSound = PrefKey("isSound").name;

}  // namespace

void UIManagerScript::Awake() {
  // The first HUD to wake keeps the static reference until it is destroyed.
  if (!Insatnce) Insatnce = this;
  RefreshAutoFire();
  Invoke("RefreshAutoFire", 1);
}

void UIManagerScript::OnEnable() {
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  ShowSound(prefs.GetInt(kSound) == 1);
  // Nothing stored yet (or a 0 that would freeze the view): the camera keeps its own speed.
  float sensitivity = prefs.GetFloat(kSensitivity);
  if (sensitivity > 0) {
    SetLookSpeed(sensitivity);
  } else if (_vThirdPersonCamera) {
    sensitivity = _vThirdPersonCamera->horizontalRotationSpeed;
  }
  // Set without notifying, so placing the handle does not count as the player moving the slider.
  if (sensitivityHandler) sensitivityHandler->SetValueWithoutNotify(sensitivity);
}

void UIManagerScript::OnDestroy() {
  if (Insatnce.Get() == this) Insatnce = nullptr;
}

// An id outside the list or an empty slot counts as not showing.
bool UIManagerScript::Showing(int screenID) const {
  if (screenID < 0 || screenID >= static_cast<int>(Screens.size())) return false;
  const sc::Ref<sc::SceneObject>& screen = Screens[static_cast<std::size_t>(screenID)];
  return screen && screen->ActiveSelf();
}

// The sound, fade and hiding of controls start immediately on death; `time` delays only the screen
// and the pause.
void UIManagerScript::TriggerScreen(int screenID, float time) {
  if (screenID == kPlayerDeadScreen) {
    if (SoundHandlerScript* sounds = SoundHandlerScript::Insatnce.Get()) sounds->TriggerDieSFX();
    // Tested here because FadeDeathIn uses dieEffect on its first line without a check.
    if (dieEffect) StartRoutine(FadeDeathIn());
    if (controlFreakCanvas) controlFreakCanvas->SetEnabled(false);
    SetShownAll(playerUI, false);
  }
  StartRoutine(OpenScreen(screenID, time));
}

// Only ever rises: the death screen stays until the player leaves the match.
sc::Routine UIManagerScript::FadeDeathIn() {
  dieEffect->SetEnabled(true);
  // dieEffect is tested again after every wait, as it may go away in between. From 0, steps of
  // 0.005 need about 200 rounds, so the fade takes at least about 2 s.
  while (dieEffect && dieEffect->fade < 1.0f) {
    dieEffect->fade = std::min(1.0f, dieEffect->fade + 0.005f);
    co_await sc::WaitForSecondsRealtime(0.01);
  }
}

sc::Routine UIManagerScript::OpenScreen(int screenID, float time) {
  // Real time matters here: at the paused time scale a 2 s wait in game time would last 200,000 s.
  co_await sc::WaitForSecondsRealtime(time);
  // Checked after the wait, not before it: if mission complete is asked for with 3 s and death
  // with 1 s, the death screen is up first and the other is dropped.
  if (Showing(kPlayerDeadScreen)) co_return;
  if (screenID >= 0 && screenID < static_cast<int>(Screens.size())) {
    SetShown(Screens[static_cast<std::size_t>(screenID)], true);
  }
  ToSetTimeScle(false);
  SetShownAll(otherUI, false);
}

void UIManagerScript::TriggerScreenWithoutDelay(int screenID) {
  if (screenID == kPauseScreen) {
    if (SoundHandlerScript* sounds = SoundHandlerScript::Insatnce.Get()) {
      sounds->TriggerBtnPauseSfx();
    }
    // BtnOnResumeClick shows this group again.
    SetShownAll(playerUI, false);
  }
  TriggerScreen(screenID, 0);
}

void UIManagerScript::BtnOnResumeClick() {
  // The empty check guards the index, as kPauseScreen is 0.
  if (!Screens.empty()) SetShown(Screens[kPauseScreen], false);
  ToSetTimeScle(true);
  SetShownAll(otherUI, true);
  SetShownAll(playerUI, true);
}

// True runs the game and false pauses it; isGamePause is changed here together with the scale so
// the two agree.
void UIManagerScript::ToSetTimeScle(bool toSet) {
  GetWorld().Time().SetTimeScale(toSet ? 1.0f : kPausedTimeScale);
  isGamePause = !toSet;
}

void UIManagerScript::ToSetOtherUI(bool toSet) { SetShownAll(otherUI, toSet); }

// Switches controllerUI. The playerUI list is a separate group, hidden on death and pause.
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
  // Mode 1 leaves before the count, so it neither adds a headshot nor starts the 5 s hold. Without
  // a stats holder the headshot still counts.
  if (stats && stats->selectedMode == 1) return;
  CountHeadshotOnEachManager();
  SetShown(headshot, true);
  isHeadshot_ = true;
  Invoke("ClearHeadshot", 5);
  if (SoundHandlerScript* sounds = SoundHandlerScript::Insatnce.Get()) sounds->TriggerHeadShotSFX();
}

void UIManagerScript::ClearHeadshot() { isHeadshot_ = false; }

// The last level is played again rather than a level that does not exist (it would hold no
// enemies and complete at once).
void UIManagerScript::BtnOnNextClick() {
  MMStatsHolder* stats = MMStatsHolder::Instance.Get();
  if (!stats) return;
  // With 10 levels, index 8 moves on to 9 and 9 stays. Only the selection changes here; nothing is
  // loaded.
  if (stats->selectedLevelID + 1 < static_cast<int>(stats->LevelsData.size())) {
    ++stats->selectedLevelID;
  }
}

void UIManagerScript::SetLookSpeed(float speed) {
  if (!_vThirdPersonCamera) return;
  _vThirdPersonCamera->horizontalRotationSpeed = speed;
  _vThirdPersonCamera->verticalRotationSpeed = speed;
}

// Applies the slider's value to the camera at once and stores it for the next OnEnable.
void UIManagerScript::ToSetPLayerSensitivity() {
  if (!sensitivityHandler) return;
  float value = sensitivityHandler->GetValue();
  sc::Log::Info("Slider Value :" + sc::FormatFloat(value));
  SetLookSpeed(value);
  sc::GetPrefs(GetWorld()).SetFloat(kSensitivity, value);
}

// Stores the value only; the camera takes it up when OnEnable next reads it.
void UIManagerScript::ToSetTouchSensitivity(float toSet) {
  sc::GetPrefs(GetWorld()).SetFloat(kSensitivity, toSet);
}

// Pressed with the sound on it mutes, pressed again it unmutes.
void UIManagerScript::OnSoundClick(bool /*isOnClick*/) {
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  // The stored 1 means muted, so the new state is the opposite of the old: a stored 0 gives
  // soundOff true, writes 1 and switches the listener off.
  bool soundOff = prefs.GetInt(kSound) != 1;
  prefs.SetInt(kSound, soundOff ? 1 : 0);
  ShowSound(soundOff);
}

void UIManagerScript::ShowSound(bool soundOff) {
  std::size_t picture = soundOff ? 0 : 1;
  if (btnIsMusic && picture < onOffSprites.size()) btnIsMusic->SetSprite(onOffSprites[picture]);
  if (listener) listener->SetEnabled(!soundOff);
}

void UIManagerScript::OnAutoFireClick() {
  sc::Log::Info("__");
  sc::PreferenceStore& prefs = sc::GetPrefs(GetWorld());
  // Any stored value other than 1 counts as off and becomes 1.
  prefs.SetInt(kAutoFire, prefs.GetInt(kAutoFire) == 1 ? 0 : 1);
  RefreshAutoFire();
}

// Auto fire turned off keeps the button's picture, as the button always has.
void UIManagerScript::RefreshAutoFire() {
  bool on = sc::GetPrefs(GetWorld()).GetInt(kAutoFire) == 1;
  // Set before the early return, so switching off reaches the shooter too.
  if (playerShooter) playerShooter->autoFire = on;
  if (!on) return;
  if (btnAutoFireImage && autoFireSprites.size() > 1)
    btnAutoFireImage->SetSprite(autoFireSprites[1]);
}

}  // namespace sc::game
