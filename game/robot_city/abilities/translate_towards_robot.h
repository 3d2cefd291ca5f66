// TranslateTowardsRobot: an object the robot's powers draw in. It flies in fast (`Istranslate`,
// stopping 5 m short) or glides in (`IstranslateUp`); a kick sends it off free and wrecks it
// two seconds later, and the flying power wrecks it at once.
#pragma once

#include "engine/core/core.h"

namespace sc::game {

class TranslateTowardsRobot : public sc::Component {
  SC_COMPONENT(TranslateTowardsRobot, sc::Component)

 public:
  static constexpr float kFlySpeed = 20;     // m/s
  static constexpr float kStopDistance = 5;  // m
  static constexpr float kEnemyKick = 60;
  static constexpr float kOtherKick = 2;  // x mass
  static constexpr float kKickDeath = 2;  // s
  static constexpr int kWreckDamage = 5000;

  sc::Ref<sc::SceneObject> TargetPos;
  bool stop = false;
  bool Istranslate = false;
  bool IstranslateUp = false;

  void Start() override;
  void Update() override;

  void ApplyKick(sc::Vec3 dir);
  void FyingPower();
  void Dead();

  static void Describe(sc::TypeBuilder<TranslateTowardsRobot>& t) {
    SC_FIELD(t, TargetPos);
    SC_FIELD(t, stop);
    SC_FIELD(t, Istranslate);
    SC_FIELD(t, IstranslateUp);
    SC_OP(t, ApplyKick);
    SC_OP(t, FyingPower);
    SC_OP(t, Dead);
  }
};

}  // namespace sc::game
