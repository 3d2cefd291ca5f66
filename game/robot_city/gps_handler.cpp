#include "game/robot_city/gps_handler.h"

#include "engine/nav/nav_service.h"

namespace sc::game {

void GpsHandler::Awake() { instance = this; }

void GpsHandler::Update() {
  if (target) DrawLine(target.Get());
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
  for (sc::Vec3& p : points) p.y = drawHeight;
  if (!lineRenderer) return;
  const int count = static_cast<int>(points.size());
  lineRenderer->SetPositionCount(count);
  for (int i = 0; i < count; ++i) lineRenderer->SetPosition(i, points[i]);
}

}  // namespace sc::game
