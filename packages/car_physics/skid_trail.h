// The dark trail a sliding tyre leaves on the road: while the car slides sideways at least
// `minSlip`, a point is added under the wheel every `spacing` metres it travels, up to
// `points`; the trail stays `holdFor` seconds after the slide ends and is then wiped. A new
// slide starts a new trail. Purely a look: it draws through the world-space line renderer
// `line` (the one on this object when not set), and nothing reads it back. The car is the
// nearest CarController in the parents when not set.
#pragma once

#include "engine/core/core.h"
#include "engine/render/line_renderer.h"
#include "packages/car_physics/car_controller.h"

namespace sc::pkg {

class SkidTrail : public Component {
  SC_COMPONENT(SkidTrail, Component)
 public:
  Ref<CarController> car;
  Ref<LineRenderer> line;
  float minSlip = 0.25f;     // 0..1 of sideways slip
  float spacing = 0.6f;      // metres between points
  int points = 40;           // at most
  float holdFor = 2.5f;      // seconds after the slide
  float groundLift = 0.03f;  // metres above the car's ground

  int PointCount() const { return line ? line->PositionCount() : 0; }

  void Start() override;
  void LateUpdate() override;

  static void Describe(TypeBuilder<SkidTrail>& t) {
    SC_FIELD(t, car);
    SC_FIELD(t, line);
    SC_FIELD(t, minSlip);
    SC_FIELD(t, spacing);
    SC_FIELD(t, points);
    SC_FIELD(t, holdFor);
    SC_FIELD(t, groundLift);
  }

 private:
  Vec3 Mark() const;
  void Add(Vec3 p);

  Vec3 last_;
  float sinceSlide_ = 0;
  bool sliding_ = false;
  bool started_ = false;
};

}  // namespace sc::pkg
