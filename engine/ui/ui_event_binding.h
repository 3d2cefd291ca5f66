// Scene-bound UI event bindings: "when this button is clicked, call Operation on the target
// object's component", configured in scene data and kept apart from run-time listeners.
//
// Value form (what a scene loader builds, and what the field reads back as):
//
//   [target, "Component", "Operation"]             no fixed argument
//   [target, "Component", "Operation", argument]    argument: int, float, bool or string
//
//   target      an object reference (a component reference stands for its object), or none
//   Component   a type name (bases match: "Selectable" finds a Button); "" = the first
//               component of the target that has the operation. "GameObject" names the
//               object itself, whose one operation is SetActive(bool).
//   Operation   an operation declared in the component's Describe block.
//
// A binding without a fixed argument passes the event's own value (the slider's new value,
// the toggle's state, the input field's text) when the operation takes an argument.
// The target's component and operation are looked up once, at the first call, and kept; a
// lookup that fails logs one warning and the binding stays silent. Bindings call their
// operation whether or not the target is active or enabled.
#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace sc {

class UiEventBinding {
 public:
  Ref<SceneObject> target;
  std::string component;
  std::string operation;
  Value argument;

  UiEventBinding() = default;
  UiEventBinding(Ref<SceneObject> t, std::string comp, std::string op, Value arg = {})
      : target(t), component(std::move(comp)), operation(std::move(op)), argument(std::move(arg)) {}

  // Calls the bound operation with the fixed argument, or with `eventValue` when there is
  // none and the operation takes one. False when nothing could be called.
  bool Invoke(const Value& eventValue = {});

  // Converts from and to the value form above.
  bool FromValue(const Value& v);
  Value ToValue() const;

 private:
  enum class Resolved { No, Component, SetActive, Failed };
  bool Resolve();
  bool Fail(const std::string& why);

  Resolved state_ = Resolved::No;
  Ref<Component> resolvedComponent_;
  const OpInfo* resolvedOp_ = nullptr;
};

// Calls every binding in order with the event's value. A bound operation may append to
// the list but must not replace or shrink it.
void InvokeAll(std::vector<UiEventBinding>& bindings, const Value& eventValue = {});

template <>
struct FieldCodec<UiEventBinding> {
  // A record (see the top of this file): scene data writes
  // {"target": "Canvas/Panel", "component": "Menu", "operation": "Open", "argument": 2}.
  static FieldType Type() {
    return FieldType::MakeRecord({{"target", FieldKind::Object},
                                  {"component", FieldKind::String},
                                  {"operation", FieldKind::String},
                                  {"argument", FieldKind::Any, true}});
  }
  static Value Get(const UiEventBinding& b) { return b.ToValue(); }
  static bool Set(UiEventBinding& dst, const Value& v) { return dst.FromValue(v); }
};

}  // namespace sc
