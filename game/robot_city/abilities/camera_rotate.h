// CameraRotate: a stand-alone orbit camera around a target, for the selection screens. Dragging
// turns it (pitch held within its limits), the wheel and the desktop's Alt+Ctrl+middle-button
// drag zoom it between its distance limits; rotation and distance ease towards what the input
// asks by fixed per-frame factors.
#pragma once

#include "engine/core/core.h"
#include "engine/input/input_state.h"

namespace sc::game {

class CameraRotate : public sc::Component {
  SC_COMPONENT(CameraRotate, sc::Component)

 public:
  static constexpr float kFrameFactor = 0.02f;  // the per-frame step the speeds are scaled by

  sc::Ref<sc::SceneObject> targetObject;
  sc::Vec3 targetOffset;
  float averageDistance = 5;
  float maxDistance = 20;
  float minDistance = 0.6f;
  float xSpeed = 200;
  float ySpeed = 200;
  int yMinLimit = -80;
  int yMaxLimit = 80;
  float zoomSpeed = 40;
  float zoomDampening = 5;
  float xDeg = 0;
  float yDeg = 0;
  float currentDistance = 0;
  float desiredDistance = 0;
  sc::Quat currentRotation;
  sc::Quat desiredRotation;
  sc::Quat rotation;
  sc::Vec3 position;

  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;

  void Init();
  static float ClampAngle(float angle, float min, float max);

  static void Describe(sc::TypeBuilder<CameraRotate>& t);

 private:
  void FindInput();
  bool DesktopZoomHeld(const sc::InputState& input) const;

  bool inputFound_ = false;
  sc::AxisId mouseX_{}, mouseY_{}, wheel_{};
  sc::ButtonId middleButton_{};
  sc::KeyId leftAlt_{}, leftControl_{};
};

}  // namespace sc::game
