// OctopusForm: turns the robot into its octopus form and back, from the HUD's form buttons.
// The robot's own look, powers and controls give way to the octopus's (and the other way
// round); the camera lock knows which form is up, and the camera comes back to the robot's
// view. Kung-fu mode hides the form button, so a form change never cuts a fight short.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/render/renderer.h"
#include "game/robot_city/abilities/camera_lock_handler.h"
#include "game/robot_city/abilities/kick_boxing_handler.h"
#include "packages/character_controller/third_person_camera.h"

namespace sc::game {

class OctopusForm : public sc::Component {
  SC_COMPONENT(OctopusForm, sc::Component)

 public:
  sc::Ref<sc::SceneObject> octopusBody;                // shown in octopus form
  std::vector<sc::Ref<sc::SceneObject>> robotParts;    // shown in robot form
  std::vector<sc::Ref<sc::MeshRenderer>> robotMeshes;  // the robot's own look
  sc::Ref<sc::SceneObject> robotControls;
  sc::Ref<sc::SceneObject> octopusControls;
  sc::Ref<CameraLockHandler> cameraLock;
  sc::Ref<KickBoxingHandler> kickBoxing;  // off in octopus form: no staff offers
  sc::Ref<sc::pkg::ThirdPersonCamera> camera;
  bool isOctopus = false;

  void ToOctopus();
  void ToRobot();

  static void Describe(sc::TypeBuilder<OctopusForm>& t);

 private:
  void Show(bool octopus);
};

}  // namespace sc::game
