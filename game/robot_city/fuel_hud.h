// The car HUD's fuel and nitro bars and their refill offers, a part of MainManager. The game
// pauses when the car runs out of fuel or of its last nitro charge; a rewarded video refills
// it and the bar animates from empty to full.
#pragma once

#include "engine/core/core.h"
#include "engine/core/part_ref.h"
#include "engine/ui/image.h"
#include "game/robot_city/nitro_custom.h"
#include "packages/camera_filters/camera_filters.h"
#include "packages/car_physics/car_ui_button.h"

namespace sc::game {

class CityCarController;
class MainManager;

class FuelHud {
  SC_PART(FuelHud)

 public:
  explicit FuelHud(MainManager& owner) : m_(owner) {}

  float nos = 0;          // displayed nitro level, 0..100
  float fuel = 0;         // displayed fuel level, 0..100
  float currentFill = 0;  // displayed fill of whichever bar animates; both bars share it
  bool nosbarFill = false;
  bool fuelbarFill = false;
  float fillSpeed = 1;  // bar fills per s
  sc::Ref<sc::Image> NosFiller;
  sc::Ref<sc::Image> FuelImageFiller;
  sc::Ref<sc::SceneObject> NosRewardPopUp;
  sc::Ref<sc::SceneObject> YouGotNosRefill;
  sc::Ref<sc::SceneObject> FuelFillerWarning;
  sc::Ref<sc::SceneObject> FuelCompletlyEndrefuleNow;
  sc::Ref<sc::SceneObject> RewardedPopUpFuel;
  sc::Ref<sc::SceneObject> YouGotFuelRefill;
  sc::Ref<sc::SceneObject> refillnewbutton;
  sc::Ref<sc::pkg::CarUiButton> gas;  // the accelerator button
  sc::Ref<NitroCustom> customNosBtn;
  sc::Ref<sc::pkg::CameraFilter> blurEffect;

  // The play scene's fuel HUD; null while no MainManager lives.
  static sc::PartRef<FuelHud> Live();

  void ShowRewardAdToIncreaseNos();
  void NoIncreaseNos();
  void IncreaseNos();
  void okandoffNossRefillPanel();
  void ShowRewardAdToIncreaseFuel();
  void NoFuelIncrease();
  void RefillFuel();
  void okandStartEngine();
  // Fills the car's tank to 100 and runs its engine and the game again, the fuel bar filling
  // up from empty: what the refill confirmation and a driven mission's start share.
  void RefillFuelTank(CityCarController* car);
  // The nitro and fuel bar animation, each frame.
  void AnimateHudBars(float dt);

  static void Describe(sc::TypeBuilder<FuelHud>& t);

 private:
  MainManager& m_;
};

}  // namespace sc::game
