/*
 * Climbs from the touched object through its parents to the first receiver, passing over
 * components that are disabled or about to be destroyed.
 */
#include "packages/weapon_launcher/damage_receiver.h"

namespace sc::pkg {

DamageReceiver* FindDamageReceiver(SceneObject& touched) {
  for (SceneObject* o = &touched; o; o = o->Parent()) {
    for (int i = 0; i < o->ComponentCount(); ++i) {
      Component* c = o->ComponentAt(i);
      if (c->IsDestroyPending() || !c->IsEnabled()) continue;
      if (auto* receiver = dynamic_cast<DamageReceiver*>(c)) return receiver;
    }
  }
  return nullptr;
}

}  // namespace sc::pkg
