// Per-robot statistics of the selection screen, as plain records: CarSpecs holds the bar
// fills (0..1), NewCarSpecs the numbers printed beside the bars, one value per bar.
//
// Record value form: {"values": [0.6, 0.8, 0.4]}.
#pragma once

#include <vector>

#include "engine/core/core.h"

namespace sc::game {

struct CarSpecs {
  std::vector<float> values;
};

struct NewCarSpecs {
  std::vector<float> values;
};

// Both records share one value form.
template <class Record>
struct SpecsCodec {
  static sc::FieldType Type() {
    return sc::FieldType::MakeRecord({{"values", sc::FieldCodec<std::vector<float>>::Type()}});
  }
  static sc::Value Get(const Record& r) {
    return sc::Value(sc::ValueList{sc::FieldCodec<std::vector<float>>::Get(r.values)});
  }
  static bool Set(Record& dst, const sc::Value& v) {
    const sc::ValueList* list = v.As<sc::ValueList>();
    if (!list || list->size() != 1) return false;
    return sc::FieldCodec<std::vector<float>>::Set(dst.values, (*list)[0]);
  }
};

}  // namespace sc::game

template <>
struct sc::FieldCodec<sc::game::CarSpecs> : sc::game::SpecsCodec<sc::game::CarSpecs> {};
template <>
struct sc::FieldCodec<sc::game::NewCarSpecs> : sc::game::SpecsCodec<sc::game::NewCarSpecs> {};
