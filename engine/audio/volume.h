// A loudness factor held in 0..1 (0 = silent, 1 = as recorded). Every write clamps, whether
// it comes from game code, scene data, a copy or a tool: -1 reads back as 0, 2 as 1. NaN is
// stored as 0.
#pragma once

#include "engine/core/type_builder.h"

namespace sc {

class Volume {
 public:
  constexpr Volume(float v = 1) : value_(Fit(v)) {}
  constexpr operator float() const { return value_; }
  constexpr Volume& operator=(float v) {
    value_ = Fit(v);
    return *this;
  }

 private:
  static constexpr float Fit(float v) { return v == v ? Clamp01(v) : 0.0f; }
  float value_;
};

template <>
struct FieldCodec<Volume> {
  static FieldType Type() { return {FieldKind::Float}; }
  static Value Get(Volume v) { return Value(static_cast<float>(v)); }
  static bool Set(Volume& dst, const Value& v) {
    float f = 0;
    if (!v.ToFloat(f)) return false;
    dst = f;
    return true;
  }
};

}  // namespace sc
