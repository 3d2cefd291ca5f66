/*
 * Joins the GPS's destination list when enabled and leaves it when disabled; without a GPS,
 * nothing happens.
 */
#include "game/robot_city/gps_target.h"

#include "game/robot_city/gps_handler.h"

namespace sc::game {

void GpsTarget::OnEnable() {
  if (GpsHandler* gps = GpsHandler::instance.Get()) gps->AddDestination(this);
}

void GpsTarget::OnDisable() {
  if (GpsHandler* gps = GpsHandler::instance.Get()) gps->RemoveDestination(this);
}

}  // namespace sc::game
