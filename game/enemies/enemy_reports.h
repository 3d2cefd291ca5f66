// How a death reaches sibling components that answer a message by operation name (the
// street-prop reactions and the throwable's effects, which this subsystem does not link).
// Each runs on a hit or a death, never per frame.
#pragma once

#include <string_view>

#include "engine/core/core.h"

namespace sc::game {

// Calls the argument-less operation `op` on every component of `object` that has one; the
// others are skipped without a word.
void SendToComponents(sc::SceneObject& object, std::string_view op);
// Enables the component of the named type on `object`, if it carries one.
void EnableComponentOfType(sc::SceneObject& object, std::string_view typeName);

}  // namespace sc::game
