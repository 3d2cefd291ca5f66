/*
 * Casts one ray a frame from its object and turns the result into a crosshair look. Awake caches
 * the input, physics and animator handles and selects weapon 0, which fills the crosshair
 * references that Update and Show work on. Show repaints the idle crosshair only when the look
 * changes, with shown_ as its memory.
 */
#include "game/shooter/tps_cross_hair_handler.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"
#include "engine/scene/runtime_services.h"

namespace sc::game {

void TPSCrossHairHandler::Awake() {
  physics_ = sc::PhysicsService::Find(GetWorld());
  input_ = &sc::GetInput(GetWorld());
  fire_ = input_->FindButton("Fire1");
  run_ = input_->FindButton("CrossHairRun");
  runHash_ = sc::Animator::StringToHash("isRun");
  ChangeWeaponByID(0);
}

void TPSCrossHairHandler::ChangeWeaponByID(int id) {
  if (id < 0 || id >= static_cast<int>(crossHairs.size()) ||
      !crossHairs[static_cast<std::size_t>(id)]) {
    return;
  }
  sc::SceneObject& group = *crossHairs[static_cast<std::size_t>(id)];
  // A group with fewer than two children leaves the missing part null, and later uses test for
  // that.
  idleCrossHair_ = group.ChildCount() > 0 ? group.Child(0) : nullptr;
  onFireCrossHair_ = group.ChildCount() > 1 ? group.Child(1) : nullptr;
  group.SetActive(true);
  idleCrossHairImage_ = idleCrossHair_ ? idleCrossHair_->GetComponent<sc::Graphic>() : nullptr;
  idleSprite_ = idleCrossHair_ ? idleCrossHair_->GetComponent<sc::Image>() : nullptr;
  crossHairAnimator_ = idleCrossHair_ ? idleCrossHair_->GetComponent<sc::Animator>() : nullptr;
  // -1 matches neither look, so the next Show paints the newly chosen crosshair even if the target
  // has not changed.
  shown_ = -1;
}

void TPSCrossHairHandler::Update() {
  bool firing = input_->GetButton(fire_);
  sc::PhysicsHit hit;
  Vec3 dir = Object().Forward();
  // The start moves forward and the length shrinks by the same amount, so the ray still ends at
  // `range`: with skipNear 2 and range 100 it covers 2 m to 100 m.
  Vec3 from = Object().Position() + dir * skipNear;
  bool struck = physics_ && physics_->Raycast(from, dir, range - skipNear,
                                              static_cast<std::uint32_t>(mask), false, hit);
  onEnemy_ = struck && hit.collider->Object().Layer() == kEnemyLayer;
  // A ray that meets nothing leaves the last picture and colour in place.
  if (struck) Show(onEnemy_, firing);
  // Needed apart from Show, which is not called when the ray meets nothing.
  if (!firing && onFireCrossHair_) onFireCrossHair_->SetActive(false);
  if (crossHairAnimator_) crossHairAnimator_->SetBool(runHash_, input_->GetButton(run_));
}

void TPSCrossHairHandler::Show(bool onEnemy, bool firing) {
  // Set before the early return, since fire can be pressed or released while the look stays the
  // same.
  if (onFireCrossHair_) onFireCrossHair_->SetActive(onEnemy && firing);
  int look = onEnemy ? 1 : 0;
  if (look == shown_) return;
  shown_ = look;
  const std::vector<std::string>& pictures =
      onEnemy ? weaponsEnemyCrossHairStates : weaponsIdleCrossHairStates;
  if (idleSprite_ && weaponID >= 0 && weaponID < static_cast<int>(pictures.size())) {
    idleSprite_->sprite = pictures[static_cast<std::size_t>(weaponID)];
  }
  if (idleCrossHairImage_) {
    idleCrossHairImage_->SetColor(onEnemy ? sc::Color(1, 0, 0, 1) : sc::Color::White());
  }
}

}  // namespace sc::game
