// The player's car in the robot city: the car package's controller with this game's rules
// for fuel, nitro and the level-complete hold.
//
// Fuel: once the tank is down to 40 the low-fuel warning shows; at 0.1 the car is out of
// fuel, the game pauses on the out-of-fuel panel and the tank stays pinned at 0 until the
// player refills it. Nitro: the tank holds `nosCount` charges; an empty tank uses one up
// and refills, and when the last runs dry the game pauses on the nitro offer. With the
// ad-free setting neither ever runs out (fuel returns to 80 at 40, nitro to 80 below 6).
// While `stopcarforlevelcompelte` is set the car takes no input and stands held.
//
// The HUD side (bars, warning and offer panels, accelerator button, blur, nitro flame) is
// reached through the play scene's FuelHud; without a manager the car still keeps its rules.
#pragma once

#include "engine/core/core.h"
#include "packages/car_physics/car_controller.h"

namespace sc::game {

class FuelHud;
class PowersHandler;

class CityCarController : public sc::pkg::CarController {
  SC_COMPONENT(CityCarController, sc::pkg::CarController)

 public:
  static constexpr float kFuelWarningLevel = 40;
  static constexpr float kFuelEmptyLevel = 0.1f;
  static constexpr float kAdFreeFuelRefill = 80;
  static constexpr float kNitroFloor = 5;  // a tank at or below this is empty
  static constexpr float kAdFreeNitroRefill = 80;
  static constexpr float kBoostPush = 0.4f;         // m/s velocity change per tick of boost
  static constexpr float kBoostPushTopSpeed = 300;  // km/h above which the push stops
  static constexpr float kBoostDownForce = 70;
  static constexpr float kBoostInput = 0.8f;       // boost input that spends nitro
  static constexpr float kOfferBoostInput = 0.2f;  // boost input that opens the nitro offer

  bool isWithOutAds = false;  // copied from the ad service when the car is created
  bool isRewardPopUpShow = false;
  int nosCount = 2;
  bool stopcarforlevelcompelte = false;
  bool refillFuel = false;
  bool fuelWarning = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  static void Describe(sc::TypeBuilder<CityCarController>& t) {
    SC_FIELD(t, isWithOutAds);
    SC_FIELD(t, isRewardPopUpShow);
    SC_FIELD(t, nosCount);
    SC_FIELD(t, stopcarforlevelcompelte);
    SC_FIELD(t, refillFuel);
    SC_FIELD(t, fuelWarning);
  }

 protected:
  void UpdateFuel(float dt) override;
  void UpdateNitro(float dt) override;

 private:
  void HoldForLevelComplete();
  void NitroWithoutAds(float dt);
  void NitroWithCharges(float dt);
  // One tick of boost: spends the tank and pushes the car forward.
  void Boost(float dt);
  void BoostEffectsOn(FuelHud& m);
  void BoostEffectsOff(FuelHud& m, float barFill);
  void SetNitroFlame(bool shown);
  void FindPowers();

  sc::Ref<PowersHandler> powers_;
};

// Sets or clears the level-complete hold on a car; nothing for an object without one.
void SetCarHeld(sc::SceneObject* car, bool held);

}  // namespace sc::game
