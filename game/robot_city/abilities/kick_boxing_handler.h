// KickBoxingHandler: the robot's kung-fu mode. Walking into an offer zone ("KungfuStickTrigger")
// offers the staff for a rewarded video; a watched video makes the robot spring up, take the
// staff and swap its controls for the kung-fu buttons. The strikes' animations switch the hit
// components on and off through their events, so each hit is live only while its limb swings.
// Every attack button locks all of them for 2 s of real time.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/robot_city/abilities/power_hits.h"
#include "game/robot_city/abilities/trigger_enabler.h"

namespace sc::game {

class KickBoxingHandler : public sc::Component {
  SC_COMPONENT(KickBoxingHandler, sc::Component)

 public:
  static constexpr int kRearmDelay = 5;          // s before the zone offers again
  static constexpr float kControlsCooldown = 2;  // real s the attack buttons stay locked
  static constexpr const char* kZoneTag = "KungfuStickTrigger";

  inline static sc::Ref<KickBoxingHandler> instance;

  sc::Ref<PowerStick> _powerStick;
  sc::Ref<PowerPunch> _powerPunch;
  sc::Ref<PowerKick> _powerKick;
  sc::Ref<sc::Animator> tpsAnimator;
  sc::Ref<sc::SceneObject> kungfuStick;
  std::vector<sc::Ref<sc::Button>> fightingControls;
  sc::Ref<sc::SceneObject> slideTrail;
  sc::Ref<sc::AudioSource> _audioSource;
  std::string kungfuEnterClip;
  std::string kungfuStickClip;
  std::string kungfuPunchKickClip;
  sc::Ref<sc::SceneObject> tpsControls;
  sc::Ref<sc::SceneObject> kungfuControls;
  sc::Ref<sc::SceneObject> rewardedPanelForKungfuStick;
  sc::Ref<sc::SceneObject> videoNotAvailablePanel;
  bool isSimpleStickShot = false;
  bool isRollStickShot = false;
  sc::Ref<sc::Collider> _boxCollider;
  sc::Ref<TriggerEnabler> _triggerEnabler;
  bool isKungfuMode = false;

  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(sc::Collider& other) override;

  // ---- The offer
  void ShowRewardedPanelForKungfuStick();
  void OnKungfuStickYesClick();
  void OnKungfuStickNoClick();
  void OnKungfuPanelOutAnimComplete();
  void PerformKungfuStunt();
  void EnterKungfuMode();
  void ExitKungfuMode();

  // ---- Strike windows (animation events)
  void EnablePowerStick();
  void DisablePowerStick();
  void EnableRollPowerStickShot();
  void DisableRollPowerStickShot();
  void EnablePowerPunch();
  void DisablePowerPunch();
  void EnablePowerKick();
  void DisablePowerKick();
  void EnableSlideTrail();
  void DisableSlideTrail();

  // ---- Attack buttons
  void DisableFightingControls();
  void EnableFightingControls();

  static void Describe(sc::TypeBuilder<KickBoxingHandler>& t);

 private:
  void RearmZone();
  void PlayOnce(const std::string& clip);
  sc::Routine UnlockControlsLater();

  sc::RoutineHandle unlock_;
};

}  // namespace sc::game
