#include "game/robot_city/traffic_car_driver.h"

#include <cmath>

namespace sc::game {

void TrafficCarDriver::Start() {
  if (!streets) streets = Object().GetComponentInParent<CityStreetGrid>();
  if (!agent) agent = GetComponent<sc::pkg::CarAIController>();
  const CityStreetGrid* grid = streets.Get();
  if (!grid || grid->Count() < 2 || !agent) return;
  // Heading for the crossing ahead, coming from the one behind (half a block either way).
  const float half = std::fabs(grid->Position({1, 1}).x - grid->Position({0, 0}).x) / 2 + 1;
  const sc::Vec3 at = Object().Position();
  const sc::Vec3 forward = Object().Forward();
  to_ = grid->Nearest(at + forward * half);
  from_ = grid->Nearest(at - forward * half);
  if (to_ == from_) to_ = grid->NextNode(from_, from_, [](int) { return 0; });
  driving_ = true;
  NextLeg();
}

// The leg to `to_`: turn there towards a crossing chosen now, and run out a little way
// along the new street so that the car knows how sharp the turn is.
void TrafficCarDriver::NextLeg() {
  const CityStreetGrid& grid = *streets;
  sc::Random& random = GetWorld().Rng();
  const StreetNode next =
      grid.NextNode(to_, from_, [&random](int n) { return random.Range(0, n); });
  const sc::Vec3 turn = grid.TurnPoint(from_, to_, next);
  sc::Vec3 along = grid.Position(next) - grid.Position(to_);
  const float length = std::sqrt(along.x * along.x + along.z * along.z);
  if (length > 0) along = along * (1 / length);
  const sc::Vec3 path[2] = {turn, turn + along * runOut};
  agent->SetCorners(path, 2);
  from_ = to_;
  to_ = next;
}

void TrafficCarDriver::FixedUpdate() {
  if (!driving_ || !streets || !agent) return;
  // Past the turn: the next crossing's way on is chosen while the car runs out.
  if (agent->NextCorner() >= 1) NextLeg();
}

}  // namespace sc::game
