// PlayerSkinHandler: while its object is active, counts the seconds of game time into the
// achievement counter DriveMonsterTruck3min, up to 181, for the three-minute monster-truck
// achievement. The count starts on the first frame and ends for good when the object is
// hidden or destroyed; a new handler goes on from the stored value.
#pragma once

#include "engine/core/core.h"
#include "game/economy/achievements_and_vc_handler.h"

namespace sc::game {

class PlayerSkinHandler : public sc::Component {
  SC_COMPONENT(PlayerSkinHandler, sc::Component)

 public:
  // Taken on the first frame.
  sc::Ref<AchievementsAndVCHandler> achievementsAndVCHandler;
  sc::Ref<sc::SceneObject> currentPlayer;
  float timer = 0;

  void Start() override;

  static void Describe(sc::TypeBuilder<PlayerSkinHandler>& t) {
    SC_FIELD(t, currentPlayer);
    SC_FIELD(t, timer);
  }

 private:
  sc::Routine CountDriveTime();
};

}  // namespace sc::game
