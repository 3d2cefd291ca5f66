// Small behaviours of the robot's body and camera: the underwater look, root motion that lifts
// the body, and the camera's short draw distance for the far-detail layer.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "engine/render/camera_effect.h"
#include "packages/character_controller/third_person_controller.h"

namespace sc::game {

// On the camera: the water light and fog effects are on while it is inside a "Water" trigger.
class SwimHandler : public sc::Component {
  SC_COMPONENT(SwimHandler, sc::Component)

 public:
  sc::Ref<sc::CameraEffect> waterLight;
  sc::Ref<sc::CameraEffect> fog;

  void OnTriggerEnter(sc::Collider& other) override;
  void OnTriggerExit(sc::Collider& other) override;

  static void Describe(sc::TypeBuilder<SwimHandler>& t) {
    SC_FIELD(t, waterLight);
    SC_FIELD(t, fog);
  }

 private:
  void SetUnderwater(bool on);
};

// Raises the body by the animator's "speed" float each animator move.
class RootMotionScript : public sc::Component {
  SC_COMPONENT(RootMotionScript, sc::Component)

 public:
  void Start() override;
  void OnAnimatorMove() override;

  static void Describe(sc::TypeBuilder<RootMotionScript>&) {}

 private:
  sc::Ref<sc::pkg::ThirdPersonController> controller_;
  sc::Ref<sc::Animator> animator_;
  int speedId_ = 0;
};

// Gives its camera a cull distance of 80 m for layer 23 and none for the others.
class CullDistance : public sc::Component {
  SC_COMPONENT(CullDistance, sc::Component)

 public:
  static constexpr int kFarDetailLayer = 23;
  static constexpr float kFarDetailDistance = 80;  // m

  void Start() override;

  static void Describe(sc::TypeBuilder<CullDistance>&) {}
};

}  // namespace sc::game
