// A dynamically typed value: what scene data, play scripts and bound operations pass
// around by name. Numbers convert between int and float where a field or argument asks.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace sc {

class SceneObject;
class Component;
struct Value;
using ValueList = std::vector<Value>;

struct Value {
  using Storage = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Quat,
                               Color, Ref<SceneObject>, Ref<Component>, ValueList>;
  Storage data;

  Value() = default;
  Value(bool v) : data(v) {}
  Value(int v) : data(v) {}
  Value(float v) : data(v) {}
  Value(double v) : data(static_cast<float>(v)) {}
  Value(const char* v) : data(std::string(v)) {}
  Value(std::string v) : data(std::move(v)) {}
  Value(Vec2 v) : data(v) {}
  Value(Vec3 v) : data(v) {}
  Value(Quat v) : data(v) {}
  Value(Color v) : data(v) {}
  Value(Ref<SceneObject> v) : data(v) {}
  Value(Ref<Component> v) : data(v) {}
  Value(ValueList v) : data(std::move(v)) {}

  bool IsNone() const { return std::holds_alternative<std::monostate>(data); }
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(data);
  }
  template <class T>
  const T* As() const {
    return std::get_if<T>(&data);
  }

  // Conversions used by fields and operation arguments. They return false when the
  // value cannot stand for the asked type (a string is never a number, a float beyond the
  // int range or NaN is no int).
  bool ToBool(bool& out) const;
  bool ToInt(int& out) const;
  bool ToFloat(float& out) const;

  // Human-readable text, for logs and the runner's `print`.
  std::string ToText() const;
};

}  // namespace sc
