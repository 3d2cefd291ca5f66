#include "game/robot_city/pickup_handler.h"

#include "game/common/shown.h"
#include "game/robot_city/pickup_offer.h"
#include "game/robot_city/pickup_type.h"

namespace sc::game {

namespace {

constexpr std::string_view kPickupTag = "Pickup";

bool ShowsMarker(const PickupType& type) { return CityCarIndex(type._pickupCategory) < 0; }

// The extra marker on the use button (its first child).
sc::SceneObject* Marker(const PickupOffer& pickups) {
  sc::SceneObject* button = pickups.usePickupBtn.Get();
  return button && button->ChildCount() > 0 ? button->Child(0) : nullptr;
}

}  // namespace

void PickupHandler::OnTriggerStay(sc::Collider& other) {
  PickupOffer* pickups = PickupOffer::Live();
  if (!pickups) return;
  if (zone_ == &other && zoneType_) {
    // Still the same zone: only what the flow may have undone since the last tick (the
    // city-car offer hides the use button) is put back.
    PickupOffer::_pickupType = zoneType_;
    pickups->CurrentPickupOBJ = &other.Object();
    SetShown(pickups->usePickupBtn, true);
    if (sc::SceneObject* marker = Marker(*pickups); marker && ShowsMarker(*zoneType_)) {
      marker->SetActive(true);
    }
    return;
  }
  if (!other.Object().CompareTag(kPickupTag)) return;
  auto* type = other.Object().GetComponent<PickupType>();
  if (!type) return;
  zone_ = &other;
  zoneType_ = type;
  PickupOffer::_pickupType = type;
  pickups->SetPickupStats();
  pickups->CurrentPickupOBJ = &other.Object();
  SetShown(pickups->usePickupBtn, true);
}

void PickupHandler::OnTriggerExit(sc::Collider& other) {
  const bool wasZone = zone_ == &other;
  if (wasZone) {
    zone_ = nullptr;
    zoneType_ = nullptr;
  }
  if (!wasZone && (!other.Object().CompareTag(kPickupTag) || !other.GetComponent<PickupType>())) {
    return;
  }
  PickupOffer* pickups = PickupOffer::Live();
  if (!pickups) return;
  SetShown(pickups->usePickupBtn, false);
  if (sc::SceneObject* marker = Marker(*pickups)) marker->SetActive(false);
  pickups->CurrentPickupOBJ = nullptr;
}

// A hidden robot hears no exit from the zone it stood in; the next stay there must count as
// a new arrival.
void PickupHandler::OnDisable() {
  zone_ = nullptr;
  zoneType_ = nullptr;
}

void CallForPickup::Start() { StartRoutine(CallLoop()); }

sc::Routine CallForPickup::CallLoop() {
  while (true) {
    if (a_source && a_source->IsActiveAndEnabled()) a_source->PlayOneShot(callClip);
    co_await sc::WaitForSeconds(kPeriod);
  }
}

}  // namespace sc::game
