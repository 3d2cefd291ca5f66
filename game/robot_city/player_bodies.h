// The player's two bodies, a part of MainManager: the robot on foot (state 0, third-person
// camera, robot HUD) and its car (state 1, car camera, car HUD), the switch between them with
// its fade, and the map and HUD markers that follow whichever body is played. The one player
// car is spawned from the chosen robot's template on first use and reused afterwards.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/core/part_ref.h"
#include "packages/car_physics/car_camera.h"
#include "packages/character_controller/third_person_camera.h"
#include "packages/hud_navigation/hud_navigation.h"
#include "packages/minimap/minimap.h"

namespace sc::game {

class CityCarController;
class MainManager;

class PlayerBodies {
  SC_PART(PlayerBodies)

 public:
  static constexpr float kFadeHold = 2;         // scaled s before the fade panel hides
  static constexpr float kCarDropHeight = 1;    // m above the target when a car is spawned
  static constexpr float kDrivingDrag = 0.01f;  // 1/s
  static constexpr float kParkedDrag = 10;      // 1/s

  explicit PlayerBodies(MainManager& owner) : m_(owner) {}

  std::vector<sc::Ref<sc::SceneObject>> MainCarsPrefabs;       // templates, per robot
  std::vector<sc::Ref<sc::SceneObject>> defaultCarsTransform;  // per robot
  sc::Ref<sc::SceneObject> tpsPlayer;
  sc::Ref<sc::pkg::ThirdPersonCamera> tpsPlayerCam;
  sc::Ref<sc::pkg::CarCamera> vehicleCam;
  sc::Ref<sc::pkg::CarCamera> carCameraRef;
  sc::Ref<sc::pkg::Minimap> miniMap;
  sc::Ref<sc::pkg::HudNavigationSystem> hudNavigationSystem;
  sc::Ref<sc::SceneObject> carCanvas;
  sc::Ref<sc::SceneObject> tpsPlayerCanvas;
  sc::Ref<sc::SceneObject> tpsPlayerControls;
  sc::Ref<sc::SceneObject> fadePanel;
  sc::Ref<sc::SceneObject> spawnedMainCar;
  sc::Ref<sc::SceneObject> spawnedDefaultCar;
  int currentState = 0;  // 0 robot on foot, 1 in the car

  // The play scene's bodies; null while no MainManager lives.
  static sc::PartRef<PlayerBodies> Live();

  void TransformToCar(bool otherPosition);
  void TransformToCarFirstScene(sc::SceneObject* transform, bool adcar);
  void showTpsFromCar(bool ad_call);
  void ResetTransform(sc::SceneObject* objTransform);
  void EnableCarCanvas();
  void EnabletpsPlayerCanvas();
  void DisableCanvases();
  void fadeIN();
  void fadeOUT();
  void fadeImageOff();
  // The parked car shown at the start, from the chosen robot's template.
  void SpawnDisplayCar();
  // The player's car controller, or null while no car exists.
  CityCarController* PlayerCar() const;

  static void Describe(sc::TypeBuilder<PlayerBodies>& t);

 private:
  void PlaceCar(sc::SceneObject& target, bool reuse);
  void DriveCar();
  void SwitchCamerasToCar();
  void Fade(const char* flag);
  sc::SceneObject* CarSeatTrigger() const;

  MainManager& m_;
};

}  // namespace sc::game
