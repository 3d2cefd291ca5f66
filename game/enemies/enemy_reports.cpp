/*
 * Walks an object's components in index order and reaches them by operation or type name through
 * their type information, so callers need no concrete class.
 */
#include "game/enemies/enemy_reports.h"

#include "engine/core/type_info.h"

namespace sc::game {

void SendToComponents(sc::SceneObject& object, std::string_view op) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    sc::Component* c = object.ComponentAt(i);
    if (c->IsDestroyPending()) continue;
    // A name match alone is not enough: an operation that takes an argument is passed over.
    const sc::OpInfo* info = c->GetTypeInfo().FindOp(op);
    if (info && !info->hasArg) info->call(*c, sc::Value{});
  }
}

void EnableComponentOfType(sc::SceneObject& object, std::string_view typeName) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    sc::Component* c = object.ComponentAt(i);
    if (c->GetTypeInfo().Name() == typeName) c->SetEnabled(true);
  }
}

}  // namespace sc::game
