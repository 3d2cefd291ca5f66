// Reads the player's axes each frame and drives a ThirdPersonController and its camera:
// "Horizontal"/"Vertical" move, "Mouse X"/"Mouse Y" look. Disabling it stops the character
// (the move input is cleared) and freezes the look; nothing else changes.
// Unset references are taken from the same object (controller) and the first camera in the
// scene, once, on the first frame.
#pragma once

#include "engine/core/core.h"
#include "engine/input/input_state.h"
#include "packages/character_controller/third_person_camera.h"
#include "packages/character_controller/third_person_controller.h"

namespace sc::pkg {

class ThirdPersonInput : public Component {
  SC_COMPONENT(ThirdPersonInput, Component)
 public:
  Ref<ThirdPersonController> controller;
  Ref<ThirdPersonCamera> tpCamera;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<ThirdPersonInput>& t) {
    SC_FIELD(t, controller);
    SC_FIELD(t, tpCamera);
  }

 private:
  AxisId horizontal_{};
  AxisId vertical_{};
  AxisId mouseX_{};
  AxisId mouseY_{};
};

}  // namespace sc::pkg
