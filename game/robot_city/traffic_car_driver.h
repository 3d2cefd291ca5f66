// TrafficCarDriver: a traffic car of the robot city, driving the street graph on the AI
// car. From the crossing nearest to where it stands it drives crossing to crossing in its
// right-hand lane, choosing at each one a way on at random (never straight back), so the
// streets stay busy wherever the player goes. It only steers the AI car: speed, braking
// behind whatever is ahead and crashes are the car's.
#pragma once

#include "engine/core/core.h"
#include "game/robot_city/city_street_grid.h"
#include "packages/car_physics/car_ai_controller.h"

namespace sc::game {

class TrafficCarDriver : public sc::Component {
  SC_COMPONENT(TrafficCarDriver, sc::Component)

 public:
  sc::Ref<CityStreetGrid> streets;          // the container's, when empty
  sc::Ref<sc::pkg::CarAIController> agent;  // the same object's, when empty
  // How far past a crossing the car aims before its next turn is chosen.
  float runOut = 15;  // m

  // The crossing it is heading for.
  StreetNode Heading() const { return to_; }

  void Start() override;
  void FixedUpdate() override;

  static void Describe(sc::TypeBuilder<TrafficCarDriver>& t) {
    SC_FIELD(t, streets);
    SC_FIELD(t, agent);
    SC_FIELD(t, runOut);
  }

 private:
  void NextLeg();

  StreetNode from_;
  StreetNode to_;
  bool driving_ = false;
};

}  // namespace sc::game
