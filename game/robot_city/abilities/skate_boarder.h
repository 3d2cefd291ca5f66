// The robot's two boards. Walking into a zone tagged "SkateboardTrigger" or "HoverboardTrigger"
// offers that board for a rewarded video (the zone is switched off while its offer is up and
// re-armed by its TriggerEnabler afterwards); a watched video mounts the board, and mounting
// one board gets off the other. The board is ridden until its exit button.
//
// Riding: the horizontal stick turns the rider (20 degrees per second at full stick) and locks
// the camera while it does. The hoverboard is driven by the vertical stick, up to 20 m/s either
// way. The skateboard rolls on by itself at `skateGlideSpeed`: on this engine the ride
// animation carries no motion of its own. While a board is shown the walking input is paused,
// so the stick steers the board instead of walking the robot, and the camera trails the rider
// from a little farther back.
// A ride stops short of walls and buildings.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/core.h"
#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "game/robot_city/abilities/trigger_enabler.h"
#include "packages/character_controller/third_person_camera.h"
#include "packages/character_controller/third_person_input.h"

namespace sc::game {

class SkateBoarder : public sc::Component {
  SC_COMPONENT(SkateBoarder, sc::Component)

 public:
  static constexpr float kTurnRate = 20;       // degrees per second at full stick
  static constexpr float kHoverSpeed = 20;     // m/s at full stick
  static constexpr int kRearmAfterOffer = 5;   // s
  static constexpr int kRearmAfterMount = 10;  // s

  sc::Ref<sc::SceneObject> SkateBoard;
  sc::Ref<sc::SceneObject> HoverBoard;
  std::vector<sc::Ref<sc::SceneObject>> skateboardControls;
  std::vector<sc::Ref<sc::SceneObject>> hoverboardControls;
  sc::Ref<sc::SceneObject> SkateExit_Button;
  sc::Ref<sc::SceneObject> HoverExit_Button;
  sc::Ref<sc::SceneObject> SkateJump_Button;
  sc::Ref<sc::pkg::ThirdPersonCamera> thirdPersonCamera_Ref;
  sc::Ref<sc::Animator> skateboardAnimator;
  sc::Ref<sc::Animator> hoverboardAnimator;
  sc::Ref<sc::SceneObject> skateboardTargetRotation;
  sc::Ref<sc::SceneObject> hoverboardTargetRotation;
  sc::Ref<sc::SceneObject> rewardedVideoPanelForSkateboard;
  sc::Ref<sc::SceneObject> rewardedVideoPanelForHovreboard;
  sc::Ref<sc::SceneObject> checkConnectionPanel;
  // The robot's own animator (taken from this object when unset) and walking input.
  sc::Ref<sc::Animator> animator;
  sc::Ref<sc::pkg::ThirdPersonInput> tpsInput;
  float skateGlideSpeed = 7;  // m/s
  // The camera's presets on a board (a longer view that shows the board) and on foot; an
  // empty riding preset keeps the camera as it is.
  std::string ridingCameraState;
  std::string walkingCameraState = "Default";
  bool isSkateboarding = false;
  bool isHoverboarding = false;
  sc::Ref<sc::Collider> _boxCollider;
  sc::Ref<TriggerEnabler> _triggerEnabler;

  void ShowRewardedPanelForSkateboard();
  void ShowRewardedPanelForHoverboard();
  void OnShowRewardedVideoForSkateboardBtnClick();
  void OnShowRewardedVideoForHoverboardBtnClick();
  void OnSkateboardRewardedCancelBtnClick();
  void OnHoverboardRewardedCancelBtnClick();
  void SkateBoardEnter_Func() { StartSkating(); }
  void HoverBoardEnter_Func() { HoverReward(); }
  void StartSkating();
  void HoverReward();
  void SkateBoardExit_Func();
  void HoverBoardExit_Func();
  void EndSkating();
  void EndHovering();
  void OnSkateboardJumpComplete();

  void Awake() override;
  void OnTriggerEnter(sc::Collider& other) override;
  void FixedUpdate() override;
  void LateUpdate() override;

  static void Describe(sc::TypeBuilder<SkateBoarder>& t);

 private:
  void TakeZone(sc::Collider& zone);
  void Rearm(int seconds);
  void WatchFor(sc::SceneObject* panel, void (SkateBoarder::*mount)());
  void Play(const char* state, const char* flag, bool value);
  bool Shown(const sc::Ref<sc::SceneObject>& board) const;
  void Ride(float dt);
  void Step(sc::Vec3 step);
  void WalkingInput(bool on);
  void LockCamera(bool locked);
  void RidingView(bool riding);

  sc::AxisId horizontal_{};
  sc::AxisId vertical_{};
};

}  // namespace sc::game
