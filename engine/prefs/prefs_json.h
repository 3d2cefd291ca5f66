// The preference file's text form, kept apart from the store so the store never sees JSON.
//
// One entry per key: {"Key": {"type": "int" | "float" | "string", "value": ...}}. Floats are
// written in the shortest form that reads back to the same bits, always with a '.' or an
// exponent (so -0.0 keeps its sign); NaN and infinities are written as the strings "nan",
// "inf" and "-inf". Text is UTF-8; invalid bytes are written as U+FFFD.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/pref_value.h"

namespace sc {

// Appends `text` as a quoted JSON string.
void AppendJsonString(std::string& out, std::string_view text);

// Appends `"key": {"type": ..., "value": ...}`.
void AppendPrefsJsonEntry(std::string& out, std::string_view key, const PrefValue& value);

// A key left out of a read: its entry was well-formed JSON but not a value of its type.
struct DroppedPref {
  std::string key;
  std::string reason;  // "the value is not a valid int", "it has no \"type\"", ...
};

// Reads a whole preference file. On success fills `out` (in file order; a repeated key appears
// twice) and returns true; an entry whose value is missing, of the wrong type, out of range or
// of an unknown type goes to `dropped` instead of `out`. Returns false and describes the first
// fault in `error` when the text is not JSON of the file's shape (nested objects and arrays
// inside an entry included).
bool ParsePrefsJson(std::string_view text, std::vector<std::pair<std::string, PrefValue>>& out,
                    std::vector<DroppedPref>& dropped, std::string& error);

}  // namespace sc
