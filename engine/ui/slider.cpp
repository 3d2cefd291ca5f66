/*
 * Constrains a slider's value on write and again on read.
 */
#include "engine/ui/slider.h"

namespace sc {

float Slider::Constrain(float v) const {
  float c = Clamp(v, minValue, maxValue);
  return wholeNumbers ? RoundHalfEven(c) : c;
}

void Slider::SetValue(float v) {
  // Read through the current range: with 8 stored and maxValue lowered to 5, before is 5, so
  // SetValue(5) stores 5 and raises nothing.
  float before = GetValue();
  value.raw_ = Constrain(v);
  float now = value.raw_;
  if (now == before) return;
  World::CallbackScope scope(GetWorld());
  InvokeAll(onValueChanged, Value(now));
  listeners_.Invoke(now);
}

float Slider::NormalizedValue() const {
  float range = maxValue - minValue;
  if (range == 0) return 0;
  return Clamp01((GetValue() - minValue) / range);
}

Value FieldCodec<SliderValueField>::Get(const SliderValueField& f) {
  return Value(f.Owner().GetValue());
}

bool FieldCodec<SliderValueField>::Set(SliderValueField& f, const Value& v) {
  float x = 0;
  // A value that does not convert to a float leaves the slider unchanged.
  if (!v.ToFloat(x)) return false;
  f.Owner().SetValueWithoutNotify(x);
  return true;
}

}  // namespace sc
