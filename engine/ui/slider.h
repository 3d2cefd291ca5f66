// Sliders: a value kept in minValue..maxValue (whole numbers when wholeNumbers, halves
// rounding to even), with change listeners.
//
// SetValue clamps and, when the value actually changes, raises the scene-bound
// `onValueChanged` bindings (with the new value as their argument unless they carry a fixed
// one), then the run-time listeners. SetValueWithoutNotify and writes through the `value`
// field (scene data, copies, tools) clamp but raise nothing. GetValue always reads the value
// clamped to the current range, so moving minValue or maxValue takes effect at once; the
// stored value follows at the next write.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event_binding.h"

namespace sc {

class Slider;

// The slider's value as a scene field: reads and writes go through its slider, so that they
// see the slider's range (writes do not notify).
class SliderValueField {
 public:
  explicit SliderValueField(Slider* owner) : owner_(owner) {}
  SliderValueField(const SliderValueField&) = delete;
  SliderValueField& operator=(const SliderValueField&) = delete;
  Slider& Owner() const { return *owner_; }

 private:
  friend class Slider;
  Slider* owner_;
  float raw_ = 0;
};

template <>
struct FieldCodec<SliderValueField> {
  static FieldType Type() { return {FieldKind::Float}; }
  static Value Get(const SliderValueField& f);
  static bool Set(SliderValueField& f, const Value& v);
};

class Slider : public Selectable {
  SC_COMPONENT(Slider, Selectable)
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  std::vector<UiEventBinding> onValueChanged;
  // The scene field; game code reads and writes it with GetValue and SetValue.
  SliderValueField value{this};

  float GetValue() const { return Constrain(value.raw_); }
  void SetValue(float v);
  void SetValueWithoutNotify(float v) { value.raw_ = Constrain(v); }
  // The value's place in the range, 0..1 (0 when the range is empty).
  float NormalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(LerpUnclamped(minValue, maxValue, Clamp01(t))); }

  int AddListener(std::function<void(float)> listener) {
    return listeners_.Subscribe(std::move(listener));
  }
  void RemoveListener(int token) { listeners_.Unsubscribe(token); }
  // Removes the run-time listeners only; the scene-bound bindings stay.
  void RemoveAllListeners() { listeners_.Clear(); }
  int ListenerCount() const { return listeners_.Count(); }

  static void Describe(TypeBuilder<Slider>& t) {
    SC_FIELD(t, minValue);
    SC_FIELD(t, maxValue);
    SC_FIELD(t, wholeNumbers);
    SC_FIELD(t, value);
    SC_FIELD(t, onValueChanged);
    SC_OP(t, SetValue);
    SC_OP(t, SetValueWithoutNotify);
    SC_OP(t, SetNormalizedValue);
  }

 private:
  float Constrain(float v) const;

  Event<float> listeners_;
};

}  // namespace sc
