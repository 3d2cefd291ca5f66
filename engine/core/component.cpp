/*
 * Passes a component's requests on to its world, which carries out enabling, routines and delayed
 * calls. Apart from SetEnabled and StartRoutine, these methods reach the world through the owning
 * object without checking that there is one, so the component must already be attached. Operations
 * called by name are looked up in the type info and run at once.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_info.h"
#include "engine/core/world.h"

namespace sc {

Component::~Component() = default;

const TypeInfo& Component::StaticType() {
  static const TypeInfo info("Component", nullptr, nullptr, 0);
  return info;
}

const TypeInfo& Component::GetTypeInfo() const { return StaticType(); }

const std::string& Component::TypeName() const { return GetTypeInfo().Name(); }

World& Component::GetWorld() const { return object_->GetWorld(); }

void Component::SetEnabled(bool enabled) {
  // Without an object there is no world to tell, so only the flag changes; otherwise the world
  // makes the change.
  if (!object_) {
    enabled_ = enabled;
    return;
  }
  GetWorld().SetComponentEnabled(*this, enabled);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // A disabled component on an active object passes, since the object's state counts here and
  // enabled_ does not.
  if (!object_ || !object_->ActiveInHierarchy() || destroyPending_) {
    Log::Warning("Coroutine couldn't be started because the game object '" +
                 (object_ ? object_->Name() : std::string("?")) + "' is inactive!");
    return {};
  }
  return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { GetWorld().Routines().Stop(handle); }

void Component::StopAllRoutines() { GetWorld().Routines().StopAll(*this); }

bool Component::Invoke(std::string_view operation, float delay) {
  if (destroyPending_) return false;
  // The period of -1 marks a call that fires once. Whether the component is active is not checked,
  // so a hidden one can still schedule calls.
  return GetWorld().Delayed().Schedule(*this, operation, delay, -1);
}

bool Component::InvokeRepeating(std::string_view operation, float delay, float period) {
  if (destroyPending_) return false;
  return GetWorld().Delayed().Schedule(*this, operation, delay, period);
}

void Component::CancelInvoke(std::string_view operation) {
  GetWorld().Delayed().Cancel(*this, operation);
}

void Component::CancelInvoke() { GetWorld().Delayed().CancelAll(*this); }

bool Component::IsInvoking(std::string_view operation) const {
  return GetWorld().Delayed().IsPending(*this, operation);
}

bool Component::IsInvoking() const { return GetWorld().Delayed().IsPending(*this); }

bool Component::CallOperation(std::string_view operation, const Value& arg) {
  const OpInfo* op = GetTypeInfo().FindOp(operation);
  if (!op) {
    Log::Warning(TypeName() + " has no operation " + std::string(operation));
    return false;
  }
  // The call itself reports whether the argument fits, so a mismatch shows up only here, after the
  // name was found.
  if (!op->call(*this, arg)) {
    Log::Warning(TypeName() + "." + std::string(operation) + " does not take " + arg.ToText());
    return false;
  }
  return true;
}

}  // namespace sc
