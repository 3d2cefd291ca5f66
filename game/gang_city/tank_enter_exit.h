// TankEnterExit: the vehicle-kind record on every drivable vehicle of the gang city, and the
// zone around it that offers the enter button while the player stands on foot beside it.
// Cars (`isPhysicsCar`, rescue cars among them) use the car slot, then the tank and the bike
// slots. OnCollision does the same for a traffic car that can be taken over; TriggerPlayer
// hands out a fresh car to whoever walks into it.
#pragma once

#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "packages/traffic/traffic_vehicle.h"

namespace sc::game {

class TankEnterExit : public sc::Component {
  SC_COMPONENT(TankEnterExit, sc::Component)

 public:
  bool isPhysicsCar = false;
  bool isCar = false;
  bool IsAmbulance = false;
  bool IsFireTruck = false;
  bool IsPolice = false;
  bool isTank = false;
  bool isBike = false;
  float camDistance = 6.5f;
  float camHeight = 1.5f;
  sc::Ref<sc::SceneObject> ForPlayerEnterTransform;
  sc::Ref<sc::SceneObject> ForPlayerExitTransform;

  // The switcher slot of this kind: 2 car, 1 tank, 3 bike, -1 none.
  int KindSlot() const;

  void OnTriggerStay(sc::Collider& other) override;
  void OnTriggerExit(sc::Collider& other) override;

  static void Describe(sc::TypeBuilder<TankEnterExit>& t) {
    SC_FIELD(t, isPhysicsCar);
    SC_FIELD(t, isCar);
    SC_FIELD(t, IsAmbulance);
    SC_FIELD(t, IsFireTruck);
    SC_FIELD(t, IsPolice);
    SC_FIELD(t, isTank);
    SC_FIELD(t, isBike);
    SC_FIELD(t, camDistance);
    SC_FIELD(t, camHeight);
    SC_FIELD(t, ForPlayerEnterTransform);
    SC_FIELD(t, ForPlayerExitTransform);
  }
};

// On a traffic car the player may take over: the drivable car to put in its place.
class OnCollision : public sc::Component {
  SC_COMPONENT(OnCollision, sc::Component)

 public:
  sc::Ref<sc::SceneObject> _vehicle;
  sc::Ref<sc::SceneObject> vehiclePos;

  void OnTriggerStay(sc::Collider& other) override;
  void OnTriggerExit(sc::Collider& other) override;

  static void Describe(sc::TypeBuilder<OnCollision>& t) {
    SC_FIELD(t, _vehicle);
    SC_FIELD(t, vehiclePos);
  }
};

// A zone that puts whoever walks in straight into a fresh copy of its car.
class TriggerPlayer : public sc::Component {
  SC_COMPONENT(TriggerPlayer, sc::Component)

 public:
  sc::Ref<sc::SceneObject> _vehicle;
  sc::Ref<sc::SceneObject> vehiclePos;

  void OnTriggerEnter(sc::Collider& other) override;

  static void Describe(sc::TypeBuilder<TriggerPlayer>& t) {
    SC_FIELD(t, _vehicle);
    SC_FIELD(t, vehiclePos);
  }
};

// The helicopter's enter zone: the helicopter offers itself in slot 0.
class HeliEnterZone : public sc::Component {
  SC_COMPONENT(HeliEnterZone, sc::Component)

 public:
  sc::Ref<sc::SceneObject> ForPlayerEnterTransform;
  sc::Ref<sc::SceneObject> ForPlayerExitTransform;
  sc::Ref<sc::SceneObject> helicopter;  // the helicopter's root (this object when empty)

  void OnTriggerStay(sc::Collider& other) override;
  void OnTriggerExit(sc::Collider& other) override;

  static void Describe(sc::TypeBuilder<HeliEnterZone>& t) {
    SC_FIELD(t, ForPlayerEnterTransform);
    SC_FIELD(t, ForPlayerExitTransform);
    SC_FIELD(t, helicopter);
  }
};

// Hides `carObj` whenever it is enabled (a parked twin of a car just handed out).
class disableOtherSameCar : public sc::Component {
  SC_COMPONENT(disableOtherSameCar, sc::Component)

 public:
  sc::Ref<sc::SceneObject> carObj;

  void OnEnable() override {
    if (carObj) carObj->SetActive(false);
  }

  static void Describe(sc::TypeBuilder<disableOtherSameCar>& t) { SC_FIELD(t, carObj); }
};

}  // namespace sc::game
