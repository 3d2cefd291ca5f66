/*
 * Applies the in-play settings to the player's controller and the car settings, and carries a
 * rewarded video through to its health reward. The turn speed lives in a static, so a handler that
 * starts later takes up the value the last slider change left. The reward goes from the ad
 * callback through GiveHealthReward and a delayed Invoke to RewardHealth, which also sets the time
 * scale back to 1. A second component switches one named scene object off and on along with
 * itself.
 */
#include "game/menus/sensitivity_handler.h"

#include "game/ads/ads_manager.h"
#include "game/common/shown.h"
#include "packages/car_physics/car_settings.h"
#include "packages/character_controller/health.h"

namespace sc::game {

namespace {
constexpr float kHealthRewardDelay = 1.5f;
constexpr int kHealthReward = 80;
}  // namespace

void SensitivityHandler::Start() {
  // Set without notifying, as this only shows the current value; the player gets it directly on
  // the next line.
  if (SenSlider) SenSlider->SetValueWithoutNotify(rotationVal);
  if (_player) _player->freeMovementRotationSpeed = rotationVal;
  if (!SenSlider) return;
  sc::Ref<SensitivityHandler> self(this);
  // The callback holds a Ref and tests it first, so a slider event after this component is gone
  // does nothing.
  SenSlider->AddListener([self](float) {
    if (self) self->HandleSensitivity();
  });
}

void SensitivityHandler::HandleSensitivity() {
  if (!SenSlider) return;
  rotationVal = SenSlider->GetValue();
  if (_player) _player->freeMovementRotationSpeed = rotationVal;
}

void SensitivityHandler::SettingButton() { SetShown(SettingPanel, true); }

void SensitivityHandler::SettingClose() { SetShown(SettingPanel, false); }

void SensitivityHandler::Steer() {
  // A missing toggle counts as off and selects the buttons.
  const bool wheel = toggleBtn && toggleBtn->IsOn();
  sc::pkg::GetCarSettings(GetWorld()).mobileInputMode =
      wheel ? sc::pkg::MobileInputMode::SteeringWheel : sc::pkg::MobileInputMode::Buttons;
}

void SensitivityHandler::watchVideoForHealth() {
  AdsManager* ads = AdsManager::instance.Get();
  if (ads && ads->isAdmobRewardedVideoAvailable()) {
    sc::Ref<SensitivityHandler> self(this);
    ads->ShowRewardedAD([self] {
      if (self) self->GiveHealthReward();
    });
  }
  // The panel closes at once, with or without an ad; the reward arrives later through the
  // callback.
  SetShown(videoPanel, false);
}

// The method is given by name, so renaming RewardHealth means changing this string too.
void SensitivityHandler::GiveHealthReward() { Invoke("RewardHealth", kHealthRewardDelay); }

void SensitivityHandler::RewardHealth() {
  GetWorld().Time().SetTimeScale(1);
  if (_player) {
    if (auto* health = _player->GetComponent<sc::pkg::Health>()) health->AddHealth(kHealthReward);
  }
  isHealthGiven = false;
}

void SensitivityHandler::dontWatchVideo() { GetWorld().Time().SetTimeScale(1); }

void audioListenerOnOff::OnEnable() {
  sc::SceneObject* audio = GetWorld().Find("All Audio Sources");
  if (!audio) return;
  // Kept so that OnDisable switches on the same object without another search by name.
  tempAudio = audio;
  audio->SetActive(false);
}

void audioListenerOnOff::OnDisable() {
  SetShown(tempAudio, true);
  tempAudio = nullptr;
}

}  // namespace sc::game
