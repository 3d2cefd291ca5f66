#include "packages/car_physics/skid_trail.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace sc::pkg {

void SkidTrail::Start() {
  if (!car) car = Object().GetComponentInParent<CarController>();
  if (!line) line = GetComponent<LineRenderer>();
  if (line) {
    line->useWorldSpace = true;
    line->positions.reserve(static_cast<size_t>(points > 0 ? points : 0));
    line->SetPositionCount(0);
  }
  started_ = true;
}

// Under the wheel, on the ground the car stands on.
Vec3 SkidTrail::Mark() const {
  Vec3 p = Object().Position();
  p.y = car->Object().Position().y + groundLift;
  return p;
}

void SkidTrail::Add(Vec3 p) {
  const int n = line->PositionCount();
  if (n < points) {
    line->SetPositionCount(n + 1);
    line->SetPosition(n, p);
  } else if (n > 0) {
    // Full: the oldest point gives way (no reallocation: the list keeps its size).
    for (int i = 1; i < n; ++i) line->SetPosition(i - 1, line->GetPosition(i));
    line->SetPosition(n - 1, p);
  }
  last_ = p;
}

void SkidTrail::LateUpdate() {
  if (!started_) Start();
  if (!car || !line) return;
  const float dt = GetWorld().Time().DeltaTime();
  if (dt <= 0) return;
  const bool slide = car->SidewaysSlip() >= minSlip && car->Speed() > 1;
  if (slide) {
    const Vec3 here = Mark();
    if (!sliding_) {
      line->SetPositionCount(0);  // a new slide, a new trail
      Add(here);
      Add(here);
    } else if (Distance(here, last_) >= spacing) {
      Add(here);
    } else {
      line->SetPosition(line->PositionCount() - 1, here);  // the tip follows the tyre
    }
    sliding_ = true;
    sinceSlide_ = 0;
    return;
  }
  sliding_ = false;
  if (line->PositionCount() == 0) return;
  sinceSlide_ += dt;
  if (sinceSlide_ >= holdFor) line->SetPositionCount(0);
}

}  // namespace sc::pkg
