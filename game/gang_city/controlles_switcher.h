// ControllesSwitcher: moves control between the gangster on foot and the vehicle he takes:
// helicopter (slot 0), tank (slot 1), car (slot 2, rescue cars included) and bike (slot 3).
// Entering seats the figure in the vehicle and hides the on-foot controls and camera, then
// starts the vehicle's engine, camera and touch controls; leaving undoes it and stands him
// at the vehicle's exit point. The mission director is kept told of the current vehicle,
// whether he drives it, and which kind's trigger group to show.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "game/economy/record_codec.h"
#include "packages/traffic/traffic_vehicle.h"

namespace sc::game {

class GamePlayMissions;
class TankEnterExit;

// One vehicle slot: its touch controls, camera, enter button and the vehicle in reach.
struct Controllers {
  std::string ControllerName;
  sc::Ref<sc::SceneObject> UIControles;
  sc::Ref<sc::SceneObject> Camera;
  sc::Ref<sc::SceneObject> EnterButton;
  sc::Ref<sc::SceneObject> CurrentObjectController;
};

}  // namespace sc::game

SC_RECORD_CODEC(sc::game::Controllers,
                sc::game::Member("ControllerName", &sc::game::Controllers::ControllerName),
                sc::game::Member("UIControles", &sc::game::Controllers::UIControles),
                sc::game::Member("Camera", &sc::game::Controllers::Camera),
                sc::game::Member("EnterButton", &sc::game::Controllers::EnterButton),
                sc::game::Member("CurrentObjectController",
                                 &sc::game::Controllers::CurrentObjectController));

namespace sc::game {

class ControllesSwitcher : public sc::Component {
  SC_COMPONENT(ControllesSwitcher, sc::Component)

 public:
  static constexpr int kHeli = 0;
  static constexpr int kTank = 1;
  static constexpr int kCar = 2;
  static constexpr int kBike = 3;
  // How far above the marker a spawned car is dropped (m).
  static constexpr float kSpawnHeight = 3.5f;

  inline static sc::Ref<ControllesSwitcher> instance;

  sc::Ref<sc::SceneObject> FadingImage;
  sc::Ref<sc::SceneObject> playerPos;
  sc::Ref<sc::SceneObject> playerControls;
  sc::Ref<sc::SceneObject> playerCam;
  sc::Ref<sc::SceneObject> playerEnterPos;
  sc::Ref<sc::SceneObject> playerExitPos;
  std::vector<Controllers> controlles;
  bool AICar = false;
  bool IsTPSPlayer = false;
  sc::Ref<sc::SceneObject> vehicle;
  sc::Ref<sc::SceneObject> vehiclePos;
  sc::Ref<sc::pkg::TrafficVehicle> AiVehicle;
  sc::Ref<sc::SceneObject> PrevCar;

  // The slot record, or null when the scene configured fewer slots.
  Controllers* SlotAt(int index);
  // Shows or hides a slot's enter button (a missing slot or button is skipped).
  void ShowEnterButton(int slot, bool shown);

  void EnterHeli();
  void ExitHeli();
  void EnterTank();
  void ExitTank();
  void CarEnter();
  void Setcar();
  void ExitCar();
  void EnterBike();
  void FindBiker();
  void ExitBike();

  void Start() override;
  void OnDestroy() override;

  static void Describe(sc::TypeBuilder<ControllesSwitcher>& t) {
    SC_STATIC(t, instance);
    SC_FIELD(t, FadingImage);
    SC_FIELD(t, playerPos);
    SC_FIELD(t, playerControls);
    SC_FIELD(t, playerCam);
    SC_FIELD(t, playerEnterPos);
    SC_FIELD(t, playerExitPos);
    SC_FIELD(t, controlles);
    SC_FIELD(t, AICar);
    SC_FIELD(t, IsTPSPlayer);
    SC_FIELD(t, vehicle);
    SC_FIELD(t, vehiclePos);
    SC_FIELD(t, AiVehicle);
    SC_FIELD(t, PrevCar);
    SC_OP(t, EnterHeli);
    SC_OP(t, ExitHeli);
    SC_OP(t, EnterTank);
    SC_OP(t, ExitTank);
    SC_OP(t, CarEnter);
    SC_OP(t, Setcar);
    SC_OP(t, ExitCar);
    SC_OP(t, EnterBike);
    SC_OP(t, FindBiker);
    SC_OP(t, ExitBike);
  }

 private:
  // The vehicle in a slot, or null (an entry then does nothing).
  sc::SceneObject* VehicleIn(int slot);
  void SpawnCopy();
  void Seat();
  void Leave();
  void StandAtExit();
  void Fade();
  void ShowCarGroups(const TankEnterExit* kind, GamePlayMissions* missions);
  static void HideVehicleGroups(GamePlayMissions* missions);
  void PointNavigationAt(sc::SceneObject* body);

  sc::Ref<sc::SceneObject> a;
};

}  // namespace sc::game
