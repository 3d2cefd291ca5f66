/*
 * Turns the navigation path from this object to its target into line points, recalculated every
 * frame. The line starts at the object's own position, so activePlayer redirects it simply by
 * reparenting the line object.
 */
#include "game/robot_city/map_line.h"

#include "engine/nav/nav_service.h"
#include "game/robot_city/gps_handler.h"

namespace sc::game {

void Mapline::Start() {
  line = GetComponent<sc::LineRenderer>();
  path.Reserve(GpsHandler::kRouteRoom);
  if (line) line->positions.reserve(GpsHandler::kRouteRoom);
}

void Mapline::Update() {
  // Returns before touching the line, so clearing the target leaves the last route drawn.
  if (!target) return;
  sc::NavigationService::CalculatePath(GetWorld(), Object().Position(), target->Position(), path);
  if (!line) return;
  const std::vector<sc::Vec3>& corners = path.Corners();
  const int count = static_cast<int>(corners.size());
  line->SetPositionCount(count);
  for (int i = 0; i < count; ++i) line->SetPosition(i, corners[i]);
}

void activePlayer::OnEnable() {
  if (!mapLinePoint) return;
  mapLinePoint->SetActive(true);
  if (!mapLine) return;
  mapLine->SetParent(mapLinePoint.Get());
  mapLine->SetLocalPosition(sc::Vec3::Zero());
}

}  // namespace sc::game
