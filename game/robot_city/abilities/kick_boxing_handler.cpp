/*
 * Runs the kung-fu offer, the mode itself and the strike windows. Entering a zone opens the panel
 * and silences that zone's collider; either answer re-arms it through the TriggerEnabler
 * remembered at entry. A rewarded video leads to PerformKungfuStunt, which sets the mode flag and
 * starts the jump, while the staff and buttons are swapped separately by EnterKungfuMode. Strikes
 * and the button lock work apart from the offer and do not check the mode.
 */
#include "game/robot_city/abilities/kick_boxing_handler.h"

#include "engine/platform/device.h"
#include "game/ads/ads_manager.h"
#include "game/common/shown.h"
#include "game/robot_city/player_bodies.h"

namespace sc::game {

void KickBoxingHandler::Awake() {
  // The first handler to wake keeps the slot, and OnDestroy clears it only for its owner, so
  // destroying a duplicate leaves the live one reachable.
  if (!instance) instance = this;
}

void KickBoxingHandler::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

void KickBoxingHandler::OnTriggerEnter(sc::Collider& other) {
  // Switched off (the octopus form has no staff), the robot walks through the zone.
  if (!IsActiveAndEnabled() || isKungfuMode || !other.Object().CompareTag(kZoneTag)) return;
  ShowRewardedPanelForKungfuStick();
  _boxCollider = &other;
  // Re-arming goes through this component, so a zone object needs one for its collider to be
  // switched on again from here.
  _triggerEnabler = other.GetComponent<TriggerEnabler>();
  // The zone stays quiet until the answer re-arms it.
  other.SetEnabled(false);
}

void KickBoxingHandler::ShowRewardedPanelForKungfuStick() {
  SetShown(rewardedPanelForKungfuStick, true);
  if (PlayerBodies* bodies = PlayerBodies::Live()) SetShown(bodies->tpsPlayerCanvas, false);
}

void KickBoxingHandler::OnKungfuStickYesClick() {
  const sc::Device* device = GetWorld().GetService<sc::Device>();
  // A missing device service counts as offline and leads to the panel for an unavailable video.
  const bool online = device && device->Reachability() != sc::NetworkReachability::NotReachable;
  AdsManager* ads = AdsManager::instance.Get();
  if (online && ads && ads->isAdmobRewardedVideoAvailable()) {
    // The video may finish after this handler is gone, so the callback holds a Ref and checks it
    // instead of capturing a bare pointer.
    sc::Ref<KickBoxingHandler> self(this);
    ads->ShowRewardedAD([self] {
      if (KickBoxingHandler* handler = self.Get()) handler->PerformKungfuStunt();
    });
    // A video closed early never calls back: the zone must offer again all the same.
    RearmZone();
    return;
  }
  SetShown(videoNotAvailablePanel, true);
  RearmZone();
}

// The panel is not hidden here; that waits for OnKungfuPanelOutAnimComplete.
void KickBoxingHandler::OnKungfuStickNoClick() { RearmZone(); }

void KickBoxingHandler::OnKungfuPanelOutAnimComplete() {
  SetShown(rewardedPanelForKungfuStick, false);
}

void KickBoxingHandler::PerformKungfuStunt() {
  // Set before the controls change, so a zone that re-arms during the jump makes no second offer.
  isKungfuMode = true;
  if (sc::Animator* anim = tpsAnimator.Get()) anim->Play("Spring_Jump");
  PlayOnce(kungfuEnterClip);
  RearmZone();
}

void KickBoxingHandler::EnterKungfuMode() {
  SetShown(kungfuStick, true);
  SetShown(tpsControls, false);
  SetShown(kungfuControls, true);
}

void KickBoxingHandler::ExitKungfuMode() {
  // Clearing the flag lets the zones offer the staff again.
  isKungfuMode = false;
  SetShown(kungfuStick, false);
  SetShown(kungfuControls, false);
  SetShown(tpsControls, true);
}

void KickBoxingHandler::RearmZone() {
  if (TriggerEnabler* enabler = _triggerEnabler.Get()) enabler->EnableTrigger(kRearmDelay);
}

void KickBoxingHandler::PlayOnce(const std::string& clip) {
  if (sc::AudioSource* source = _audioSource.Get(); source && !clip.empty()) {
    source->PlayOneShot(clip);
  }
}

// The simple and the roll shot share one PowerStick component; the two flags tell them apart.
// Either Disable method switches the shared component off, whichever shot turned it on.
void KickBoxingHandler::EnablePowerStick() {
  isSimpleStickShot = true;
  if (PowerStick* stick = _powerStick.Get()) stick->SetEnabled(true);
  PlayOnce(kungfuStickClip);
}

void KickBoxingHandler::DisablePowerStick() {
  isSimpleStickShot = false;
  if (PowerStick* stick = _powerStick.Get()) stick->SetEnabled(false);
}

void KickBoxingHandler::EnableRollPowerStickShot() {
  isRollStickShot = true;
  if (PowerStick* stick = _powerStick.Get()) stick->SetEnabled(true);
  PlayOnce(kungfuStickClip);
}

void KickBoxingHandler::DisableRollPowerStickShot() {
  isRollStickShot = false;
  if (PowerStick* stick = _powerStick.Get()) stick->SetEnabled(false);
}

// Punch and kick have a component each, so one window can close without touching the other; they
// share just the sound clip.
void KickBoxingHandler::EnablePowerPunch() {
  if (PowerPunch* punch = _powerPunch.Get()) punch->SetEnabled(true);
  PlayOnce(kungfuPunchKickClip);
}

void KickBoxingHandler::DisablePowerPunch() {
  if (PowerPunch* punch = _powerPunch.Get()) punch->SetEnabled(false);
}

void KickBoxingHandler::EnablePowerKick() {
  if (PowerKick* kick = _powerKick.Get()) kick->SetEnabled(true);
  PlayOnce(kungfuPunchKickClip);
}

void KickBoxingHandler::DisablePowerKick() {
  if (PowerKick* kick = _powerKick.Get()) kick->SetEnabled(false);
}

void KickBoxingHandler::EnableSlideTrail() { SetShown(slideTrail, true); }

void KickBoxingHandler::DisableSlideTrail() { SetShown(slideTrail, false); }

// Calling this again restarts the wait: locks at 0 s and 1.5 s release the buttons at 3.5 s,
// because the first routine is stopped before it can unlock them at 2 s.
void KickBoxingHandler::DisableFightingControls() {
  for (const sc::Ref<sc::Button>& b : fightingControls) {
    if (b) b->SetInteractable(false);
  }
  // A press during the lock cannot reach here (the buttons are locked), so one routine runs.
  StopRoutine(unlock_);
  unlock_ = StartRoutine(UnlockControlsLater());
}

sc::Routine KickBoxingHandler::UnlockControlsLater() {
  // Real time keeps the lock at 2 s even if the game clock is slowed or paused.
  co_await sc::WaitForSecondsRealtime(kControlsCooldown);
  EnableFightingControls();
}

// Also fine to call before the wait ends: the pending routine then merely enables the buttons
// again.
void KickBoxingHandler::EnableFightingControls() {
  for (const sc::Ref<sc::Button>& b : fightingControls) {
    if (b) b->SetInteractable(true);
  }
}

// The unlock_ handle is left out, as it belongs to a wait in progress.
void KickBoxingHandler::Describe(sc::TypeBuilder<KickBoxingHandler>& t) {
  SC_STATIC(t, instance);
  SC_FIELD(t, _powerStick);
  SC_FIELD(t, _powerPunch);
  SC_FIELD(t, _powerKick);
  SC_FIELD(t, tpsAnimator);
  SC_FIELD(t, kungfuStick);
  SC_FIELD(t, fightingControls);
  SC_FIELD(t, slideTrail);
  SC_FIELD(t, _audioSource);
  SC_FIELD(t, kungfuEnterClip);
  SC_FIELD(t, kungfuStickClip);
  SC_FIELD(t, kungfuPunchKickClip);
  SC_FIELD(t, tpsControls);
  SC_FIELD(t, kungfuControls);
  SC_FIELD(t, rewardedPanelForKungfuStick);
  SC_FIELD(t, videoNotAvailablePanel);
  SC_FIELD(t, isSimpleStickShot);
  SC_FIELD(t, isRollStickShot);
  SC_FIELD(t, _boxCollider);
  SC_FIELD(t, _triggerEnabler);
  SC_FIELD(t, isKungfuMode);
  SC_OP(t, ShowRewardedPanelForKungfuStick);
  SC_OP(t, OnKungfuStickYesClick);
  SC_OP(t, OnKungfuStickNoClick);
  SC_OP(t, OnKungfuPanelOutAnimComplete);
  SC_OP(t, PerformKungfuStunt);
  SC_OP(t, EnterKungfuMode);
  SC_OP(t, ExitKungfuMode);
  SC_OP(t, EnablePowerStick);
  SC_OP(t, DisablePowerStick);
  SC_OP(t, EnableRollPowerStickShot);
  SC_OP(t, DisableRollPowerStickShot);
  SC_OP(t, EnablePowerPunch);
  SC_OP(t, DisablePowerPunch);
  SC_OP(t, EnablePowerKick);
  SC_OP(t, DisablePowerKick);
  SC_OP(t, EnableSlideTrail);
  SC_OP(t, DisableSlideTrail);
  SC_OP(t, DisableFightingControls);
  SC_OP(t, EnableFightingControls);
}

}  // namespace sc::game
