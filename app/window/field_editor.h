// ImGui editors for registered fields and operation arguments (FieldInfo / OpInfo with
// sc::Value), and the script tokens that repeat an edit in a recording.
#pragma once

#include <string>

#include "engine/core/type_info.h"
#include "engine/core/value.h"

namespace sc::app {

// Draws an editor for `value` of `type` labelled `label`; true when the player changed it
// (then `value` holds the new value). A number with a range hint is a slider over the range.
// Object and component references and lists are shown read-only.
bool EditValue(const char* label, const FieldType& type, Value& value, const FieldHint& hint = {});

// The play-script token for a value the runner's `set` and `call` read back as the same
// value; false for kinds a script cannot write (references, lists, quaternions).
bool ScriptToken(const FieldType& type, const Value& value, std::string& out);

}  // namespace sc::app
