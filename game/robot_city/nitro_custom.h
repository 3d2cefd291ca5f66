// The nitro button of the car HUD. Holding it lets the player's car spend nitro (the car's
// own nitro rule decides how much and when it runs out); while boosting the transform
// button is locked and the nitro sound plays. Letting go restores the car's down force.
#pragma once

#include "engine/core/core.h"
#include "engine/ui/button.h"
#include "packages/camera_filters/camera_filters.h"
#include "packages/car_physics/car_camera.h"
#include "packages/car_physics/car_scene_manager.h"
#include "packages/car_physics/car_ui_button.h"

namespace sc::game {

class NitroCustom : public sc::Component {
  SC_COMPONENT(NitroCustom, sc::Component)

 public:
  sc::Ref<sc::pkg::CarCamera> carCameraRef;
  sc::Ref<sc::pkg::CameraFilter> blurEffect;
  sc::Ref<sc::pkg::CarUiButton> nos;  // the nitro button's package button
  sc::Ref<sc::pkg::CarSceneManager> carSceneManager;
  sc::Ref<sc::SceneObject> nossound;
  sc::Ref<sc::Button> PoliceCharTransformbtn;  // locked while boosting
  float intialDF = 0;                          // the car's down force when boosting started

  void onButtonDown();
  void onButtonUp();

  static void Describe(sc::TypeBuilder<NitroCustom>& t) {
    SC_FIELD(t, carCameraRef);
    SC_FIELD(t, blurEffect);
    SC_FIELD(t, nos);
    SC_FIELD(t, carSceneManager);
    SC_FIELD(t, nossound);
    SC_FIELD(t, PoliceCharTransformbtn);
    SC_FIELD(t, intialDF);
    SC_OP(t, onButtonDown);
    SC_OP(t, onButtonUp);
  }

 private:
  // The scene manager's player car, else the car camera's; null when neither has one.
  sc::pkg::CarController* ActiveVehicle() const;

  bool savedDownForce_ = false;  // intialDF holds a value saved by a press
};

// On every player car: the nitro flame shown while boosting.
class PowersHandler : public sc::Component {
  SC_COMPONENT(PowersHandler, sc::Component)

 public:
  sc::Ref<sc::SceneObject> nitroParticle;

  static void Describe(sc::TypeBuilder<PowersHandler>& t) { SC_FIELD(t, nitroParticle); }
};

}  // namespace sc::game
