/*
 * Update reads the four axes into fields first, because the drag check, StickCentred and the lock
 * request all work from those stored values. A drag frees the camera, drops the pending locks and
 * ends the frame early. Otherwise movement queues a lock through lockCamera, and Update applies
 * whatever has come due. Start has to look up the axis ids before any of this.
 */
#include "game/robot_city/abilities/camera_lock_handler.h"

#include <algorithm>

#include "engine/scene/runtime_services.h"
#include "game/menus/main_menu_manager.h"

namespace sc::game {

void CameraLockHandler::Start() {
  // References that are already set win; only empty ones are filled from this object.
  if (!thirdPerson) thirdPerson = GetComponent<sc::pkg::ThirdPersonController>();
  if (!anim) anim = GetComponent<sc::Animator>();
  if (!_thirdPersonInput) _thirdPersonInput = GetComponent<sc::pkg::ThirdPersonInput>();
  sc::InputState& input = sc::GetInput(GetWorld());
  horizontalId_ = input.FindAxis("Horizontal");
  verticalId_ = input.FindAxis("Vertical");
  mouseXId_ = input.FindAxis("Mouse X");
  mouseYId_ = input.FindAxis("Mouse Y");
}

void CameraLockHandler::Update() {
  const sc::InputState& input = sc::GetInput(GetWorld());
  horizontal_ = input.GetAxis(horizontalId_);
  vertical_ = input.GetAxis(verticalId_);
  mouseX_ = input.GetAxis(mouseXId_);
  mouseY_ = input.GetAxis(mouseYId_);
  sc::pkg::ThirdPersonController* controller = thirdPerson.Get();
  if (controller && !(vertical_ < kBackStickLimit || isOctopus)) {
    controller->useRootMotion = true;
    controller->walkByDefault = false;
  }
  sc::pkg::ThirdPersonCamera* camera = gameCamera.Get();
  if (CheckCameraConditions()) {
    if (camera) {
      camera->smoothCameraRotation = kFreeSmoothing;
      camera->lockCamera = false;
    }
    CancelLocks();
    return;
  }
  if (!StickCentred()) lockCamera(kLockDelay);
  const double now = GetWorld().Time().Time();
  // Moving from t = 10 to t = 13 keeps firstDue_ at 12 and pushes lastDue_ to 15, so the lock is
  // applied again on every frame in between unless a drag comes.
  if (pending_ && now >= firstDue_ && camera) {
    camera->lockCamera = true;
    camera->smoothCameraRotation = kLockedSmoothing;
  }
  // Cleared after the lock is applied, so a long frame that skips past both times still locks
  // once.
  if (pending_ && now >= lastDue_) pending_ = false;
}

void CameraLockHandler::lockCamera(float time) {
  const double due = GetWorld().Time().Time() + time;
  if (!pending_) {
    pending_ = true;
    firstDue_ = due;
    lastDue_ = due;
    return;
  }
  firstDue_ = std::min(firstDue_, due);
  lastDue_ = std::max(lastDue_, due);
}

bool CameraLockHandler::CheckCameraConditions() {
  if (mouseX_ == 0 && mouseY_ == 0) return false;
  const sc::pkg::ThirdPersonInput* input = _thirdPersonInput.Get();
  if (StickCentred() && MainMenuManager::modeIndex != kNoTurnMode && input && input->IsEnabled()) {
    TurnTowardsView();
  }
  return true;
}

// The view's yaw is read from the camera rig's first grandchild; a bare camera stands for it.
void CameraLockHandler::TurnTowardsView() {
  const sc::pkg::ThirdPersonCamera* camera = gameCamera.Get();
  if (!camera) return;
  const sc::SceneObject* view = &camera->Object();
  if (view->ChildCount() > 0 && view->Child(0)->ChildCount() > 0) {
    view = view->Child(0)->Child(0);
  }
  // Only the yaw is kept, so the robot stays upright. Each call halves the remaining turn whatever
  // the frame time: 80 degrees off becomes 40, then 20.
  const sc::Quat facing = sc::Quat::Euler(0, view->EulerAngles().y, 0);
  Object().SetRotation(sc::Slerp(Object().Rotation(), facing, 0.5f));
}

void CameraLockHandler::Describe(sc::TypeBuilder<CameraLockHandler>& t) {
  SC_FIELD(t, gameCamera);
  SC_FIELD(t, thirdPerson);
  SC_FIELD(t, anim);
  SC_FIELD(t, _thirdPersonInput);
  SC_FIELD(t, isOctopus);
  SC_OP(t, lockCamera);
}

}  // namespace sc::game
