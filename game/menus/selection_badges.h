// Helpers of the robot selection: the lock badge of one robot's thumbnail, and a robot model
// painted with the chosen robot's material.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/renderer.h"

namespace sc::game {

// The lock badge of robot `index`. On enable it locks itself while the robot's unlock key is
// not 1; it never clears itself: the selection screen clears unlocked badges as the player
// browses (UpdateCarStaus).
class scrollCarSelection : public sc::Component {
  SC_COMPONENT(scrollCarSelection, sc::Component)

 public:
  int index = 0;
  // Two images: shown while locked, hidden once unlocked. Null entries are skipped.
  std::vector<sc::Ref<sc::SceneObject>> lockedImages;

  void OnEnable() override;
  void UpdateCarStaus(bool lockedstate);

  static void Describe(sc::TypeBuilder<scrollCarSelection>& t) {
    SC_FIELD(t, index);
    SC_FIELD(t, lockedImages);
    SC_OP(t, UpdateCarStaus);
  }
};

// Paints `body` with the material of the chosen robot (PlayerSelection::selectedPlayerIndex)
// when enabled, or of any robot on request. An index without a material changes nothing.
class StoreRobotHandler : public sc::Component {
  SC_COMPONENT(StoreRobotHandler, sc::Component)

 public:
  sc::Ref<sc::Renderer> body;
  // Material names, one per robot.
  std::vector<std::string> mat;

  void OnEnable() override;
  void ChangeMaterial(int index);

  static void Describe(sc::TypeBuilder<StoreRobotHandler>& t) {
    SC_FIELD(t, body);
    SC_FIELD(t, mat);
    SC_OP(t, ChangeMaterial);
  }
};

}  // namespace sc::game
