// The gang city as a driver meets it, for measurements: "GangCity" loaded, the gangster in
// his street racer driving up the central avenue through the inner traffic ring, all 30
// traffic cars on their rounds. Keep() brings the racer back to the south end of the avenue,
// outside the frame being measured.
#pragma once

#include <string>
#include <vector>

#include "packages/car_physics/car_controller.h"
#include "packages/traffic/traffic_vehicle.h"
#include "tests/support/gang_city_run.h"

namespace sc::test {

class GangCityDrive : public GangCityRun {
 public:
  static constexpr Vec3 kAvenueStart{-4, 0.1f, -30};
  static constexpr float kAvenueEnd = 30;

  explicit GangCityDrive(const std::string& contentRoot) : GangCityRun(contentRoot) {
    if (!error.empty()) return;
    SceneObject* car = At("Vehicles/GangCar");
    if (!car || !(car_ = car->GetComponent<pkg::CarController>())) {
      error = "no street racer";
      return;
    }
    StandAt(Vec3{-2.4f, 0, -14});
    Switcher().CarEnter();
    if (!Director().IsDriving) {
      error = "the gangster did not get in";
      return;
    }
    car_->Object().SetPosition(kAvenueStart);
    car_->externalController = true;
    car_->inputs.gas = 0.4f;
    car_->inputs.steer = 0;
    Seconds(3);
  }

  void Keep() {
    if (car_->Object().Position().z > kAvenueEnd) car_->Object().SetPosition(kAvenueStart);
  }
  pkg::CarController& Car() { return *car_; }
  int MovingTraffic() {
    std::vector<pkg::TrafficVehicle*> cars;
    GetWorld().FindAllOfType(cars);
    int n = 0;
    for (pkg::TrafficVehicle* c : cars) n += c->Speed() > 1;
    return n;
  }

 private:
  pkg::CarController* car_ = nullptr;
};

}  // namespace sc::test
