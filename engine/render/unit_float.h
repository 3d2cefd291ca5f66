// A float field held in 0..1 (fill amounts, alphas, fades). Every write clamps, whether it
// comes from game code, scene data, a copy or a tool, so a value of 1.7 reads back as 1 and
// -1 reads back as 0. NaN is stored as 0.
#pragma once

#include "engine/core/type_builder.h"

namespace sc {

class UnitFloat {
 public:
  constexpr UnitFloat(float v = 0) : value_(Fit(v)) {}
  constexpr operator float() const { return value_; }
  constexpr UnitFloat& operator=(float v) {
    value_ = Fit(v);
    return *this;
  }
  constexpr UnitFloat& operator+=(float d) { return *this = value_ + d; }
  constexpr UnitFloat& operator-=(float d) { return *this = value_ - d; }

 private:
  static constexpr float Fit(float v) { return v == v ? Clamp01(v) : 0.0f; }
  float value_;
};

template <>
struct FieldCodec<UnitFloat> {
  static FieldType Type() { return {FieldKind::Float}; }
  static Value Get(UnitFloat v) { return Value(static_cast<float>(v)); }
  static bool Set(UnitFloat& dst, const Value& v) {
    float f = 0;
    if (!v.ToFloat(f)) return false;
    dst = f;
    return true;
  }
};

}  // namespace sc
