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

// Reads a whole preference file. On success fills `out` (in file order; a repeated key appears
// twice) and returns true; otherwise returns false and describes the first fault in `error`.
bool ParsePrefsJson(std::string_view text, std::vector<std::pair<std::string, PrefValue>>& out,
                    std::string& error);

}  // namespace sc
