/*
 * Converts JSON into engine values, guided by a field type. JsonToValue picks a converter by kind;
 * lists and records call back into it for their parts, and references go to the caller's resolver.
 * A failure returns false with an error text that each outer level prefixes with its index or slot
 * name, so the message reads as a path. JsonToLooseValue has no type to follow and chooses by the
 * shape of the JSON alone.
 */
#include "engine/scene/json_value.h"

#include <cstdlib>

namespace sc {
namespace {

using nlohmann::json;

// The size is checked before anything is written, so out needs room for maxCount floats. A
// non-number part way through returns false with the earlier entries already stored.
bool Floats(const json& j, size_t minCount, size_t maxCount, float* out, size_t& count) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
  count = j.size();
  for (size_t i = 0; i < count; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

bool HexColor(const std::string& s, Color& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  char* end = nullptr;
  unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
  // strtoul stops at the first character it cannot use, so leftover text means a refusal.
  if (*end != '\0') return false;
  // Six digits are shifted up to make room for an opaque alpha: #FF8000 becomes 0xFF8000FF, read
  // as red 1, green 128/255, blue 0, alpha 1.
  if (s.size() == 7) v = (v << 8) | 0xFF;
  out = {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f,
         (v & 0xFF) / 255.0f};
  return true;
}

bool ToColor(const json& j, Color& out) {
  if (j.is_string()) return HexColor(j.get<std::string>(), out);
  // The defaults matter for a list of three numbers, which leaves alpha at 1.
  float f[4] = {1, 1, 1, 1};
  size_t n = 0;
  if (!Floats(j, 3, 4, f, n)) return false;
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

bool ToEnum(const json& j, const FieldType& type, Value& out) {
  // An integer is taken as the value itself, while a name becomes its index: with the names Spot,
  // Directional and Point, "Point" gives 2.
  if (j.is_number_integer()) return out = Value(j.get<int>()), true;
  if (!j.is_string() || !type.enumNames) return false;
  const auto& names = *type.enumNames;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == j.get<std::string>()) return out = Value(static_cast<int>(i)), true;
  }
  return false;
}

bool ToList(const json& j, const FieldType& type, const RefResolver& refs, Value& out,
            std::string& error) {
  if (!j.is_array() || !type.element) return error = "expected a list", false;
  ValueList list;
  list.reserve(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    Value v;
    if (!JsonToValue(j[i], *type.element, refs, v, error)) {
      // If the third element is a record lacking a slot named id, the text becomes "[2]: missing
      // id".
      error = "[" + std::to_string(i) + "]: " + error;
      return false;
    }
    list.push_back(std::move(v));
  }
  out = Value(std::move(list));
  return true;
}

// A record is an object keyed by slot names, or a positional array.
bool ToRecord(const json& j, const FieldType& type, const RefResolver& refs, Value& out,
              std::string& error) {
  if (!type.slots) return error = "record without slots", false;
  const auto& slots = *type.slots;
  if (!j.is_object() && !j.is_array()) return error = "expected an object or a list", false;
  if (j.is_array() && j.size() > slots.size()) return error = "too many values", false;
  ValueList list;
  for (size_t i = 0; i < slots.size(); ++i) {
    const RecordSlot& slot = slots[i];
    const json* item = nullptr;
    if (j.is_object() && j.contains(slot.name)) item = &j[slot.name];
    if (j.is_array() && i < j.size()) item = &j[i];
    if (!item) {
      if (!slot.optional) return error = "missing " + slot.name, false;
      // Values are matched to slots by position, so the list ends at the first absent optional
      // slot instead of leaving a gap.
      break;
    }
    Value v;
    if (!JsonToValue(*item, slot.type, refs, v, error)) return error = slot.name + ": " + error, false;
    list.push_back(std::move(v));
  }
  if (j.is_object()) {
    // Catches misspelt keys, which would otherwise go unnoticed when the slot is optional. Arrays
    // have no keys and need only the length check above.
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (const RecordSlot& slot : slots) known = known || slot.name == it.key();
      if (!known) return error = "unknown key " + it.key(), false;
    }
  }
  out = Value(std::move(list));
  return true;
}

bool ToPlain(const json& j, FieldKind kind, Value& out) {
  float f[4] = {0, 0, 0, 0};
  size_t n = 0;
  switch (kind) {
    case FieldKind::Bool:
      // The comma form assigns out only after the type test has passed, then yields true.
      return j.is_boolean() && (out = Value(j.get<bool>()), true);
    case FieldKind::Int:
      return j.is_number_integer() && (out = Value(j.get<int>()), true);
    case FieldKind::Float:
      // Whole numbers are accepted here, whereas the Int case refuses 2.0 because JSON holds it as
      // a floating-point number.
      return j.is_number() && (out = Value(j.get<float>()), true);
    case FieldKind::String:
      return j.is_string() && (out = Value(j.get<std::string>()), true);
    case FieldKind::Vec2:
      return Floats(j, 2, 2, f, n) && (out = Value(Vec2{f[0], f[1]}), true);
    case FieldKind::Vec3:
      return Floats(j, 3, 3, f, n) && (out = Value(Vec3{f[0], f[1], f[2]}), true);
    case FieldKind::Quat:
      if (!Floats(j, 3, 4, f, n)) return false;
      // Three numbers are Euler angles; four are the quaternion's own components in order.
      out = n == 3 ? Value(Quat::Euler(f[0], f[1], f[2])) : Value(Quat{f[0], f[1], f[2], f[3]});
      return true;
    case FieldKind::Color: {
      Color c;
      return ToColor(j, c) && (out = Value(c), true);
    }
    default:
      return false;
  }
}

}  // namespace

