// OctopusPowerHandler: the octopus form's two super powers. Its buttons set an animator
// trigger; the animations call back: the jump attack's landing hits everything within 15 m
// for 500, and the spin runs the tornado from its start event to its end event, with the spin
// button locked in between. The form's camera sits farther back ("OctopusState").
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/robot_city/abilities/tornado.h"
#include "packages/character_controller/third_person_input.h"

namespace sc::game {

class OctopusPowerHandler : public sc::Component {
  SC_COMPONENT(OctopusPowerHandler, sc::Component)

 public:
  static constexpr float kJumpAttackReach = 15;  // m
  static constexpr int kJumpAttackDamage = 500;

  sc::Ref<sc::Animator> octopusAnimator;
  sc::Ref<Tornado> _tornado;
  sc::Ref<sc::Collider> tornadoSphereCollider;
  sc::Ref<sc::pkg::ThirdPersonInput> _tpInput;
  sc::Ref<sc::Button> spinPowerBtn;

  void Awake() override;
  void LateUpdate() override;

  void PerformSuperPower(const std::string& _powerName);
  void OnJumpAttackFinish();
  void OnSpinPowerStart();
  void OnSpinPowerFinish();
  void OnSpinPowerBtnClick();

  static void Describe(sc::TypeBuilder<OctopusPowerHandler>& t);

 private:
  std::vector<sc::Collider*> near_;  // scratch for the jump attack
  std::vector<const void*> struck_;  // who the landing already hit
};

}  // namespace sc::game
