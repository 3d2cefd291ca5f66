// The player's car in a robot-city play scene: MainManager with the HUD objects the car's
// fuel, nitro and drift rules touch, a scripted CityCarController (no body: the package
// moves it on flat ground) with its nitro flame, and the nitro button wired to the car
// through the car camera. One physics tick per frame.
#pragma once

#include "engine/render/camera_effect.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/robot_city/city_car_controller.h"
#include "game/robot_city/nitro_custom.h"
#include "main_manager_world.h"
#include "packages/car_physics/car_camera.h"
#include "packages/car_physics/car_ui_button.h"

namespace sc::game::testing {

class CityCarWorld : public MainManagerWorld {
 protected:
  // Builds the manager's HUD and then the car (so the car's Awake sees the manager).
  CityCarController& Build() {
    MainManager& m = Manager();
    manager = &m;
    m.fuelHud.NosFiller = world.CreateObject("NosBar").AddComponent<Image>();
    m.fuelHud.FuelImageFiller = world.CreateObject("FuelBar").AddComponent<Image>();
    m.fuelHud.FuelFillerWarning = Panel("LowFuel");
    m.fuelHud.FuelCompletlyEndrefuleNow = Panel("OutOfFuel");
    m.fuelHud.NosRewardPopUp = Panel("NosOffer");
    m.driftScore.DriftParentObj = Panel("DriftHud");
    gas = world.CreateObject("Gas").AddComponent<pkg::CarUiButton>();
    m.fuelHud.gas = gas;
    blur = world.CreateObject("CarCamera").AddComponent<CameraEffect>();
    blur->SetEnabled(false);
    m.fuelHud.blurEffect = blur;
    camera = blur->Object().AddComponent<pkg::CarCamera>();
    m.bodies.carCameraRef = camera;

    SceneObject& body = world.CreateObject("PlayerCar");
    car = body.AddComponent<CityCarController>();
    car->externalController = true;
    flame = Panel("NitroFlame");
    flame->SetParent(&body, false);
    body.AddComponent<PowersHandler>()->nitroParticle = flame;
    camera->playerCar = car;

    SceneObject& hud = world.CreateObject("NitroButton");
    nitro = hud.AddComponent<NitroCustom>();
    nitro->carCameraRef = camera;
    nitro->blurEffect = blur;
    nitro->nos = hud.AddComponent<pkg::CarUiButton>();
    nitro->nossound = Panel("NitroSound");
    nitro->PoliceCharTransformbtn = world.CreateObject("TransformButton").AddComponent<Button>();
    m.fuelHud.customNosBtn = nitro;
    return *car;
  }

  void Ticks(int n) {
    for (int i = 0; i < n; ++i) world.Step(kStep);
  }
  float TimeScale() const { return world.Time().TimeScale(); }

  MainManager* manager = nullptr;
  CityCarController* car = nullptr;
  NitroCustom* nitro = nullptr;
  pkg::CarUiButton* gas = nullptr;
  CameraEffect* blur = nullptr;
  pkg::CarCamera* camera = nullptr;
  Ref<SceneObject> flame;
};

}  // namespace sc::game::testing
