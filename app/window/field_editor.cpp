/*
 * Draws an ImGui widget suited to a field's kind and writes script tokens for the same kinds of
 * value. Editing works on a local copy made each frame, and the caller's `Value` is replaced only
 * when the widget reports a change. Kinds without an editor are shown as text. A recorded edit can
 * then be written through `ScriptToken`, which reports the kinds it has no form for.
 */
#include "app/window/field_editor.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "app/window/recorder.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace sc::app {
namespace {

bool EditEnum(const char* label, const FieldType& type, Value& value) {
  int current = 0;
  value.ToInt(current);
  const auto& names = *type.enumNames;
  // A stored index outside the name list shows "?" and selects no entry, but the player can still
  // pick a valid one.
  const char* shown = current >= 0 && current < static_cast<int>(names.size())
                          ? names[static_cast<size_t>(current)].c_str()
                          : "?";
  bool changed = false;
  // ImGui wants `EndCombo` only when `BeginCombo` returned true, so it stays inside this block.
  if (ImGui::BeginCombo(label, shown)) {
    for (size_t i = 0; i < names.size(); ++i) {
      if (ImGui::Selectable(names[i].c_str(), static_cast<int>(i) == current)) {
        value = Value(static_cast<int>(i));
        changed = true;
      }
    }
    ImGui::EndCombo();
  }
  return changed;
}

void ShowReadOnly(const char* label, const Value& value) {
  std::string text = value.ToText();
  // A reference that is set shows its object's path in place of the general text, and an empty one
  // shows "none". Components add their type name in brackets, as several can share one object.
  if (auto* o = value.As<Ref<SceneObject>>()) text = *o ? (*o)->Path() : "none";
  if (auto* c = value.As<Ref<Component>>()) {
    text = *c ? (*c)->Object().Path() + " (" + (*c)->TypeName() + ")" : "none";
  }
  // The text goes through "%s" so that a percent sign in a name is not read as a format.
  ImGui::LabelText(label, "%s", text.c_str());
}

bool EditString(const char* label, Value& value) {
  std::string s = value.Is<std::string>() ? *value.As<std::string>() : std::string();
  ImGui::InputText(label, &s);
  // Applies once typing is done, not on every key.
  if (!ImGui::IsItemDeactivatedAfterEdit()) return false;
  value = Value(std::move(s));
  return true;
}

}  // namespace

// Returns true only in a frame where `value` was assigned; the comma expressions assign first and
// then yield true. Kinds that leave the switch through `break`, including an enum without names,
// end in the read-only display.
bool EditValue(const char* label, const FieldType& type, Value& value, const FieldHint& hint) {
  switch (type.kind) {
    case FieldKind::Bool: {
      bool b = false;
      value.ToBool(b);
      if (!ImGui::Checkbox(label, &b)) return false;
      return value = Value(b), true;
    }
    case FieldKind::Int: {
      int i = 0;
      value.ToInt(i);
      // The hint's limits are cast to int, which drops any fraction: a range of 0.5 to 9.5 becomes
      // a slider from 0 to 9.
      const bool changed = hint.IsRange() ? ImGui::SliderInt(label, &i, static_cast<int>(hint.min),
                                                             static_cast<int>(hint.max))
                                          : ImGui::InputInt(label, &i);
      if (!changed) return false;
      return value = Value(i), true;
    }
    case FieldKind::Float: {
      float f = 0;
      value.ToFloat(f);
      const bool changed = hint.IsRange() ? ImGui::SliderFloat(label, &f, hint.min, hint.max)
                                          : ImGui::DragFloat(label, &f, 0.05f);
      if (!changed) return false;
      return value = Value(f), true;
    }
    case FieldKind::String:
      return EditString(label, value);
    case FieldKind::Vec2: {
      Vec2 v = value.Is<Vec2>() ? *value.As<Vec2>() : Vec2{};
      // ImGui reads and writes consecutive floats from this address, so the components must stay
      // adjacent and in order. The `Vec3` and `Color` cases below depend on the same layout.
      if (!ImGui::DragFloat2(label, &v.x, 0.05f)) return false;
      return value = Value(v), true;
    }
    case FieldKind::Vec3: {
      Vec3 v = value.Is<Vec3>() ? *value.As<Vec3>() : Vec3{};
      if (!ImGui::DragFloat3(label, &v.x, 0.05f)) return false;
      return value = Value(v), true;
    }
    case FieldKind::Color: {
      Color c = value.Is<Color>() ? *value.As<Color>() : Color{};
      if (!ImGui::ColorEdit4(label, &c.r)) return false;
      return value = Value(c), true;
    }
    case FieldKind::Enum:
      if (type.enumNames) return EditEnum(label, type, value);
      break;
    default:
      break;
  }
  ShowReadOnly(label, value);
  return false;
}

// Writes `out` only on success, so a false result leaves the caller's string as it was. The `&&`
// chains do this by assigning after the conversion has worked.
bool ScriptToken(const FieldType& type, const Value& value, std::string& out) {
  auto f = [](float x) { return Recorder::FormatFloat(x); };
  bool b = false;
  int i = 0;
  float x = 0;
  switch (type.kind) {
    case FieldKind::Bool:
      return value.ToBool(b) && (out = b ? "true" : "false", true);
    case FieldKind::Int:
      return value.ToInt(i) && (out = std::to_string(i), true);
    case FieldKind::Float:
      return value.ToFloat(x) && (out = f(x), true);
    case FieldKind::String:
      return value.Is<std::string>() && (out = Recorder::Quoted(*value.As<std::string>()), true);
    case FieldKind::Enum:
      // Enums are written by name, not number, so an index without a name has no token.
      if (!type.enumNames || !value.ToInt(i) || i < 0 ||
          i >= static_cast<int>(type.enumNames->size())) {
        return false;
      }
      return out = (*type.enumNames)[static_cast<size_t>(i)], true;
    case FieldKind::Vec2:
      if (!value.Is<Vec2>()) return false;
      // Components are joined by commas without spaces, which keeps the vector a single word in
      // the script.
      return out = "(" + f(value.As<Vec2>()->x) + "," + f(value.As<Vec2>()->y) + ")", true;
    case FieldKind::Vec3: {
      if (!value.Is<Vec3>()) return false;
      Vec3 v = *value.As<Vec3>();
      return out = "(" + f(v.x) + "," + f(v.y) + "," + f(v.z) + ")", true;
    }
    case FieldKind::Color: {
      if (!value.Is<Color>()) return false;
      Color c = *value.As<Color>();
      return out = "(" + f(c.r) + "," + f(c.g) + "," + f(c.b) + "," + f(c.a) + ")", true;
    }
    default:
      return false;
  }
}

}  // namespace sc::app
