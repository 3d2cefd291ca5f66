/*
 * Passes the player's axes to the controller and the camera each frame. Awake resolves the axis
 * names to ids once, so Update reads by id, and Start fills in references before they are used.
 */
#include "packages/character_controller/third_person_input.h"

#include "engine/scene/runtime_services.h"

namespace sc::pkg {

void ThirdPersonInput::Awake() {
  InputState& input = GetInput(GetWorld());
  horizontal_ = input.FindAxis("Horizontal");
  vertical_ = input.FindAxis("Vertical");
  mouseX_ = input.FindAxis("Mouse X");
  mouseY_ = input.FindAxis("Mouse Y");
}

void ThirdPersonInput::Start() {
  if (!controller) controller = GetComponent<ThirdPersonController>();
  if (!tpCamera) tpCamera = GetWorld().FindFirstOfType<ThirdPersonCamera>();
  ThirdPersonController* c = controller.Get();
  ThirdPersonCamera* cam = tpCamera.Get();
  // A camera object already set on the controller is kept.
  if (c && cam && !c->cameraTransform) c->cameraTransform = &cam->Object();
}

void ThirdPersonInput::Update() {
  const InputState& input = GetInput(GetWorld());
  if (ThirdPersonController* c = controller.Get()) {
    c->SetMoveInput({input.GetAxis(horizontal_), input.GetAxis(vertical_)});
  }
  if (ThirdPersonCamera* cam = tpCamera.Get()) {
    cam->AddLookInput({input.GetAxis(mouseX_), input.GetAxis(mouseY_)});
  }
}

void ThirdPersonInput::OnDisable() {
  // The controller holds its last input, so without this the character would walk on.
  if (ThirdPersonController* c = controller.Get()) c->SetMoveInput({});
}

}  // namespace sc::pkg
