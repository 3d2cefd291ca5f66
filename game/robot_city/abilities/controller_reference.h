// The robot's two grappling hooks, fired together by the HOOK button (Stretching): the robot
// turns to face what lies under the middle of the view and both hands shoot. Every frame the
// crosshair dot shows whether anything a hook could take is under the middle of the view.
#pragma once

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace sc::game {

class GrapplingHook;

class ControllerReference : public sc::Component {
  SC_COMPONENT(ControllerReference, sc::Component)

 public:
  static constexpr float kDotRange = 999;  // m
  static constexpr int kDotLayers = 22;    // layer mask of the surfaces hooks take
  static constexpr float kAimRange = 300;  // m

  sc::Ref<GrapplingHook> leftHand;
  sc::Ref<GrapplingHook> rightHand;
  sc::Ref<sc::Camera> camera;
  sc::Ref<sc::Image> dot;

  void Stretching();

  void Update() override;

  static void Describe(sc::TypeBuilder<ControllerReference>& t) {
    SC_FIELD(t, leftHand);
    SC_FIELD(t, rightHand);
    SC_FIELD(t, camera);
    SC_FIELD(t, dot);
    SC_OP(t, Stretching);
  }
};

}  // namespace sc::game
