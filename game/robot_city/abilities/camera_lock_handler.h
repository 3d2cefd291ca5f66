// CameraLockHandler: keeps the robot's third-person camera behind its back while the player
// moves, and lets it turn freely while the player drags the view. Dragging unlocks the camera
// at once (and turns a standing robot towards the view); every frame of movement asks for a
// lock two seconds later, and a drag cancels every lock still pending.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/core.h"
#include "engine/input/input_state.h"
#include "packages/character_controller/third_person_camera.h"
#include "packages/character_controller/third_person_controller.h"
#include "packages/character_controller/third_person_input.h"

namespace sc::game {

class CameraLockHandler : public sc::Component {
  SC_COMPONENT(CameraLockHandler, sc::Component)

 public:
  static constexpr float kBackStickLimit = -0.6f;  // stick pulled back past this: walk
  static constexpr float kFreeSmoothing = 20;
  static constexpr float kLockedSmoothing = 2;
  static constexpr float kLockDelay = 2;  // scaled s after a frame of movement
  static constexpr int kNoTurnMode = 3;   // the hub's mode index that keeps the robot still

  sc::Ref<sc::pkg::ThirdPersonCamera> gameCamera;
  sc::Ref<sc::pkg::ThirdPersonController> thirdPerson;
  sc::Ref<sc::Animator> anim;
  sc::Ref<sc::pkg::ThirdPersonInput> _thirdPersonInput;
  bool isOctopus = false;

  void Start() override;
  void Update() override;

  // Locks the camera `time` scaled seconds from now, unless a drag comes first.
  void lockCamera(float time);
  // True while the player drags the view.
  bool CheckCameraConditions();

  static void Describe(sc::TypeBuilder<CameraLockHandler>& t);

 private:
  bool StickCentred() const { return horizontal_ == 0 && vertical_ == 0; }
  void TurnTowardsView();
  void CancelLocks() { pending_ = false; }

  sc::AxisId horizontalId_{}, verticalId_{}, mouseXId_{}, mouseYId_{};
  float horizontal_ = 0, vertical_ = 0, mouseX_ = 0, mouseY_ = 0;
  // The pending locks, as the earliest and the latest due time (scaled s): every one of them
  // does the same, so the span stands for them all.
  bool pending_ = false;
  double firstDue_ = 0;
  double lastDue_ = 0;
};

}  // namespace sc::game
