/*
 * Converts events, states and transitions to and from short lists in which position gives meaning
 * and the last item may be left out. Each Set fills a local value and moves it into dst only after
 * every check has passed, so a rejected list leaves dst as it was.
 */
#include "engine/anim/animator_data.h"

namespace sc {
namespace {

bool IsPlainArgument(const Value& v) {
  return v.IsNone() || v.Is<int>() || v.Is<float>() || v.Is<bool>() || v.Is<std::string>();
}

bool ReadString(const Value& v, std::string& out) {
  // The comma operator assigns first and then returns true; out is untouched when the value is not
  // a string.
  if (auto* s = v.As<std::string>()) return out = *s, true;
  return false;
}

}  // namespace

Value FieldCodec<AnimationEvent>::Get(const AnimationEvent& e) {
  ValueList list{Value(e.time), Value(e.operation)};
  // An event without an argument is written as two items, such as [0.5, "Step"], and Set accepts
  // both lengths.
  if (!e.argument.IsNone()) list.push_back(e.argument);
  return Value(std::move(list));
}

bool FieldCodec<AnimationEvent>::Set(AnimationEvent& dst, const Value& v) {
  const ValueList* list = v.As<ValueList>();
  if (!list || list->size() < 2 || list->size() > 3) return false;
  AnimationEvent e;
  if (!(*list)[0].ToFloat(e.time) || !ReadString((*list)[1], e.operation)) return false;
  if (e.operation.empty()) return false;
  if (list->size() == 3) e.argument = (*list)[2];
  if (!IsPlainArgument(e.argument)) return false;
  dst = std::move(e);
  return true;
}

Value FieldCodec<AnimatorState>::Get(const AnimatorState& s) {
  return Value(ValueList{Value(s.name), Value(s.length), Value(s.loop),
                         FieldCodec<std::vector<AnimationEvent>>::Get(s.events), Value(s.next)});
}

bool FieldCodec<AnimatorState>::Set(AnimatorState& dst, const Value& v) {
  const ValueList* list = v.As<ValueList>();
  if (!list || list->size() < 4 || list->size() > 5) return false;
  AnimatorState s;
  if (!ReadString((*list)[0], s.name) || s.name.empty()) return false;
  // A length of 0 is accepted; NormalizedTime reports 1 for such a state.
  if (!(*list)[1].ToFloat(s.length) || s.length < 0) return false;
  if (!(*list)[2].ToBool(s.loop)) return false;
  if (!FieldCodec<std::vector<AnimationEvent>>::Set(s.events, (*list)[3])) return false;
  // A missing or None fifth item leaves next empty, which Rebuild treats as no following state.
  if (list->size() == 5 && !(*list)[4].IsNone() && !ReadString((*list)[4], s.next)) return false;
  dst = std::move(s);
  return true;
}

Value FieldCodec<AnimatorTransition>::Get(const AnimatorTransition& t) {
  return Value(ValueList{Value(t.from), Value(t.to), Value(t.parameter), Value(t.value)});
}

bool FieldCodec<AnimatorTransition>::Set(AnimatorTransition& dst, const Value& v) {
  const ValueList* list = v.As<ValueList>();
  if (!list || list->size() < 3 || list->size() > 4) return false;
  AnimatorTransition t;
  if (!ReadString((*list)[0], t.from) || !ReadString((*list)[1], t.to) ||
      !ReadString((*list)[2], t.parameter)) {
    return false;
  }
  // An empty from is allowed, because Rebuild reads it as any state.
  if (t.to.empty() || t.parameter.empty()) return false;
  // With three items, value keeps the default from AnimatorTransition.
  if (list->size() == 4 && !(*list)[3].ToBool(t.value)) return false;
  dst = std::move(t);
  return true;
}

}  // namespace sc
