// The value kinds a preference can hold, shared by the store and its file codec.
#pragma once

#include <string>

namespace sc {

enum class PrefType { Int, Float, String };

// One stored value. Only the field named by `type` is meaningful; `s` keeps its capacity when
// the key changes type so flipping a key back and forth does not reallocate.
struct PrefValue {
  PrefType type = PrefType::Int;
  int i = 0;
  float f = 0.0f;
  std::string s;
};

// "int", "float" or "string": the spelling used in the file and by the `prefs show` tool.
const char* PrefTypeName(PrefType type);

}  // namespace sc
