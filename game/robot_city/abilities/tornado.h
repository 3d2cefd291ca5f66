// Tornado: the octopus form's spin. While enabled, its trigger catches enemies and vehicles:
// they lose their colliders and AI, turn kinematic and ride the spinning tornado as its
// children. Disabling it flings everything caught along the octopus's forward at once and
// shakes the camera.
#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/physics/collider.h"

namespace sc::game {

class Tornado : public sc::Component {
  SC_COMPONENT(Tornado, sc::Component)

 public:
  static constexpr float kEnemyFling = 75;
  static constexpr float kOtherFling = 100;
  static constexpr float kVehicleLift = 2;  // m
  static constexpr int kReserved = 32;      // catches held without allocating

  sc::Ref<sc::Collider> _collider;
  std::vector<sc::Ref<sc::SceneObject>> caught;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(sc::Collider& other) override;

  static void Describe(sc::TypeBuilder<Tornado>& t) {
    SC_FIELD(t, _collider);
    SC_FIELD(t, caught);
  }

 private:
  bool Holds(const sc::SceneObject& o) const;
  void Catch(sc::SceneObject& body, bool isVehicle);
  void Fling(sc::SceneObject& body);

  std::vector<sc::Collider*> colliders_;  // scratch for Catch
  bool ready_ = false;                    // the first frame's own switch-off throws nothing
};

// Turns `body` into a held object: its colliders, navigation agent and AI shooter off, its rigid
// body kinematic with no constraints. Shared by the tornado and the grab.
void HoldStill(sc::SceneObject& body, std::vector<sc::Collider*>& scratch);

}  // namespace sc::game
