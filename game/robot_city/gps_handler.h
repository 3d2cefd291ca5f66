// The GPS route of the robot city: a line over the navigation mesh from the body the player
// controls (`From`) to `target`, redrawn every frame while a target is set. Whoever sets the
// target is scene data; MainManager clears it when a level ends.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/nav/nav_path.h"
#include "engine/render/line_renderer.h"

namespace sc::game {

class GpsTarget;

class GpsHandler : public sc::Component {
  SC_COMPONENT(GpsHandler, sc::Component)

 public:
  static constexpr size_t kRouteRoom = 128;  // corners kept room for

  // The last GPS created; Formini moves the route start through it.
  inline static sc::Ref<GpsHandler> instance;

  sc::Ref<sc::LineRenderer> lineRenderer;
  sc::Ref<sc::SceneObject> From;
  // No route is computed while empty; the last line stays until clearNavi().
  sc::Ref<sc::SceneObject> target;
  // World y (m) of every drawn point, so the route lies flat over roads of any slope.
  float drawHeight = 0;
  // The route as last drawn, world space.
  std::vector<sc::Vec3> points;
  // Reused by every query so that a steady route allocates nothing.
  sc::NavPath path;

  void Awake() override;
  void Update() override;

  // Whether the route has ever started at a body, even one since destroyed.
  bool HasHadStart() const { return hadFrom_ || From; }
  void SetFrom(sc::SceneObject* body) {
    From = body;
    hadFrom_ = hadFrom_ || body;
  }
  // Drops the target and wipes the line.
  void clearNavi();
  // Mission destinations (GpsTarget) come and go: the route leads to the live one with the
  // lowest order, and is wiped when the one it led to goes and none is left.
  void AddDestination(GpsTarget* destination);
  void RemoveDestination(GpsTarget* destination);
  // Recomputes the route from `From` to `routeTarget`. An unreachable target (or a missing
  // start) leaves the previous route on screen rather than blanking the player's guide.
  void DrawLine(sc::SceneObject* routeTarget);

  static void Describe(sc::TypeBuilder<GpsHandler>& t) {
    SC_STATIC(t, instance);
    SC_FIELD(t, lineRenderer);
    SC_FIELD(t, From);
    SC_FIELD(t, target);
    SC_FIELD(t, drawHeight);
    SC_FIELD(t, points);
    SC_OP(t, clearNavi);
    SC_OP(t, DrawLine);
  }

 private:
  void RouteToFirstDestination();

  std::vector<sc::Ref<GpsTarget>> destinations_;
  bool hadFrom_ = false;
};

}  // namespace sc::game
