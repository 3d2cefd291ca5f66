/*
 * Converts a Value's stored alternative to a bool, int or float, and renders any alternative as
 * text. Each numeric conversion tries the alternatives it accepts in turn and returns false when
 * none fits. The text form comes from a visitor that calls back into ToText for list elements.
 */
#include "engine/core/value.h"

#include <fmt/format.h>

#include "engine/core/component.h"
#include "engine/core/format.h"
#include "engine/core/scene_object.h"

namespace sc {

// `out` is written only on success, so a caller may pass a live field directly and keep its old
// value on failure. Floats are refused, even 0 and 1.
bool Value::ToBool(bool& out) const {
  if (auto* b = As<bool>()) return out = *b, true;
  if (auto* i = As<int>()) return out = *i != 0, true;
  return false;
}

bool Value::ToInt(int& out) const {
  if (auto* i = As<int>()) return out = *i, true;
  if (auto* f = As<float>()) {
    // NaN and floats beyond the int range have no int to stand for; the cast would be undefined.
    if (!(*f >= -2147483648.0f && *f < 2147483648.0f)) return false;
    // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    return out = static_cast<int>(*f), true;
  }
  if (auto* b = As<bool>()) return out = *b ? 1 : 0, true;
  return false;
}

bool Value::ToFloat(float& out) const {
  if (auto* f = As<float>()) return out = *f, true;
  // Ints beyond 2^24 may be rounded: 16777217 becomes 16777216.
  if (auto* i = As<int>()) return out = static_cast<float>(*i), true;
  return false;
}

namespace {

std::string VecText(std::initializer_list<float> parts) {
  std::string s = "(";
  bool first = true;
  for (float p : parts) {
    if (!first) s += ", ";
    s += FormatFloat(p);
    first = false;
  }
  return s + ")";
}

// std::visit needs an overload for every alternative of Value's data, so a new alternative needs
// one here too.
struct TextVisitor {
  std::string operator()(std::monostate) const { return "none"; }
  std::string operator()(bool b) const { return b ? "true" : "false"; }
  std::string operator()(int i) const { return std::to_string(i); }
  std::string operator()(float f) const { return FormatFloat(f); }
  std::string operator()(const std::string& s) const { return s; }
  std::string operator()(Vec2 v) const { return VecText({v.x, v.y}); }
  std::string operator()(Vec3 v) const { return VecText({v.x, v.y, v.z}); }
  std::string operator()(Quat q) const { return VecText({q.x, q.y, q.z, q.w}); }
  std::string operator()(Color c) const { return "RGBA" + VecText({c.r, c.g, c.b, c.a}); }
  std::string operator()(const Ref<SceneObject>& r) const {
    return r ? r->Name() : std::string("null");
  }
  std::string operator()(const Ref<Component>& r) const {
    return r ? fmt::format("{} ({})", r->Object().Name(), r->TypeName()) : std::string("null");
  }
  // Strings inside a list are not quoted, so a list of "a, b" and a list of "a" and "b" both read
  // [a, b].
  std::string operator()(const ValueList& list) const {
    std::string s = "[";
    for (size_t i = 0; i < list.size(); ++i) {
      if (i) s += ", ";
      s += list[i].ToText();
    }
    return s + "]";
  }
};

}  // namespace

std::string Value::ToText() const { return std::visit(TextVisitor{}, data); }

}  // namespace sc
