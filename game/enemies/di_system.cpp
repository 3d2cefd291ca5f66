/*
 * Connects hit reports, which need no instance, to the system that is enabled. ReportAttacker asks
 * the shared sight test and raises the shared event; OnEnable has tied both to this object, and
 * Create then renews or builds the arrow. The stored callbacks hold a Ref and test it before use,
 * so they do nothing once the system is gone.
 */
#include "game/enemies/di_system.h"

namespace sc::game {

namespace {

DI_System* sightOwner = nullptr;

}  // namespace

void DI_System::OnEnable() {
  sc::Ref<DI_System> self = this;
  createToken_ = CreateIndicator.Subscribe([self](sc::SceneObject* target) {
    if (self) self->Create(target);
  });
  CheckIfObjectInSight = [self](sc::SceneObject* t) { return self && self->InSight(t); };
  sightOwner = this;
}

void DI_System::OnDisable() {
  CreateIndicator.Unsubscribe(createToken_);
  // If another system was enabled later, the hook is already its own and must survive this one
  // being disabled.
  if (sightOwner == this) {
    CheckIfObjectInSight = nullptr;
    sightOwner = nullptr;
  }
}

void DI_System::ReportAttacker(sc::SceneObject* attacker) {
  // The hook is tested first because calling an empty std::function throws.
  if (!attacker || !CheckIfObjectInSight || CheckIfObjectInSight(attacker)) return;
  CreateIndicator.Invoke(attacker);
}

bool DI_System::InSight(sc::SceneObject* t) const {
  if (!t || !camera) return false;
  Vec3 v = camera->WorldToViewportPoint(t->Position());
  // The depth test is needed because a point behind the camera can also project into the 0 to 1
  // range.
  return v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1 && v.z > 0;
}

void DI_System::Create(sc::SceneObject* target) {
  if (!target) return;
  auto found = Indicators.find(target);
  if (found != Indicators.end() && found->second) {
    found->second->Restart();
    return;
  }
  if (!indicatorPrefab) return;
  sc::World& world = GetWorld();
  // Cloned detached so that the name and parent are set before the arrow enters the scene.
  sc::SceneObject& arrow = world.CloneDetached(*indicatorPrefab);
  arrow.SetName(indicatorPrefab->Name() + " " + target->Name());
  if (holder) arrow.SetParent(holder.Get(), false);
  world.PlaceInScene(arrow);
  DamageIndicator* indicator = arrow.GetComponent<DamageIndicator>();
  if (!indicator) indicator = arrow.AddComponent<DamageIndicator>();
  sc::Ref<DI_System> self = this;
  // The raw target pointer serves only as the map key here and is never followed, so the target
  // may be gone by then.
  indicator->Register(target, player.Get(), [self, target] {
    if (self) self->Indicators.erase(target);
  });
  Indicators[target] = indicator;
}

}  // namespace sc::game
