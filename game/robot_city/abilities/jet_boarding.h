// The jet pad: the robot walks onto it and takes off. Boarding puts the robot away, hides
// the walking controls, shows the jet's HUD (stick, drag, climb and descend buttons, leave)
// and turns the follow camera onto the jet; leaving sets the robot down beside the jet and
// gives everything back. The jet's flight controller runs only while it is boarded.
//
// Boarding also lifts an earlier stop(): a jet frozen at the end of a delivery flies again
// the next time the robot climbs in.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "packages/character_controller/third_person_camera.h"

namespace sc::game {

class JetCustomControl;

class JetBoarding : public sc::Component {
  SC_COMPONENT(JetBoarding, sc::Component)

 public:
  sc::Ref<JetCustomControl> jet;
  sc::Ref<sc::SceneObject> robot;
  sc::Ref<sc::pkg::ThirdPersonCamera> followCamera;
  sc::Ref<sc::SceneObject> jetHud;
  // Walking controls that make no sense in the air (the stick's owner, the transform button).
  std::vector<sc::Ref<sc::SceneObject>> hiddenWhileFlying;
  sc::Vec3 exitOffset{8, 0, 0};  // m, in the jet's frame, where the robot is set down
  // The follow camera's presets in the air and on foot (a jet wants a longer view).
  std::string flyingCameraState = "Default";
  std::string walkingCameraState = "Default";
  bool flying = false;

  void BoardJet();
  void LeaveJet();

  void OnTriggerEnter(sc::Collider& other) override;
  void LateUpdate() override;

  static void Describe(sc::TypeBuilder<JetBoarding>& t) {
    SC_FIELD(t, jet);
    SC_FIELD(t, robot);
    SC_FIELD(t, followCamera);
    SC_FIELD(t, jetHud);
    SC_FIELD(t, hiddenWhileFlying);
    SC_FIELD(t, exitOffset);
    SC_FIELD(t, flyingCameraState);
    SC_FIELD(t, walkingCameraState);
    SC_FIELD(t, flying);
    SC_OP(t, BoardJet);
    SC_OP(t, LeaveJet);
  }

 private:
  void ShowFlying(bool inJet);
};

}  // namespace sc::game
