// The robot-city play scene with its vehicle pickups: a robot with a pickup handler and a
// body that meets trigger zones through the physics service, zones made on demand, the
// pickup HUD, one car template per robot (each carrying the game's car controller) and an
// ad service whose rewarded video is ready or not and pays out when the test says so.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics_service.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"
#include "engine/ui/image.h"
#include "game/robot_city/pickup_handler.h"
#include "game/robot_city/pickup_type.h"
#include "tests/game/robot_city/main_manager_world.h"

namespace sc::game::testing {

class VideoAds : public RecordingAds {
  SC_COMPONENT(VideoAds, RecordingAds)

 public:
  bool videoReady = true;
  std::vector<std::function<void()>> waiting;

  bool isAdmobRewardedVideoAvailable() override { return videoReady; }
  void ShowRewardedAD(std::function<void()> adCallback) override {
    calls.push_back("ShowRewardedAD");
    waiting.push_back(std::move(adCallback));
  }
  // The player watched the video to the end.
  void Reward() {
    std::vector<std::function<void()>> due;
    due.swap(waiting);
    for (auto& callback : due) callback();
  }
};

class PickupsWorld : public MainManagerWorld {
 protected:
  static constexpr int kCars = 4;

  PickupsWorld() {
    InstallPhysics(world);
    PickupOffer::_pickupType = nullptr;
  }
  ~PickupsWorld() override { PickupOffer::_pickupType = nullptr; }

  VideoAds& InstallVideoAds() {
    video = world.CreateObject("AdsManager").AddComponent<VideoAds>();
    ads = video;
    AdsManager::instance = video;
    return *video;
  }

  // The manager after its opening (the display car stands, the robot is at its start).
  MainManager& Pickups() {
    MainManager& m = Manager();
    m.bodies.MainCarsPrefabs.clear();
    for (int i = 0; i < kCars; ++i) {
      SceneObject& car = world.CreateTemplate("Car" + std::to_string(i));
      car.AddComponent<CityCarController>()->canControl = false;
      m.bodies.MainCarsPrefabs.push_back(&car);
    }
    m.pickupOffer.usePickupBtn = Panel("UsePickup");
    marker = &world.CreateObject("UseMarker", m.pickupOffer.usePickupBtn.Get());
    marker->SetActive(false);
    m.pickupOffer.pickupPanel = Panel("PickupPanel");
    m.pickupOffer.pickupDescription = NewText("PickupDescription");
    m.pickupOffer.pickupImage = world.CreateObject("PickupImage").AddComponent<Image>();
    m.pickupOffer.vechiclePickupBtn = Panel("VehiclePickupBtn", true);
    m.pickupOffer.leaveVehicleBtn = Panel("LeaveVehicleBtn", true);
    m.pickupOffer.robotBtnForVehicle = Panel("RobotBtnForVehicle");
    m.firstSceneCarSelectionObj = Panel("SelectionArea");
    m.bodies.vehicleCam = world.CreateObject("CarCamera").AddComponent<pkg::CarCamera>();
    m.bodies.tpsPlayerCam =
        world.CreateObject("RobotCamera").AddComponent<pkg::ThirdPersonCamera>();
    robot = m.bodies.tpsPlayer.Get();
    auto* body = robot->AddComponent<RigidBody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    robot->AddComponent<SphereCollider>()->SetRadius(0.5f);
    robot->AddComponent<PickupHandler>();
    Seconds(1.1);
    return m;
  }

  // A 4 m trigger cube at `at`, tagged "Pickup", whose spawn point is 2 m to its side.
  PickupType& Zone(PickupCategory category, Vec3 at, SceneObject* parent = nullptr) {
    SceneObject& zone = world.CreateObject("Zone", parent);
    zone.SetPosition(at);
    zone.SetTag("Pickup");
    auto* box = zone.AddComponent<BoxCollider>();
    box->SetSize({4, 4, 4});
    box->SetTrigger(true);
    auto* type = zone.AddComponent<PickupType>();
    type->_pickupCategory = category;
    type->description = "zone " + std::to_string(static_cast<int>(category));
    type->carImageRen = "car sprite " + std::to_string(static_cast<int>(category));
    SceneObject& spawn = world.CreateObject("Spawn", &zone);
    spawn.SetLocalPosition({2, 0, 0});
    type->spawnPoint = &spawn;
    return *type;
  }

  // Puts the robot at `at` for two physics ticks: the first enters what is there, the
  // second stays in it.
  void WalkTo(Vec3 at) {
    robot->SetPosition(at);
    world.Step(kStep);
    world.Step(kStep);
  }

  SceneObject* robot = nullptr;
  SceneObject* marker = nullptr;
  VideoAds* video = nullptr;
};

}  // namespace sc::game::testing
