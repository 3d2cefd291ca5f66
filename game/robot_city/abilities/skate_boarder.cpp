/*
 * Takes the rider from a zone's offer onto a moving board and back to walking. Entering a tagged
 * zone opens a video panel and switches the zone off; the video's reward calls StartSkating or
 * HoverReward, which show the board and pause the walking input. From then on the boards' active
 * state, not the two riding flags, drives the ride: the fixed update turns and moves the body, and
 * the late update swings the camera round behind it. Ending a ride hides its board and gives
 * walking back unless the other board is showing.
 */
#include "game/robot_city/abilities/skate_boarder.h"

#include "engine/physics/physics_service.h"
#include "engine/platform/device.h"
#include "engine/scene/runtime_services.h"
#include "game/ads/ads_manager.h"
#include "game/common/shown.h"
#include "game/robot_city/player_bodies.h"

namespace sc::game {

namespace {

constexpr float kRiderRadius = 0.5f;  // m, the sweep that keeps a ride out of walls
constexpr float kChestHeight = 1;     // m above the rider's feet

bool Online(sc::World& world) {
  const sc::Device* device = world.GetService<sc::Device>();
  // A world without a device service counts as online, so the ad check alone decides there.
  return !device || device->Reachability() != sc::NetworkReachability::NotReachable;
}

void HideRobotHud() {
  if (PlayerBodies* bodies = PlayerBodies::Live()) SetShown(bodies->tpsPlayerCanvas, false);
}

}  // namespace

void SkateBoarder::Awake() {
  // An animator assigned beforehand is kept; the lookup only fills an empty reference.
  if (!animator) animator = Object().GetComponent<sc::Animator>();
  sc::InputState& input = sc::GetInput(GetWorld());
  horizontal_ = input.FindAxis("Horizontal");
  vertical_ = input.FindAxis("Vertical");
}

void SkateBoarder::OnTriggerEnter(sc::Collider& other) {
  sc::SceneObject& zone = other.Object();
  // Each flag blocks only its own kind of zone, so a skater can still accept a hoverboard and
  // swap.
  if (zone.CompareTag("SkateboardTrigger") && !isSkateboarding) {
    ShowRewardedPanelForSkateboard();
    TakeZone(other);
  } else if (zone.CompareTag("HoverboardTrigger") && !isHoverboarding) {
    ShowRewardedPanelForHoverboard();
    TakeZone(other);
  }
}

void SkateBoarder::TakeZone(sc::Collider& zone) {
  // Rearm works from these two references, so they must be stored before any answer to the panel
  // comes in.
  _boxCollider = &zone;
  _triggerEnabler = zone.Object().GetComponent<TriggerEnabler>();
  zone.SetEnabled(false);
}

void SkateBoarder::Rearm(int seconds) {
  // The delay counts only when the zone has a TriggerEnabler; without one the collider comes back
  // at once, whatever `seconds` says.
  if (_triggerEnabler) {
    _triggerEnabler->EnableTrigger(seconds);
  } else if (_boxCollider) {
    // A zone without its re-armer would stay off for the rest of the visit.
    _boxCollider->SetEnabled(true);
  }
}

void SkateBoarder::ShowRewardedPanelForSkateboard() {
  SetShown(rewardedVideoPanelForSkateboard, true);
  HideRobotHud();
}

void SkateBoarder::ShowRewardedPanelForHoverboard() {
  SetShown(rewardedVideoPanelForHovreboard, true);
  HideRobotHud();
}

void SkateBoarder::OnShowRewardedVideoForSkateboardBtnClick() {
  WatchFor(rewardedVideoPanelForSkateboard.Get(), &SkateBoarder::StartSkating);
}

void SkateBoarder::OnShowRewardedVideoForHoverboardBtnClick() {
  WatchFor(rewardedVideoPanelForHovreboard.Get(), &SkateBoarder::HoverReward);
}

// Both offers share this path, and `mount` is the method to run once the reward is earned.
void SkateBoarder::WatchFor(sc::SceneObject* panel, void (SkateBoarder::*mount)()) {
  if (panel) panel->SetActive(false);
  AdsManager* ads = AdsManager::instance.Get();
  // Any one failing test leads to the connection panel, so it also appears when the network is up
  // but no video is ready.
  if (ads && Online(GetWorld()) && ads->isAdmobRewardedVideoAvailable()) {
    // The callback can come after the rider is gone, so it holds a reference that it checks again
    // rather than a bare `this`.
    ads->ShowRewardedAD([self = sc::Ref<SkateBoarder>(this), mount] {
      if (SkateBoarder* s = self.Get()) (s->*mount)();
    });
    // A video closed before its reward mounts nothing; the zone still comes back.
    Rearm(kRearmAfterOffer);
    return;
  }
  SetShown(checkConnectionPanel, true);
  Rearm(kRearmAfterOffer);
}

void SkateBoarder::OnSkateboardRewardedCancelBtnClick() {
  SetShown(rewardedVideoPanelForSkateboard, false);
  Rearm(kRearmAfterOffer);
}

void SkateBoarder::OnHoverboardRewardedCancelBtnClick() {
  SetShown(rewardedVideoPanelForHovreboard, false);
  Rearm(kRearmAfterOffer);
}

void SkateBoarder::Play(const char* state, const char* flag, bool value) {
  if (!animator) return;
  animator->Play(state);
  animator->SetBool(flag, value);
}

bool SkateBoarder::Shown(const sc::Ref<sc::SceneObject>& board) const {
  return board && board->ActiveSelf();
}

void SkateBoarder::StartSkating() {
  // Swapping boards: the hoverboard is put away first, so that only one board is showing when the
  // ride starts.
  if (Shown(HoverBoard)) {
    SetShown(HoverExit_Button, false);
    SetShown(HoverBoard, false);
    Play("HoverboardExit", "Hoverboard", false);
    // With both boards hidden at this moment, EndHovering switches walking back on. The
    // WalkingInput(false) at the end of this method undoes that, so it has to stay after this
    // call.
    EndHovering();
  }
  isSkateboarding = true;
  Play("SkateBoardEnter", "Skateboard", true);
  // Despite the name, this list holds what is hidden during the ride; SkateBoardExit_Func shows it
  // again.
  SetShownAll(skateboardControls, false);
  SetShown(SkateExit_Button, true);
  // Replaces the shorter-lived request WatchFor made for the offer with the delay meant for a ride
  // that has begun.
  Rearm(kRearmAfterMount);
  SetShown(SkateBoard, true);
  WalkingInput(false);
}

void SkateBoarder::HoverReward() {
  // The same swap in the other direction: EndSkating briefly restores walking, and the last line
  // of this method pauses it again.
  if (Shown(SkateBoard)) {
    SetShown(SkateExit_Button, false);
    SetShown(SkateBoard, false);
    Play("SkateExit", "Skateboard", false);
    EndSkating();
  }
  isHoverboarding = true;
  SetShown(HoverBoard, true);
  Play("HoverboardEnter", "Hoverboard", true);
  SetShownAll(hoverboardControls, false);
  SetShown(HoverExit_Button, true);
  Rearm(kRearmAfterMount);
  WalkingInput(false);
}

void SkateBoarder::SkateBoardExit_Func() {
  Play("SkateExit", "Skateboard", false);
  SetShownAll(skateboardControls, true);
  EndSkating();
}

void SkateBoarder::HoverBoardExit_Func() {
  Play("HoverboardExit", "Hoverboard", false);
  SetShownAll(hoverboardControls, true);
  EndHovering();
}

void SkateBoarder::EndSkating() {
  isSkateboarding = false;
  SetShown(SkateBoard, false);
  SetShown(SkateJump_Button, false);
  SetShown(SkateExit_Button, false);
  // This board is already hidden, so the test asks only about the other one; if that is showing,
  // walking stays paused.
  if (!Shown(HoverBoard)) WalkingInput(true);
}

void SkateBoarder::EndHovering() {
  isHoverboarding = false;
  SetShown(HoverBoard, false);
  SetShown(HoverExit_Button, false);
  if (!Shown(SkateBoard)) WalkingInput(true);
}

void SkateBoarder::OnSkateboardJumpComplete() {
  // The animator goes off before the rotation is set, so it cannot write over the new pose. Both
  // boards are treated, whichever was ridden, and missing references are skipped.
  if (skateboardAnimator) skateboardAnimator->SetEnabled(false);
  if (SkateBoard && skateboardTargetRotation) {
    SkateBoard->SetRotation(skateboardTargetRotation->Rotation());
  }
  if (hoverboardAnimator) hoverboardAnimator->SetEnabled(false);
  if (HoverBoard && hoverboardTargetRotation) {
    HoverBoard->SetRotation(hoverboardTargetRotation->Rotation());
  }
}

void SkateBoarder::WalkingInput(bool on) {
  // The input is switched only on a real change, while the camera view is checked on every call
  // with the opposite value: walking on means riding view off.
  if (tpsInput && tpsInput->IsEnabled() != on) tpsInput->SetEnabled(on);
  RidingView(!on);
}

void SkateBoarder::RidingView(bool riding) {
  // With no riding state named, the camera is left alone both on mounting and on leaving a board.
  if (!thirdPersonCamera_Ref || ridingCameraState.empty()) return;
  const std::string& wanted = riding ? ridingCameraState : walkingCameraState;
  if (thirdPersonCamera_Ref->CurrentStateName() != wanted) {
    thirdPersonCamera_Ref->ChangeStateSmooth(wanted);
  }
}

void SkateBoarder::LockCamera(bool locked) {
  if (thirdPersonCamera_Ref && thirdPersonCamera_Ref->lockCamera != locked) {
    thirdPersonCamera_Ref->lockCamera = locked;
  }
}

void SkateBoarder::FixedUpdate() { Ride(GetWorld().Time().FixedDeltaTime()); }

void SkateBoarder::Ride(float dt) {
  if (!Shown(SkateBoard) && !Shown(HoverBoard)) {
    // Releases the lock that a turn may have left on when the ride ended.
    LockCamera(false);
    return;
  }
  const sc::InputState& input = sc::GetInput(GetWorld());
  sc::SceneObject& rider = Object();
  float x = input.GetAxis(horizontal_);
  if (x != 0) {
    // The turn is multiplied on the left, so it goes round the world's up axis even if the rider
    // is tilted. The camera is locked only while there is turning input.
    rider.SetRotation(sc::Quat::Euler(0, x * kTurnRate * dt, 0) * rider.Rotation());
    LockCamera(true);
  } else {
    LockCamera(false);
  }
  if (Shown(HoverBoard)) {
    // The 2 and the 0.5 cancel out, so full input moves at kHoverSpeed, half input at half of it,
    // and negative input backwards. The skateboard below glides on without any input.
    Step(rider.Forward() * (2 * kHoverSpeed * dt * input.GetAxis(vertical_) * 0.5f));
  } else {
    Step(rider.Forward() * (skateGlideSpeed * dt));
  }
}

void SkateBoarder::Step(sc::Vec3 step) {
  float length = step.Length();
  // Without input the hoverboard's step is zero, and leaving here avoids dividing by that length.
  if (length <= 0) return;
  sc::SceneObject& rider = Object();
  sc::Vec3 direction = step / length;
  const sc::PhysicsService* physics = sc::PhysicsService::Find(GetWorld());
  if (physics) {
    sc::PhysicsHit hit;
    // Clears the rider's own layer from the mask, so the sweep does not stop on the rider. For
    // layer 3 that is every bit except bit 3; other objects on that layer are ignored as well.
    const uint32_t others = ~(1u << static_cast<uint32_t>(rider.Layer()));
    // Centred 1 m up with a radius of 0.5 m, the sphere covers heights from 0.5 m to 1.5 m, so a
    // low kerb does not stop the ride.
    sc::Vec3 chest = rider.Position() + sc::Vec3::Up() * kChestHeight;
    if (physics->SphereCast(chest, kRiderRadius, direction, length, others, false, hit)) {
      // The step is cut to the free distance: with 0.2 m wanted and a wall met after 0.05 m, the
      // rider moves 0.05 m and does not slide along it. Without physics the full step is taken.
      length = hit.distance;
    }
  }
  rider.SetPosition(rider.Position() + direction * length);
}

void SkateBoarder::LateUpdate() {
  // The walking input is paused on a board, so nothing else turns the view: it trails the rider.
  if ((Shown(SkateBoard) || Shown(HoverBoard)) && thirdPersonCamera_Ref) {
    thirdPersonCamera_Ref->SetYaw(Object().EulerAngles().y);
  }
}

void SkateBoarder::Describe(sc::TypeBuilder<SkateBoarder>& t) {
  SC_FIELD(t, SkateBoard);
  SC_FIELD(t, HoverBoard);
  SC_FIELD(t, skateboardControls);
  SC_FIELD(t, hoverboardControls);
  SC_FIELD(t, SkateExit_Button);
  SC_FIELD(t, HoverExit_Button);
  SC_FIELD(t, SkateJump_Button);
  SC_FIELD(t, thirdPersonCamera_Ref);
  SC_FIELD(t, skateboardAnimator);
  SC_FIELD(t, hoverboardAnimator);
  SC_FIELD(t, skateboardTargetRotation);
  SC_FIELD(t, hoverboardTargetRotation);
  SC_FIELD(t, rewardedVideoPanelForSkateboard);
  SC_FIELD(t, rewardedVideoPanelForHovreboard);
  SC_FIELD(t, checkConnectionPanel);
  SC_FIELD(t, animator);
  SC_FIELD(t, tpsInput);
  SC_FIELD(t, skateGlideSpeed);
  SC_FIELD(t, ridingCameraState);
  SC_FIELD(t, walkingCameraState);
  SC_FIELD(t, isSkateboarding);
  SC_FIELD(t, isHoverboarding);
  // TakeZone overwrites these two on each zone entry, so values set beforehand last only until
  // then.
  SC_FIELD(t, _boxCollider);
  SC_FIELD(t, _triggerEnabler);
  SC_OP(t, ShowRewardedPanelForSkateboard);
  SC_OP(t, ShowRewardedPanelForHoverboard);
  SC_OP(t, OnShowRewardedVideoForSkateboardBtnClick);
  SC_OP(t, OnShowRewardedVideoForHoverboardBtnClick);
  SC_OP(t, OnSkateboardRewardedCancelBtnClick);
  SC_OP(t, OnHoverboardRewardedCancelBtnClick);
  SC_OP(t, SkateBoardEnter_Func);
  SC_OP(t, HoverBoardEnter_Func);
  SC_OP(t, StartSkating);
  SC_OP(t, HoverReward);
  SC_OP(t, SkateBoardExit_Func);
  SC_OP(t, HoverBoardExit_Func);
  SC_OP(t, EndSkating);
  SC_OP(t, EndHovering);
  SC_OP(t, OnSkateboardJumpComplete);
}

}  // namespace sc::game
