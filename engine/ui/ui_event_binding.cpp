/*
 * Calls an operation on a scene object or component that is identified by name. Invoke looks the
 * names up on first use and keeps the result for later calls. A failed lookup is kept too, so it
 * is logged once and later calls return false. FromValue and ToValue convert a binding from and to
 * a value list.
 */
#include "engine/ui/ui_event_binding.h"

namespace sc {
namespace {

constexpr const char* kObjectPseudoType = "GameObject";

// Walks up the base types, so a binding that names a base also finds derived components.
bool IsNamed(const TypeInfo& type, const std::string& name) {
  for (const TypeInfo* t = &type; t; t = t->Base()) {
    if (t->Name() == name) return true;
  }
  return false;
}

std::string Describe(const UiEventBinding& b) {
  std::string where = b.target ? b.target->Path() : std::string("(missing)");
  return where + " " + (b.component.empty() ? std::string("*") : b.component) + "." + b.operation;
}

}  // namespace

bool UiEventBinding::Fail(const std::string& why) {
  if (state_ != Resolved::Failed) Log::Warning("UI event binding " + Describe(*this) + ": " + why);
  state_ = Resolved::Failed;
  return false;
}

bool UiEventBinding::Resolve() {
  SceneObject* o = target.Get();
  if (!o) return Fail("the target is missing");
  if (component == kObjectPseudoType) {
    if (operation != "SetActive") return Fail("objects only have SetActive");
    state_ = Resolved::SetActive;
    return true;
  }
  // Takes the first component that matches the name and has the operation; one that matches by
  // name alone is passed over. An empty name accepts any component.
  for (int i = 0; i < o->ComponentCount(); ++i) {
    Component* c = o->ComponentAt(i);
    if (!component.empty() && !IsNamed(c->GetTypeInfo(), component)) continue;
    if (const OpInfo* op = c->GetTypeInfo().FindOp(operation)) {
      resolvedComponent_ = c;
      resolvedOp_ = op;
      state_ = Resolved::Component;
      return true;
    }
  }
  return Fail("no such component and operation on the target");
}

bool UiEventBinding::Invoke(const Value& eventValue) {
  // The component is gone, but the target may hold another match, so look again.
  if (state_ == Resolved::Component && !resolvedComponent_) state_ = Resolved::No;
  if (state_ == Resolved::No && !Resolve()) return false;
  if (state_ == Resolved::Failed) return false;
  const Value& arg = argument.IsNone() ? eventValue : argument;
  if (state_ == Resolved::SetActive) {
    SceneObject* o = target.Get();
    bool active = false;
    if (!o) return Fail("the target is missing");
    if (!arg.ToBool(active)) {
      // An unsuitable argument does not mark the binding failed; a later event may bring one that
      // fits.
      Log::Warning("UI event binding " + Describe(*this) + " needs a bool, got " + arg.ToText());
      return false;
    }
    o->SetActive(active);
    return true;
  }
  Component* c = resolvedComponent_.Get();
  if (!c || c->IsDestroyPending()) return false;
  // An operation without a parameter gets an empty value, so it can be bound to an event that
  // carries one.
  if (!resolvedOp_->call(*c, resolvedOp_->hasArg ? arg : Value())) {
    Log::Warning("UI event binding " + Describe(*this) + " does not take " + arg.ToText());
    return false;
  }
  return true;
}

bool UiEventBinding::FromValue(const Value& v) {
  const ValueList* list = v.As<ValueList>();
  if (!list || list->size() < 3 || list->size() > 4) return false;
  const Value& t = (*list)[0];
  Ref<SceneObject> newTarget;
  if (auto* o = t.As<Ref<SceneObject>>()) {
    newTarget = *o;
  } else if (auto* c = t.As<Ref<Component>>()) {
    // Only the component's object is kept; the name in the second entry decides which component is
    // called.
    newTarget = *c ? &(*c)->Object() : nullptr;
  } else if (!t.IsNone()) {
    return false;
  }
  const std::string* comp = (*list)[1].As<std::string>();
  const std::string* op = (*list)[2].As<std::string>();
  if (!comp || !op || op->empty()) return false;
  // Three entries mean no fixed argument, so the event's own value is passed on.
  Value arg = list->size() == 4 ? (*list)[3] : Value();
  bool plain =
      arg.IsNone() || arg.Is<int>() || arg.Is<float>() || arg.Is<bool>() || arg.Is<std::string>();
  // The last check before the assignment: a rejected list leaves the binding unchanged.
  if (!plain) return false;
  *this = UiEventBinding(newTarget, *comp, *op, std::move(arg));
  return true;
}

Value UiEventBinding::ToValue() const {
  return Value(ValueList{Value(target), Value(component), Value(operation), argument});
}

void InvokeAll(std::vector<UiEventBinding>& bindings, const Value& eventValue) {
  // By index: a bound operation may add bindings (it must not replace the list).
  for (size_t i = 0; i < bindings.size(); ++i) bindings[i].Invoke(eventValue);
}

}  // namespace sc
