/*
 * Turns the selectors and value tokens of play scripts into live objects, components and values,
 * and turns game state back into text. Evaluate is the way in for printing: it unquotes the
 * arguments, tries the built-in forms and then the added ones in forms_. Paths resolve through
 * FindObject and component selectors through FindComponent, while SplitMember first cuts off the
 * member name where a field is wanted. ParseFor works in the other direction, from a token to a
 * value for a given field type. A selector that cannot be resolved usually fills the caller's
 * error string, which is meaningful only when the call fails.
 */
#include "app/headless/probe.h"

#include <cfloat>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "app/numbers.h"
#include "engine/core/component.h"
#include "engine/core/format.h"
#include "engine/core/scene_object.h"
#include "engine/scene/json_value.h"

namespace sc::app {

// For "UI/Menu/Play" the root must be named UI, and "Menu/Play" goes to FindChild. Several roots
// may share a name, so one that lacks the child does not end the search. Without a slash the whole
// path is the root's name.
SceneObject* Probe::FindObject(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (SceneObject* r : rt_.GetWorld().Roots()) {
    if (!r->IsInScene() || r->Name() != head) continue;
    if (slash == std::string::npos) return r;
    if (SceneObject* o = r->FindChild(path.substr(slash + 1))) return o;
  }
  return nullptr;
}

Component* Probe::FindComponent(const std::string& selector, std::string& error) const {
  // The last colon splits the selector, so object names may contain colons: "A:B:Image" means type
  // Image on object "A:B".
  size_t colon = selector.rfind(':');
  std::string typeName = colon == std::string::npos ? selector : selector.substr(colon + 1);
  const TypeInfo* type = rt_.GetRegistry().Find(typeName);
  // The comma operator stores the message and then returns null; the same idiom with false serves
  // the other failures here.
  if (!type) return error = "unknown type " + typeName, nullptr;
  if (colon == std::string::npos) {
    Component* c = rt_.GetWorld().FindFirstOfTypeAnyState(*type);
    if (!c) error = "no " + typeName + " in the loaded scenes";
    return c;
  }
  SceneObject* o = FindObject(selector.substr(0, colon));
  if (!o) return error = "no object " + selector.substr(0, colon), nullptr;
  Component* c = o->GetComponent(*type);
  if (!c) error = selector.substr(0, colon) + " has no " + typeName;
  return c;
}

bool Probe::SplitMember(const std::string& text, std::string& component, std::string& member) {
  size_t dot = text.rfind('.');
  size_t colon = text.rfind(':');
  // A dot before the last colon belongs to the object path, not to a member.
  // "UI/v1.2:Image.fillAmount" splits into "UI/v1.2:Image" and "fillAmount", while "UI/v1.2:Image"
  // alone is refused.
  if (dot == std::string::npos || (colon != std::string::npos && dot < colon)) return false;
  component = text.substr(0, dot);
  member = text.substr(dot + 1);
  return !component.empty() && !member.empty();
}

// The order of the tests decides the type. Quotes come first, so "12" in quotes stays text, and
// whole numbers come before reals, so 3 becomes an int and 3.5 a float. What matches nothing is
// kept as text, so this never fails.
Value Probe::ParseLoose(const std::string& token) {
  std::string s;
  if (Unquote(token, s)) return Value(s);
  if (token == "true") return Value(true);
  if (token == "false") return Value(false);
  if (!token.empty() && token.front() == '(') {
    nlohmann::json arr = nlohmann::json::array();
    std::string inner = token.substr(1, token.size() - 2);
    size_t start = 0;
    // The comparison includes the end, so the empty part after a trailing comma, as in "(1,2,)",
    // is still handed to ParseReal instead of being dropped.
    while (start <= inner.size()) {
      size_t comma = inner.find(',', start);
      std::string part =
          inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      double v = 0;
      size_t from = part.find_first_not_of(' ');
      if (!ParseReal(from == std::string::npos ? "" : part.substr(from), -FLT_MAX, FLT_MAX, v)) {
        return Value(token);  // not a vector: the caller says what it needed
      }
      arr.push_back(v);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    return JsonToLooseValue(arr);
  }
  int64_t i = 0;
  if (ParseWhole(token, INT32_MIN, INT32_MAX, i)) return Value(static_cast<int>(i));
  double d = 0;
  // The range passed to ParseReal keeps the double within what a float can hold, which this
  // narrowing cast needs.
  if (ParseReal(token, -FLT_MAX, FLT_MAX, d)) return Value(static_cast<float>(d));
  return Value(token);  // a bare word
}

bool Probe::ParseFor(const std::string& token, const FieldType& type, Value& out,
                     std::string& error) const {
  Value loose = ParseLoose(token);
  if (type.kind == FieldKind::Object || type.kind == FieldKind::Component) {
    // ParseLoose has already turned numbers and true or false into other types, so an object named
    // 12 has to be written in quotes to count as a path.
    const std::string* path = loose.As<std::string>();
    if (!path) return error = "expected an object path", false;
    // An empty value clears the reference. The quotes are gone by now, so null means the same
    // quoted or bare.
    if (*path == "null") return out = Value(), true;
    if (type.kind == FieldKind::Object) {
      SceneObject* o = FindObject(*path);
      if (!o) return error = "no object " + *path, false;
      return out = Value(Ref<SceneObject>(o)), true;
    }
    // A bare path takes its component type from the field: "UI/Icon" for a field that refers to
    // Image is looked up as "UI/Icon:Image". A path with a colon names its type itself.
    Component* c = FindComponent(path->find(':') == std::string::npos && type.RefType()
                                     ? *path + ":" + type.RefType()->Name()
                                     : *path,
                                 error);
    if (!c) return false;
    return out = Value(Ref<Component>(c)), true;
  }
  // Only words go through the enum conversion. A number given for an enum, like a value for the
  // remaining kinds, is passed on as parsed, without a check against the field type.
  if (type.kind == FieldKind::Enum && loose.Is<std::string>()) {
    RefResolver none;
    return JsonToValue(nlohmann::json(*loose.As<std::string>()), type, none, out, error);
  }
  out = loose;
  return true;
}

void Probe::RememberLog(const std::string& line) { log_.push_back(line); }

bool Probe::EvalField(const std::string& selector, std::string& text, std::string& error) const {
  std::string comp, member;
  if (!SplitMember(selector, comp, member)) return error = "expected TYPE.FIELD", false;
  Component* c = FindComponent(comp, error);
  if (!c) return false;
  // The field is looked up in the type info of the component that was found, not in the type the
  // selector named.
  const FieldInfo* f = c->GetTypeInfo().FindField(member);
  if (!f) return error = c->TypeName() + " has no field " + member, false;
  text = f->get(*c).ToText();
  return true;
}

bool Probe::EvalStatic(const std::string& selector, std::string& text, std::string& error) const {
  std::string typeName, member;
  if (!SplitMember(selector, typeName, member)) return error = "expected TYPE.FIELD", false;
  // Statics need no instance, so the left part is a plain registry type name and an object path in
  // front of it is not understood.
  const TypeInfo* type = rt_.GetRegistry().Find(typeName);
  if (!type) return error = "unknown type " + typeName, false;
  const StaticFieldInfo* f = type->FindStatic(member);
  if (!f) return error = typeName + " has no static field " + member, false;
  text = f->get().ToText();
  return true;
}

bool Probe::EvalPref(const std::string& key, std::string& text) const {
  for (const PrefEntry& e : rt_.Prefs().Entries()) {
    if (e.key != key) continue;
    if (e.type == PrefType::Int) text = std::to_string(e.i);
    if (e.type == PrefType::Float) text = FormatFloat(e.f);
    if (e.type == PrefType::String) text = e.s;
    return true;
  }
  // A missing key is a printable result rather than an error, so a script can also look at
  // preferences that were never written.
  text = "(absent)";
  return true;
}

// The text (or fill) of a UI element: at an object path, or referenced by TYPE.FIELD.
bool Probe::EvalText(const std::string& selector, const char* type, const char* field,
                     std::string& text, std::string& error) const {
  const TypeInfo* uiType = rt_.GetRegistry().Find(type);
  if (!uiType) return error = std::string("no ") + type + " type in this build", false;
  // An object path wins; the selector is read as TYPE.FIELD only when no object matches it.
  SceneObject* target = FindObject(selector);
  if (!target) {
    std::string comp, member;
    if (!SplitMember(selector, comp, member)) return error = "no object " + selector, false;
    Component* holder = FindComponent(comp, error);
    if (!holder) return false;
    const FieldInfo* f = holder->GetTypeInfo().FindField(member);
    if (!f) return error = holder->TypeName() + " has no field " + member, false;
    Value v = f->get(*holder);
    if (auto* o = v.As<Ref<SceneObject>>()) target = o->Get();
    // A component reference leads to its object, because the wanted UI component is then fetched
    // from that object. An empty reference, or a field that holds neither kind, leaves the target
    // null and is reported as empty.
    if (auto* c = v.As<Ref<Component>>()) target = *c ? &(*c)->Object() : nullptr;
    if (!target) return error = selector + " is empty", false;
  }
  Component* ui = target->GetComponent(*uiType);
  if (!ui) return error = target->Path() + " has no " + type, false;
  // The type must have the named field, since the lookup is used directly. Evaluate passes the
  // fixed pairs Text with text and Image with fillAmount.
  text = ui->GetTypeInfo().FindField(field)->get(*ui).ToText();
  return true;
}

bool Probe::EvalLog(const std::string& count, std::string& text, std::string& error) const {
  int64_t n = 0;
  if (!ParseWhole(count, 0, INT32_MAX, n)) return error = "print log needs a count", false;
  // With 10 lines and a count of 3 this starts at index 7. Comparing first keeps the unsigned
  // subtraction from wrapping when the count exceeds the log.
  size_t from = log_.size() > static_cast<size_t>(n) ? log_.size() - n : 0;
  text.clear();
  for (size_t i = from; i < log_.size(); ++i) {
    if (!text.empty()) text += "\n";
    text += log_[i];
  }
  return true;
}

bool Probe::Evaluate(const std::vector<std::string>& quoted, std::string& text,
                     std::string& error) const {
  if (quoted.empty()) return error = "print what?", false;
  // Paths and names with spaces come quoted ("All Audio Sources"); the forms see them bare.
  std::vector<std::string> form = quoted;
  // Unquote clears its output before reading the token, so source and target must be separate
  // strings. Unquoted tokens keep the copy made above.
  for (size_t i = 1; i < form.size(); ++i) Unquote(quoted[i], form[i]);
  const std::string& what = form[0];
  auto arg = [&](size_t i) { return i < form.size() ? form[i] : std::string(); };
  if (what == "scene") return text = rt_.Scenes().ActiveSceneName(), true;
  if (what == "timescale") return text = FormatFloat(rt_.GetWorld().Time().TimeScale()), true;
  if (what == "pref" && form.size() == 2) return EvalPref(arg(1), text);
  if (what == "field" && form.size() == 2) return EvalField(arg(1), text, error);
  if (what == "static" && form.size() == 2) return EvalStatic(arg(1), text, error);
  if (what == "text" && form.size() == 2) return EvalText(arg(1), "Text", "text", text, error);
  if (what == "fill" && form.size() == 2)
    return EvalText(arg(1), "Image", "fillAmount", text, error);
  if (what == "log" && form.size() == 2) return EvalLog(arg(1), text, error);
  if (what == "exists" && form.size() == 2) {
    SceneObject* o = FindObject(arg(1));
    // An object already marked for destruction counts as gone, and a missing one prints false
    // instead of failing as it does for position.
    text = o && !o->IsDestroyPending() ? "true" : "false";
    return true;
  }
  if (what == "active" && form.size() == 2) {
    SceneObject* o = FindObject(arg(1));
    text = o && o->ActiveInHierarchy() ? "true" : "false";
    return true;
  }
  if (what == "position" && form.size() == 3) {
    SceneObject* o = FindObject(arg(1));
    if (!o) return error = "no object " + arg(1), false;
    const Vec3 p = o->Position();
    const std::string& axis = arg(2);
    if (axis != "x" && axis != "y" && axis != "z") return error = "position needs x, y or z", false;
    text = FormatFloat(axis == "x" ? p.x : axis == "y" ? p.y : p.z);
    return true;
  }
  if (what == "enabled" && form.size() == 2) {
    Component* c = FindComponent(arg(1), error);
    if (!c) return false;
    text = c->IsEnabled() ? "true" : "false";
    return true;
  }
  // Added forms come last, so one that reuses a built-in name gets only the token counts the
  // built-in does not take. A built-in with the wrong number of arguments otherwise ends in the
  // unknown form error.
  auto extra = forms_.find(what);
  if (extra != forms_.end()) return extra->second(form, text, error);
  error = "unknown print form: " + what;
  return false;
}

}  // namespace sc::app
