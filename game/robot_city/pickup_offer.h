// Vehicle pickups, a part of MainManager. The first vehicle comes from a zone of the start
// area; city cars stand in zones that hand them out for a rewarded video, and a picked city
// car can be returned to its zone. The zones themselves (PickupHandler) set the current one.
#pragma once

#include "engine/core/core.h"
#include "engine/core/part_ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/robot_city/pickup_type.h"

namespace sc::game {

class MainManager;

class PickupOffer {
  SC_PART(PickupOffer)

 public:
  explicit PickupOffer(MainManager& owner) : m_(owner) {}

  inline static sc::Ref<PickupType> _pickupType;  // the zone the robot stood in last
  sc::Ref<sc::SceneObject> CurrentPickupOBJ;
  sc::Ref<sc::SceneObject> usePickupBtn;
  sc::Ref<sc::SceneObject> pickupPanel;
  sc::Ref<sc::Text> pickupDescription;
  sc::Ref<sc::Image> pickupImage;
  sc::Ref<sc::SceneObject> vechiclePickupBtn;
  sc::Ref<sc::SceneObject> leaveVehicleBtn;
  sc::Ref<sc::SceneObject> robotBtnForVehicle;

  // The play scene's pickups; null while no MainManager lives.
  static sc::PartRef<PickupOffer> Live();

  void SetPickupStats();
  void UsePickupBtnClick();
  void ShowVideoToEquipPickup();
  void GivePickupReward();
  void CarSpawner() { GivePickupReward(); }
  void noPickup();
  void OnLeaveVehiclePickupComplete(bool ad_call);

  static void Describe(sc::TypeBuilder<PickupOffer>& t);

 private:
  MainManager& m_;
};

}  // namespace sc::game
