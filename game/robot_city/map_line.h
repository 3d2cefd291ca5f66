// The map view's route: Mapline draws a line over the navigation mesh from its own object to
// `target`; activePlayer hangs that line on the body the player controls, so the map's route
// starts wherever the player is.
#pragma once

#include "engine/core/core.h"
#include "engine/nav/nav_path.h"
#include "engine/render/line_renderer.h"

namespace sc::game {

class Mapline : public sc::Component {
  SC_COMPONENT(Mapline, sc::Component)

 public:
  // The line renderer on this object, found on the first frame.
  sc::Ref<sc::LineRenderer> line;
  sc::Ref<sc::SceneObject> target;
  // Reused by every query so that a steady route allocates nothing.
  sc::NavPath path;

  void Start() override;
  // While a target is set: the line follows the path's corners at their real heights. Unlike
  // the GPS, an unreachable target empties the line (the map shows no route rather than a
  // stale one).
  void Update() override;

  static void Describe(sc::TypeBuilder<Mapline>& t) {
    SC_FIELD(t, line);
    SC_FIELD(t, target);
  }
};

class activePlayer : public sc::Component {
  SC_COMPONENT(activePlayer, sc::Component)

 public:
  sc::Ref<sc::SceneObject> mapLinePoint;
  sc::Ref<sc::SceneObject> mapLine;

  // Shows mapLinePoint and moves mapLine under it, at its origin.
  void OnEnable() override;

  static void Describe(sc::TypeBuilder<activePlayer>& t) {
    SC_FIELD(t, mapLinePoint);
    SC_FIELD(t, mapLine);
  }
};

}  // namespace sc::game
