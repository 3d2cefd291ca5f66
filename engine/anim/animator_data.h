// Animation data for animators, as scene fields: states with their clips' lengths and
// events, and transitions driven by parameters. There are no poses here; a state is a named
// stretch of time.
//
// Value forms (what a scene loader builds, and what the fields read back as):
//
//   state       [name, length, loop, events, next]   next may be left off or "" (none)
//   event       [time, "Operation"] or [time, "Operation", argument]
//   transition  [from, to, parameter] or [from, to, parameter, boolValue]
//
//   length, time   seconds (numbers); an event's time is clamped to its state's length
//   loop           bool; a looping state wraps and fires its events on every pass
//   next           the state entered when a non-looping state's clip ends
//   from           a state name, or "" / "Any" for every state
//   parameter      a trigger (the transition consumes it) or a bool that must equal
//                  boolValue (default true); a bool transition never re-enters the state it
//                  leads to
//   argument       int, float, bool or string, passed to the operation
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/core.h"

namespace sc {

class Animator;

class AnimationEvent {
 public:
  float time = 0;
  std::string operation;
  Value argument;

 private:
  friend class Animator;
  // Receivers on the animator's object, found at the first firing and kept while the
  // object's component list stays the same.
  std::vector<std::pair<Ref<Component>, const OpInfo*>> receivers_;
  int resolvedForCount_ = -1;
  bool warned_ = false;
};

struct AnimatorState {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<AnimationEvent> events;
  std::string next;
};

struct AnimatorTransition {
  std::string from;
  std::string to;
  std::string parameter;
  bool value = true;
};

// Records: scene data writes objects keyed by slot name or positional lists.
template <>
struct FieldCodec<AnimationEvent> {
  static FieldType Type() {
    return FieldType::MakeRecord({{"time", FieldKind::Float},
                                  {"operation", FieldKind::String},
                                  {"argument", FieldKind::Any, true}});
  }
  static Value Get(const AnimationEvent& e);
  static bool Set(AnimationEvent& dst, const Value& v);
};

template <>
struct FieldCodec<AnimatorState> {
  static FieldType Type() {
    return FieldType::MakeRecord({{"name", FieldKind::String},
                                  {"length", FieldKind::Float},
                                  {"loop", FieldKind::Bool},
                                  {"events", FieldCodec<std::vector<AnimationEvent>>::Type()},
                                  {"next", FieldKind::String, true}});
  }
  static Value Get(const AnimatorState& s);
  static bool Set(AnimatorState& dst, const Value& v);
};

template <>
struct FieldCodec<AnimatorTransition> {
  static FieldType Type() {
    return FieldType::MakeRecord({{"from", FieldKind::String},
                                  {"to", FieldKind::String},
                                  {"parameter", FieldKind::String},
                                  {"value", FieldKind::Bool, true}});
  }
  static Value Get(const AnimatorTransition& t);
  static bool Set(AnimatorTransition& dst, const Value& v);
};

}  // namespace sc
