/*
 * Calls the nitro button's press and release handlers directly and checks the car, the sounds and
 * the buttons around them. A press stores the car's down force and turns nitro on; the release
 * writes the stored value back, so the two work as a pair. The car they act on is the scene
 * manager's player car if it has one, otherwise the camera's car.
 */
#include "city_car_world.h"
#include "packages/car_physics/car_scene_manager.h"

namespace sc::game::testing {
namespace {

class NitroButton : public CityCarWorld {};

TEST_F(NitroButton, PressLocksTheTransformButtonAndReleaseRestoresTheCar) {
  CityCarController& c = Build();
  Ticks(1);
  c.downForce = 40;
  nitro->onButtonDown();
  EXPECT_EQ(nitro->intialDF, 40);
  EXPECT_TRUE(c.useNitro);
  EXPECT_TRUE(nitro->nos->IsPressing());
  EXPECT_TRUE(nitro->nossound->ActiveSelf());
  EXPECT_FALSE(nitro->PoliceCharTransformbtn->interactable);

  c.downForce = CityCarController::kBoostDownForce;  // what boosting sets
  // Gas, blur and flame are switched on by hand, so the release has something to clear.
  gas->SetPressing(true);
  blur->SetEnabled(true);
  flame->SetActive(true);
  nitro->onButtonUp();
  EXPECT_EQ(c.downForce, 40);
  EXPECT_FALSE(c.useNitro);
  EXPECT_FALSE(nitro->nos->IsPressing());
  EXPECT_FALSE(nitro->nossound->ActiveSelf());
  EXPECT_TRUE(nitro->PoliceCharTransformbtn->interactable);
  EXPECT_FALSE(gas->IsPressing());
  EXPECT_FALSE(blur->IsEnabled());
  EXPECT_FALSE(flame->ActiveSelf());

  nitro->onButtonUp();  // a release without a press keeps the car's own down force
  EXPECT_EQ(c.downForce, 40);
}

TEST_F(NitroButton, TheSceneManagersPlayerCarComesBeforeTheCamerasCar) {
  CityCarController& cameraCar = Build();
  auto* scene = world.CreateObject("CarScene").AddComponent<pkg::CarSceneManager>();
  nitro->carSceneManager = scene;
  auto* driven = world.CreateObject("Driven").AddComponent<pkg::CarController>();
  driven->externalController = true;
  Ticks(1);

  nitro->onButtonDown();
  EXPECT_TRUE(cameraCar.useNitro) << "no player car in the scene manager yet";
  // Released before the player car changes, so nitro is turned off on the car that got it.
  nitro->onButtonUp();
  scene->SetActivePlayerVehicle(driven);
  nitro->onButtonDown();
  EXPECT_TRUE(driven->useNitro);
  EXPECT_FALSE(cameraCar.useNitro);
  nitro->onButtonUp();
  EXPECT_FALSE(driven->useNitro);
}

}  // namespace
}  // namespace sc::game::testing
