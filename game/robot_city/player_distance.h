// On an escorted object: measures how far the player's car falls behind. The distance bar
// fills as the car comes closer; on the escort levels (3 and 6) the player is warned past
// half the fail distance less 10 m, and the level fails past the fail distance.
//
// The car is looked for once, 1.5 s (game time) after the first frame: a player still on
// foot then is never checked during this mission.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class Playerdistance : public sc::Component {
  SC_COMPONENT(Playerdistance, sc::Component)

 public:
  static constexpr float kFindCarDelay = 1.5f;  // s after the first frame

  sc::Ref<sc::SceneObject> player;  // the player's car, found once
  float Distance = 50;              // m, fail distance
  float warningDistance = 0;        // m, computed
  float distanceIs = 0;             // m, current
  bool Isbool = false;              // failure already requested

  void Start() override;
  void Update() override;

  static void Describe(sc::TypeBuilder<Playerdistance>& t) {
    SC_FIELD(t, player);
    SC_FIELD(t, Distance);
    SC_FIELD(t, warningDistance);
    SC_FIELD(t, distanceIs);
    SC_FIELD(t, Isbool);
  }

 private:
  static constexpr float kWarningShare = 0.5f;  // of the fail distance
  static constexpr float kWarningMargin = 10;   // m less than that share

  sc::Routine FindCarLater();
  void FindCar();
};

}  // namespace sc::game