bool JsonToValue(const json& j, const FieldType& type, const RefResolver& refs, Value& out,
                 std::string& error) {
  switch (type.kind) {
    case FieldKind::Enum:
      if (ToEnum(j, type, out)) return true;
      error = "expected one of the enum's names";
      return false;
    case FieldKind::List:
      return ToList(j, type, refs, out, error);
    case FieldKind::Record:
      return ToRecord(j, type, refs, out, error);
    case FieldKind::Any:
      out = JsonToLooseValue(j);
      return true;
    case FieldKind::Object:
      // Null is a valid, empty reference and never reaches the resolver.
      if (j.is_null()) return out = Value(Ref<SceneObject>()), true;
      if (!j.is_string()) return error = "expected an object reference", false;
      return refs.object(j.get<std::string>(), out, error);
    case FieldKind::Component:
      if (j.is_null()) return out = Value(Ref<Component>()), true;
      if (!j.is_string()) return error = "expected a component reference", false;
      return refs.component(j.get<std::string>(), type.RefType(), out, error);
    default:
      if (ToPlain(j, type.kind, out)) return true;
      // ToPlain reports only success or failure, so the message is made here.
      error = std::string("expected a ") + FieldKindName(type.kind);
      return false;
  }
}

Value JsonToLooseValue(const json& j) {
  if (j.is_boolean()) return Value(j.get<bool>());
  // Must come before the is_number test, which also holds for integers: 1 stays an int and 1.0
  // becomes a float.
  if (j.is_number_integer()) return Value(j.get<int>());
  if (j.is_number()) return Value(j.get<float>());
  if (j.is_string()) return Value(j.get<std::string>());
  float f[4] = {0, 0, 0, 0};
  size_t n = 0;
  // Four numbers become a colour, never a rotation. Other arrays, objects and null fall through to
  // an empty Value.
  if (Floats(j, 2, 4, f, n)) {
    if (n == 2) return Value(Vec2{f[0], f[1]});
    if (n == 3) return Value(Vec3{f[0], f[1], f[2]});
    return Value(Color{f[0], f[1], f[2], f[3]});
  }
  return Value();
}

bool JsonToVec3(const json& j, Vec3& out) {
  float f[3] = {0, 0, 0};
  size_t n = 0;
  if (!Floats(j, 3, 3, f, n)) return false;
  out = {f[0], f[1], f[2]};
  return true;
}

}  // namespace sc
