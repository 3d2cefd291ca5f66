#include "game/robot_city/pickup_handler.h"

namespace sc::game {

void PickupHandler::OnTriggerStay(sc::Collider&) {}
void PickupHandler::OnTriggerExit(sc::Collider&) {}
void CallForPickup::Start() {}
sc::Routine CallForPickup::CallLoop() { co_return; }

}  // namespace sc::game
