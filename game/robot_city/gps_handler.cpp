/*
 * Keeps a list of mission destinations, picks the target from it and redraws the navigation path
 * to that target as a flat line each frame. Adding or removing a destination picks again, and the
 * new route appears at the next Update.
 */
#include "game/robot_city/gps_handler.h"

#include <algorithm>

#include "engine/nav/nav_service.h"
#include "game/robot_city/gps_target.h"

namespace sc::game {

void GpsHandler::Awake() {
  instance = this;
  // From turns empty when its body is destroyed, so a start set in the scene is remembered
  // separately.
  hadFrom_ = static_cast<bool>(From);
  // A city route bends at a few dozen corners at most: with room for them from the start, a
  // route that grows as the player drives never reallocates mid-play.
  path.Reserve(kRouteRoom);
  points.reserve(kRouteRoom);
  if (lineRenderer) lineRenderer->positions.reserve(kRouteRoom);
}

void GpsHandler::Update() {
  if (target) DrawLine(target.Get());
}

void GpsHandler::AddDestination(GpsTarget* destination) {
  std::erase_if(destinations_, [](const sc::Ref<GpsTarget>& d) { return !d; });
  destinations_.emplace_back(destination);
  RouteToFirstDestination();
}

void GpsHandler::RemoveDestination(GpsTarget* destination) {
  std::erase_if(destinations_,
                [destination](const sc::Ref<GpsTarget>& d) { return !d || d.Get() == destination; });
  // Read before rerouting, which overwrites target. A target set by other code is not wiped when
  // the list runs empty.
  const bool ledThere = target.Get() == &destination->Object();
  if (destinations_.empty()) {
    if (ledThere) clearNavi();
    return;
  }
  RouteToFirstDestination();
}

void GpsHandler::RouteToFirstDestination() {
  const GpsTarget* first = nullptr;
  for (const sc::Ref<GpsTarget>& d : destinations_) {
    // On equal orders the one added earlier wins: orders 2, 1, 1 give the second entry.
    if (d && (!first || d->order < first->order)) first = d.Get();
  }
  if (first) target = &first->Object();
}

void GpsHandler::clearNavi() {
  target = nullptr;
  points.clear();
  if (lineRenderer) lineRenderer->SetPositionCount(0);
}

void GpsHandler::DrawLine(sc::SceneObject* routeTarget) {
  if (!routeTarget || !From) return;
  sc::NavigationService::CalculatePath(GetWorld(), From->Position(), routeTarget->Position(), path);
  if (path.IsEmpty()) return;
  points.assign(path.Corners().begin(), path.Corners().end());
  // Flattened after the query, which needs the real heights of both ends.
  for (sc::Vec3& p : points) p.y = drawHeight;
  if (!lineRenderer) return;
  const int count = static_cast<int>(points.size());
  lineRenderer->SetPositionCount(count);
  for (int i = 0; i < count; ++i) lineRenderer->SetPosition(i, points[i]);
}

}  // namespace sc::game
