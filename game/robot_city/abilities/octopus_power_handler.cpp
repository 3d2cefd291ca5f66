/*
 * Answers calls from the power buttons and the animation events: it sets an animator trigger,
 * deals damage around the body, or switches the tornado and its collider together. A landing
 * gathers nearby colliders into one reused list and notes each victim in a second, so both lists
 * mean something only during that call. The spin runs as click, start, finish, and the late update
 * keeps asking for the octopus camera state for as long as another state is current.
 */
#include "game/robot_city/abilities/octopus_power_handler.h"

#include <algorithm>

#include "engine/physics/physics_service.h"
#include "packages/character_controller/ai_characters.h"
#include "packages/weapon_launcher/damage_receiver.h"

namespace sc::game {

namespace {

const std::string kOctopusState = "OctopusState";
constexpr int kReserved = 64;

// The receiver on the object itself (a parent's does not count for a blast).
sc::pkg::DamageReceiver* ReceiverOn(const sc::SceneObject& o) {
  for (int i = 0; i < o.ComponentCount(); ++i) {
    sc::Component* c = o.ComponentAt(i);
    // Disabled or dying components are passed over, so a later live receiver on the same object
    // can still be found.
    if (!c->IsEnabled() || c->IsDestroyPending()) continue;
    if (auto* r = dynamic_cast<sc::pkg::DamageReceiver*>(c)) return r;
  }
  return nullptr;
}

}  // namespace

void OctopusPowerHandler::Awake() {
  near_.reserve(kReserved);
  struck_.reserve(kReserved);
}

void OctopusPowerHandler::LateUpdate() {
  sc::pkg::ThirdPersonInput* input = _tpInput.Get();
  sc::pkg::ThirdPersonCamera* camera = input ? input->tpCamera.Get() : nullptr;
  // Comparing names first means the smooth change is not requested again each frame once the state
  // is current.
  if (camera && camera->CurrentStateName() != kOctopusState) {
    camera->ChangeStateSmooth(kOctopusState);
  }
}

void OctopusPowerHandler::PerformSuperPower(const std::string& _powerName) {
  if (sc::Animator* anim = octopusAnimator.Get()) anim->SetTrigger(_powerName);
}

void OctopusPowerHandler::OnJumpAttackFinish() {
  sc::PhysicsService* physics = sc::PhysicsService::Find(GetWorld());
  if (!physics) return;
  // The mask ~0u sets every layer bit, so choosing who gets hurt is left to the loop below.
  physics->OverlapSphere(Object().Position(), kJumpAttackReach, ~0u, false, near_);
  struck_.clear();
  // A body with several colliders is struck once.
  auto firstStrike = [this](const void* who) {
    if (std::find(struck_.begin(), struck_.end(), who) != struck_.end()) return false;
    struck_.push_back(who);
    return true;
  };
  for (sc::Collider* c : near_) {
    sc::SceneObject& o = c->Object();
    // The player's own body is left out here, since the blast is centred on this object.
    if (sc::pkg::DamageReceiver* receiver = ReceiverOn(o);
        receiver && !receiver->IsPlayerBody() && firstStrike(receiver)) {
      receiver->ReceiveHit(kJumpAttackDamage);
    }
    if (auto* ai = o.GetComponent<sc::pkg::AICharacter>(); ai && firstStrike(ai)) {
      sc::pkg::Damage hit;
      hit.damageValue = kJumpAttackDamage;
      hit.hitPosition = Object().Position();
      hit.hitReaction = false;
      hit.reactionId = 0;
      hit.sender = &Object();
      ai->TakeDamage(hit);
    }
  }
}

void OctopusPowerHandler::OnSpinPowerBtnClick() {
  // In this class only OnSpinPowerFinish unlocks the button again, so a click relies on the spin
  // animation reaching its end event.
  if (sc::Button* b = spinPowerBtn.Get()) b->SetInteractable(false);
}

void OctopusPowerHandler::OnSpinPowerStart() {
  if (Tornado* t = _tornado.Get()) t->SetEnabled(true);
  if (sc::Collider* c = tornadoSphereCollider.Get()) c->SetEnabled(true);
}

void OctopusPowerHandler::OnSpinPowerFinish() {
  if (Tornado* t = _tornado.Get()) t->SetEnabled(false);
  if (sc::Collider* c = tornadoSphereCollider.Get()) c->SetEnabled(false);
  if (sc::Button* b = spinPowerBtn.Get()) b->SetInteractable(true);
}

void OctopusPowerHandler::Describe(sc::TypeBuilder<OctopusPowerHandler>& t) {
  SC_FIELD(t, octopusAnimator);
  SC_FIELD(t, _tornado);
  SC_FIELD(t, tornadoSphereCollider);
  SC_FIELD(t, _tpInput);
  SC_FIELD(t, spinPowerBtn);
  SC_OP(t, PerformSuperPower);
  SC_OP(t, OnJumpAttackFinish);
  SC_OP(t, OnSpinPowerStart);
  SC_OP(t, OnSpinPowerFinish);
  SC_OP(t, OnSpinPowerBtnClick);
}

}  // namespace sc::game
