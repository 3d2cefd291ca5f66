// The runner's own commands: time, scenes, app events, fields, statics, preferences, input,
// print and expect.
#include <cmath>
#include <cstdlib>

#include "app/headless/script_runner.h"
#include "app/numbers.h"
#include "app/options.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"

namespace sc::app {
namespace {

// Axis values beyond this are typing mistakes: input axes run from -1 to 1, pointer deltas
// a few hundred pixels.
constexpr double kMaxAxis = 1e6;

// The two flags are beforeScene and recorded, in that order. A command that may run before the
// scene loads has to set beforeScene afterwards.
CommandSpec Recorded(std::string form, std::vector<ArgSpec> args) {
  return {std::move(form), std::move(args), false, true};
}
CommandSpec Local(std::string form, std::vector<ArgSpec> args) {
  return {std::move(form), std::move(args), false, false};
}

}  // namespace

// Handlers return -1 when the command succeeded and the script may go on, and a status otherwise.
// The one-line ones use the comma operator to make their call first and then yield -1.
void ScriptRunner::AddCoreCommands() {
  AddCommand(Local("wait", {RealArg("S", 0, kMaxSeconds)}), [this](const Command& c) {
    // Rounds to the nearest frame: at 60 fps `wait 0.5` runs 30 frames, while `wait 0.001` comes
    // to 0.06 and runs none.
    Frames(std::lround(c.args[0].real * fps_));
    return -1;
  });
  AddCommand(Local("frames", {WholeArg("N", 0, kMaxFrames)}), [this](const Command& c) {
    Frames(static_cast<long>(c.args[0].whole));
    return -1;
  });
  AddCommand(Recorded("load", {NameArg("NAME")}), [this](const Command& c) {
    if (!rt_.Scenes().LoadScene(c.Text(0))) return Error(c, "cannot load scene " + c.Text(0));
    // A load that returned true is still refused when LastError holds a message.
    if (!rt_.Scenes().LastError().empty()) return Error(c, rt_.Scenes().LastError());
    return -1;
  });
  AddCommand(Recorded("focus", {ChoiceArg({"lost", "gained"})}),
             [this](const Command& c) { return rt_.Focus(c.Text(0) == "gained"), -1; });
  AddCommand(Recorded("pause", {}), [this](const Command&) { return rt_.Pause(true), -1; });
  AddCommand(Recorded("resume", {}), [this](const Command&) { return rt_.Pause(false), -1; });
  AddCommand(Recorded("quit", {}), [this](const Command&) {
    rt_.Quit();
    quit_ = true;
    return -1;
  });
  AddCommand(Recorded("prefs flush", {}),
             [this](const Command&) { return rt_.Prefs().RequestSave(), -1; });
  AddCommand(Recorded("call", {NameArg("TYPE.OP"), RestArg("[ARG]")}),
             [this](const Command& c) { return Call(c); });
  AddCommand(Recorded("set", {NameArg("TYPE.FIELD"), ValueArg("VALUE")}),
             [this](const Command& c) { return Set(c); });
  AddCommand(Recorded("set static", {NameArg("TYPE.FIELD"), ValueArg("VALUE")}),
             [this](const Command& c) { return SetStatic(c); });
  CommandSpec pref = Recorded(
      "set pref", {NameArg("KEY"), ChoiceArg({"int", "float", "string"}), ValueArg("VALUE")});
  pref.beforeScene = true;
  AddCommand(pref, [this](const Command& c) { return SetPref(c); });
  AddCommand(Local("print", {RestArg("FORM")}), [this](const Command& c) { return Print(c); });
  AddCommand(Local("expect", {RestArg("FORM OP VALUE")}),
             [this](const Command& c) { return Expect(c); });
}

// axis, button, key and click act through port_, where a recording picks them up, so they are
// Local. move changes the object directly and bypasses the port, so its line has to be Recorded.
void ScriptRunner::AddInputCommands() {
  CommandSpec axis = Local("axis", {NameArg("NAME"), RealArg("VALUE", -kMaxAxis, kMaxAxis)});
  CommandSpec button = Local("button", {NameArg("NAME"), ChoiceArg({"down", "up"})});
  CommandSpec key = Local("key", {NameArg("NAME"), ChoiceArg({"down", "up"})});
  axis.beforeScene = button.beforeScene = key.beforeScene = true;
  AddCommand(axis, [this](const Command& c) {
    return port_->SetAxis(c.Text(0), static_cast<float>(c.args[1].real)), -1;
  });
  AddCommand(button, [this](const Command& c) {
    return port_->SetButton(c.Text(0), c.Text(1) == "down"), -1;
  });
  AddCommand(
      key, [this](const Command& c) { return port_->SetKey(c.Text(0), c.Text(1) == "down"), -1; });
  AddCommand(Local("click", {NameArg("PATH")}), [this](const Command& c) { return Click(c); });
  AddCommand(Recorded("move", {NameArg("PATH"), ValueArg("(x,y,z)")}), [this](const Command& c) {
    SceneObject* o = probe_.FindObject(c.Text(0));
    if (!o) return Error(c, "no object " + Shorten(c.Text(0)));
    // ParseLoose is not told which type is wanted, so the result must be checked to be a Vec3
    // before it is dereferenced.
    Value v = Probe::ParseLoose(c.Text(1));
    if (!v.Is<Vec3>()) return Error(c, "move needs a vector (x,y,z)");
    o->SetPosition(*v.As<Vec3>());
    return -1;
  });
}

// Finds the component by its selector, then the operation in the component's type info, then reads
// the argument. The order matters because the token is parsed for the type that the operation
// declares. An operation without an argument is called with a default Value.
int ScriptRunner::Call(const Command& c) {
  if (c.rest.size() > 1) return Error(c, "usage: " + c.spec->Usage());
  std::string selector, op, error;
  if (!Probe::SplitMember(c.Text(0), selector, op)) return Error(c, "call needs TYPE.OP");
  Component* comp = probe_.FindComponent(selector, error);
  if (!comp) return Error(c, error);
  const OpInfo* info = comp->GetTypeInfo().FindOp(op);
  if (!info) return Error(c, comp->TypeName() + " has no operation " + Shorten(op));
  Value arg;
  if (!c.rest.empty()) {
    if (!info->hasArg) return Error(c, op + " takes no argument");
    if (!probe_.ParseFor(c.rest[0], info->argType, arg, error)) return Error(c, error);
  } else if (info->hasArg) {
    return Error(c, op + " needs an argument");
  }
  if (!info->call(*comp, arg)) return Error(c, "the argument does not fit " + op);
  return -1;
}

// Works like Call, but on a field: its declared type decides how the token is read, and its setter
// can still refuse the value.
int ScriptRunner::Set(const Command& c) {
  std::string selector, member, error;
  if (!Probe::SplitMember(c.Text(0), selector, member)) return Error(c, "set needs TYPE.FIELD");
  Component* comp = probe_.FindComponent(selector, error);
  if (!comp) return Error(c, error);
  const FieldInfo* f = comp->GetTypeInfo().FindField(member);
  if (!f) return Error(c, comp->TypeName() + " has no field " + Shorten(member));
  Value v;
  if (!probe_.ParseFor(c.Text(1), f->type, v, error)) return Error(c, error);
  if (!f->set(*comp, v)) return Error(c, "the value does not fit " + member);
  return -1;
}

// Looks the type up in the registry and not in the scene, so no component of that type has to be
// present.
int ScriptRunner::SetStatic(const Command& c) {
  std::string typeName, member, error;
  if (!Probe::SplitMember(c.Text(0), typeName, member)) return Error(c, "expected TYPE.FIELD");
  const TypeInfo* type = rt_.GetRegistry().Find(typeName);
  if (!type) return Error(c, "unknown type " + Shorten(typeName));
  const StaticFieldInfo* f = type->FindStatic(member);
  if (!f) return Error(c, typeName + " has no static field " + Shorten(member));
  Value v;
  if (!probe_.ParseFor(c.Text(1), f->type, v, error)) return Error(c, error);
  if (!f->set(v)) return Error(c, "the value does not fit " + member);
  return -1;
}

// The kind picks both the check and the setter. A float token that is not a number fails the
// second condition and ends in the usage error of the last branch.
int ScriptRunner::SetPref(const Command& c) {
  const std::string& key = c.Text(0);
  const std::string& kind = c.Text(1);
  const std::string& token = c.Text(2);
  Value v = Probe::ParseLoose(token);
  float f = 0;
  int64_t i = 0;
  if (kind == "int") {
    // The store keeps 32-bit ints: a larger number would come back as another one.
    if (!ParseWhole(token, INT32_MIN, INT32_MAX, i)) {
      return Error(c, "set pref KEY int needs a whole number from -2147483648 to 2147483647, not " +
                          Shorten(token));
    }
    std::string error;
    // `i` served the range check alone; the store is handed the token as written.
    if (!rt_.Prefs().SetParsed(key, PrefType::Int, token, error)) return Error(c, error);
  } else if (kind == "float" && v.ToFloat(f)) {
    rt_.Prefs().SetFloat(key, f);
  } else if (kind == "string") {
    rt_.Prefs().SetString(key, v.Is<std::string>() ? *v.As<std::string>() : token);
  } else {
    return Error(c, "usage: " + c.spec->Usage());
  }
  return -1;
}

int ScriptRunner::Click(const Command& c) {
  const std::string& path = c.Text(0);
  SceneObject* o = probe_.FindObject(path);
  if (!o) return Error(c, "no object " + Shorten(path));
  Button* button = o->GetComponent<Button>();
  if (!button) return Error(c, Shorten(path) + " has no Button");
  port_->Click(*button);
  return -1;
}

int ScriptRunner::Print(const Command& c) {
  std::string text, error;
  if (!probe_.Evaluate(c.rest, text, error)) return Error(c, error);
  out_ << text << "\n";
  return -1;
}

// Splits the line into a form, one operator and one value. With `expect numbers count == 3`, opAt
// becomes 2, the form is `numbers count` and the expected text is 3. A comparison that does not
// hold returns kExitExpectation, while a form that cannot be evaluated goes through Error.
int ScriptRunner::Expect(const Command& c) {
  static const char* kOps[] = {"==", "!=", "<", ">", "contains", "!contains"};
  const std::vector<std::string>& t = c.rest;
  size_t opAt = 0;
  // opAt doubles as the found flag, which works because an operator at index 0 is ignored: the
  // form needs at least one word. The first match ends the search.
  for (size_t i = 0; i < t.size() && !opAt; ++i) {
    for (const char* op : kOps) {
      if (i > 0 && t[i] == op) opAt = i;
    }
  }
  if (!opAt || opAt + 2 != t.size()) return Error(c, "expect FORM OP VALUE");
  std::vector<std::string> form(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(opAt));
  std::string actual, error, expected = t[opAt + 1];
  Unquote(t[opAt + 1], expected);
  if (!probe_.Evaluate(form, actual, error)) return Error(c, error);
  bool ok = false;
  if (!CompareExpectation(actual, t[opAt], expected, ok, error)) return Error(c, error);
  if (ok) return -1;
  err_ << file_ << ":" << c.line->number << ": expectation failed: expected " << t[opAt] << " "
       << Shorten(expected) << ", actual " << Shorten(actual) << "\n";
  return kExitExpectation;
}

namespace {
// strtod has to consume the whole text: `12` is a number, `12 MISS` and the empty string are not.
bool AsNumber(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && *end == '\0';
}
}  // namespace

// The return value says whether the comparison could be made; `ok` holds its outcome. Both sides
// must read as numbers to be compared as such, otherwise == and != compare the exact text. The
// tolerance grows with the expected value but does not drop below 1e-6: for 1000 it is 0.001, so
// 1000.0005 passes as equal, and for 0.5 it is 0.000001.
bool CompareExpectation(const std::string& actual, const std::string& op,
                        const std::string& expected, bool& ok, std::string& error) {
  double a = 0, e = 0;
  bool numeric = AsNumber(actual, a) && AsNumber(expected, e);
  // The text tests ignore `numeric`, so 123 contains 2, and an empty expected text is contained in
  // anything.
  if (op == "contains") return ok = actual.find(expected) != std::string::npos, true;
  if (op == "!contains") return ok = actual.find(expected) == std::string::npos, true;
  if (op == "==")
    return ok = numeric ? std::fabs(a - e) <= 1e-6 * std::fmax(1.0, std::fabs(e))
                        : actual == expected,
           true;
  if (op == "!=")
    return ok = numeric ? std::fabs(a - e) > 1e-6 * std::fmax(1.0, std::fabs(e))
                        : actual != expected,
           true;
  // Text has no order here, so < and > on it are an error and not a failed expectation. On numbers
  // they apply no tolerance.
  if (!numeric) return error = op + " compares numbers only", false;
  if (op == "<") return ok = a < e, true;
  if (op == ">") return ok = a > e, true;
  return error = "unknown comparison " + op, false;
}

}  // namespace sc::app
