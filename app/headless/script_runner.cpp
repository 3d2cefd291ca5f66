#include "app/headless/script_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_info.h"

namespace sc::app {

ScriptRunner::ScriptRunner(Runtime& runtime, double fps, std::ostream& out, std::ostream& err)
    : rt_(runtime), fps_(fps), out_(out), err_(err), probe_(runtime) {
  AddCoreCommands();
  AddInputCommands();
}

void ScriptRunner::AddCommand(const std::string& name, Handler handler) {
  commands_[name] = std::move(handler);
}

int ScriptRunner::Error(const ScriptLine& line, const std::string& message) {
  err_ << file_ << ":" << line.number << ": " << message << "\n";
  return kExitScriptError;
}

void ScriptRunner::Frames(long n) {
  if (deferFrames_) {
    owedFrames_ += n;
    return;
  }
  for (long i = 0; i < n && !quit_; ++i) rt_.Step(1.0 / fps_);
}

int ScriptRunner::Run(const std::vector<ScriptLine>& lines, const std::string& file) {
  Begin(lines, file);
  int code = -1;
  while (code < 0) code = Next();
  return code;
}

void ScriptRunner::Begin(const std::vector<ScriptLine>& lines, const std::string& file) {
  file_ = file;
  lines_ = lines;
  next_ = 0;
}

bool ScriptRunner::RanInPrelude(const ScriptLine& line) const {
  return std::find(preludeLines_.begin(), preludeLines_.end(), line.number) != preludeLines_.end();
}

const ScriptLine* ScriptRunner::Peek() const {
  size_t i = next_;
  while (i < lines_.size() && RanInPrelude(lines_[i])) ++i;  // ran before the scene loaded
  return i < lines_.size() && !quit_ ? &lines_[i] : nullptr;
}

namespace {
bool IsEnvironmentCommand(const ScriptLine& l) {
  const std::string& c = l.tokens[0];
  if (c == "ads") return l.tokens.size() < 2 || l.tokens[1] != "watch";
  if (c == "set") return l.tokens.size() > 1 && l.tokens[1] == "pref";
  return c == "net" || c == "memory" || c == "axis" || c == "button" || c == "key" ||
         c == "clock" || c == "autoanswer";
}
}  // namespace

int ScriptRunner::RunPrelude(const std::vector<ScriptLine>& lines, const std::string& file) {
  file_ = file;
  for (const ScriptLine& line : lines) {
    if (line.tokens[0] == "wait" || line.tokens[0] == "frames") break;
    if (!IsEnvironmentCommand(line)) continue;
    auto it = commands_.find(line.tokens[0]);
    if (it == commands_.end()) return Error(line, "unknown command " + line.tokens[0]);
    int code = it->second(line);
    if (code >= 0) return code;
    preludeLines_.push_back(line.number);
  }
  return -1;
}

int ScriptRunner::Next() {
  const ScriptLine* line = Peek();
  if (!line) return kExitOk;
  next_ = static_cast<size_t>(line - lines_.data()) + 1;
  auto it = commands_.find(line->tokens[0]);
  if (it == commands_.end()) return Error(*line, "unknown command " + line->tokens[0]);
  return it->second(*line);
}

namespace {
// Input names and object paths may be quoted when they hold spaces ("Mouse X").
std::string InputName(const std::string& token) {
  std::string name = token;
  Unquote(token, name);
  return name;
}

bool ParseCount(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && *end == '\0' && out >= 0;
}
}  // namespace

void ScriptRunner::AddCoreCommands() {
  AddCommand("wait", [this](const ScriptLine& l) {
    double s = 0;
    if (l.tokens.size() != 2 || !ParseCount(l.tokens[1], s)) return Error(l, "wait needs seconds");
    Frames(std::lround(s * fps_));
    return -1;
  });
  AddCommand("frames", [this](const ScriptLine& l) {
    double n = 0;
    if (l.tokens.size() != 2 || !ParseCount(l.tokens[1], n)) return Error(l, "frames needs a count");
    Frames(static_cast<long>(n));
    return -1;
  });
  AddCommand("load", [this](const ScriptLine& l) {
    if (l.tokens.size() != 2) return Error(l, "load needs a scene name");
    std::string name = l.tokens[1];
    Unquote(l.tokens[1], name);
    if (!rt_.Scenes().LoadScene(name)) return Error(l, "cannot load scene " + name);
    if (!rt_.Scenes().LastError().empty()) return Error(l, rt_.Scenes().LastError());
    return -1;
  });
  AddCommand("focus", [this](const ScriptLine& l) {
    if (l.tokens.size() != 2 || (l.tokens[1] != "lost" && l.tokens[1] != "gained")) {
      return Error(l, "focus lost|gained");
    }
    rt_.Focus(l.tokens[1] == "gained");
    return -1;
  });
  AddCommand("pause", [this](const ScriptLine&) { return rt_.Pause(true), -1; });
  AddCommand("resume", [this](const ScriptLine&) { return rt_.Pause(false), -1; });
  AddCommand("quit", [this](const ScriptLine&) {
    rt_.Quit();
    quit_ = true;
    return -1;
  });
  AddCommand("prefs", [this](const ScriptLine& l) {
    if (l.tokens.size() != 2 || l.tokens[1] != "flush") return Error(l, "prefs flush");
    rt_.Prefs().RequestSave();
    return -1;
  });
  AddCommand("call", [this](const ScriptLine& l) { return Call(l); });
  AddCommand("set", [this](const ScriptLine& l) { return Set(l); });
  AddCommand("click", [this](const ScriptLine& l) { return Click(l); });
  AddCommand("print", [this](const ScriptLine& l) { return Print(l); });
  AddCommand("expect", [this](const ScriptLine& l) { return Expect(l); });
}

void ScriptRunner::AddInputCommands() {
  AddCommand("axis", [this](const ScriptLine& l) {
    double v = 0;
    if (l.tokens.size() != 3) return Error(l, "axis NAME VALUE");
    char* end = nullptr;
    v = std::strtod(l.tokens[2].c_str(), &end);
    if (*end != '\0') return Error(l, "axis needs a number");
    rt_.Input().SetAxis(InputName(l.tokens[1]), static_cast<float>(v));
    return -1;
  });
  auto updown = [this](const char* what, bool button) {
    return [this, what, button](const ScriptLine& l) {
      if (l.tokens.size() != 3 || (l.tokens[2] != "down" && l.tokens[2] != "up")) {
        return Error(l, std::string(what) + " NAME down|up");
      }
      bool down = l.tokens[2] == "down";
      if (button) {
        rt_.Input().SetButton(InputName(l.tokens[1]), down);
      } else {
        rt_.Input().SetKey(InputName(l.tokens[1]), down);
      }
      return -1;
    };
  };
  AddCommand("button", updown("button", true));
  AddCommand("key", updown("key", false));
  AddCommand("move", [this](const ScriptLine& l) {
    if (l.tokens.size() != 3) return Error(l, "move PATH (x,y,z)");
    SceneObject* o = probe_.FindObject(InputName(l.tokens[1]));
    if (!o) return Error(l, "no object " + l.tokens[1]);
    Value v = Probe::ParseLoose(l.tokens[2]);
    if (!v.Is<Vec3>()) return Error(l, "move needs a vector (x,y,z)");
    o->SetPosition(*v.As<Vec3>());
    return -1;
  });
}

int ScriptRunner::Call(const ScriptLine& l) {
  if (l.tokens.size() < 2 || l.tokens.size() > 3) return Error(l, "call TYPE.OP [ARG]");
  std::string selector, op, error;
  if (!Probe::SplitMember(InputName(l.tokens[1]), selector, op)) {
    return Error(l, "call needs TYPE.OP");
  }
  Component* c = probe_.FindComponent(selector, error);
  if (!c) return Error(l, error);
  const OpInfo* info = c->GetTypeInfo().FindOp(op);
  if (!info) return Error(l, c->TypeName() + " has no operation " + op);
  Value arg;
  if (l.tokens.size() == 3) {
    if (!info->hasArg) return Error(l, op + " takes no argument");
    if (!probe_.ParseFor(l.tokens[2], info->argType, arg, error)) return Error(l, error);
  } else if (info->hasArg) {
    return Error(l, op + " needs an argument");
  }
  if (!info->call(*c, arg)) return Error(l, "the argument does not fit " + op);
  return -1;
}

int ScriptRunner::Set(const ScriptLine& l) {
  if (l.tokens.size() >= 2 && l.tokens[1] == "static") return SetStatic(l);
  if (l.tokens.size() >= 2 && l.tokens[1] == "pref") return SetPref(l);
  if (l.tokens.size() != 3) return Error(l, "set TYPE.FIELD VALUE");
  std::string selector, member, error;
  if (!Probe::SplitMember(InputName(l.tokens[1]), selector, member)) {
    return Error(l, "set needs TYPE.FIELD");
  }
  Component* c = probe_.FindComponent(selector, error);
  if (!c) return Error(l, error);
  const FieldInfo* f = c->GetTypeInfo().FindField(member);
  if (!f) return Error(l, c->TypeName() + " has no field " + member);
  Value v;
  if (!probe_.ParseFor(l.tokens[2], f->type, v, error)) return Error(l, error);
  if (!f->set(*c, v)) return Error(l, "the value does not fit " + member);
  return -1;
}

int ScriptRunner::SetStatic(const ScriptLine& l) {
  if (l.tokens.size() != 4) return Error(l, "set static TYPE.FIELD VALUE");
  std::string typeName, member, error;
  if (!Probe::SplitMember(InputName(l.tokens[2]), typeName, member)) {
    return Error(l, "expected TYPE.FIELD");
  }
  const TypeInfo* type = rt_.GetRegistry().Find(typeName);
  if (!type) return Error(l, "unknown type " + typeName);
  const StaticFieldInfo* f = type->FindStatic(member);
  if (!f) return Error(l, typeName + " has no static field " + member);
  Value v;
  if (!probe_.ParseFor(l.tokens[3], f->type, v, error)) return Error(l, error);
  if (!f->set(v)) return Error(l, "the value does not fit " + member);
  return -1;
}

int ScriptRunner::SetPref(const ScriptLine& l) {
  if (l.tokens.size() != 5) return Error(l, "set pref KEY int|float|string VALUE");
  const std::string key = InputName(l.tokens[2]);
  const std::string& kind = l.tokens[3];
  Value v = Probe::ParseLoose(l.tokens[4]);
  float f = 0;
  std::string error;
  if (kind == "int") {
    if (!rt_.Prefs().SetParsed(key, PrefType::Int, l.tokens[4], error)) return Error(l, error);
  } else if (kind == "float" && v.ToFloat(f)) {
    rt_.Prefs().SetFloat(key, f);
  } else if (kind == "string") {
    rt_.Prefs().SetString(key, v.Is<std::string>() ? *v.As<std::string>() : l.tokens[4]);
  } else {
    return Error(l, "set pref KEY int|float|string VALUE");
  }
  return -1;
}

int ScriptRunner::Click(const ScriptLine& l) {
  if (l.tokens.size() != 2) return Error(l, "click PATH");
  std::string path = InputName(l.tokens[1]);
  SceneObject* o = probe_.FindObject(path);
  if (!o) return Error(l, "no object " + path);
  const TypeInfo* button = rt_.GetRegistry().Find("Button");
  Component* c = button ? o->GetComponent(*button) : nullptr;
  if (!c) return Error(l, path + " has no Button");
  c->CallOperation("Click");
  return -1;
}

int ScriptRunner::Print(const ScriptLine& l) {
  std::string text, error;
  std::vector<std::string> form(l.tokens.begin() + 1, l.tokens.end());
  if (!probe_.Evaluate(form, text, error)) return Error(l, error);
  out_ << text << "\n";
  return -1;
}

int ScriptRunner::Expect(const ScriptLine& l) {
  static const char* kOps[] = {"==", "!=", "<", ">", "contains", "!contains"};
  size_t opAt = 0;
  for (size_t i = 1; i < l.tokens.size() && !opAt; ++i) {
    for (const char* op : kOps) {
      if (l.tokens[i] == op) opAt = i;
    }
  }
  if (!opAt || opAt + 2 != l.tokens.size()) return Error(l, "expect FORM OP VALUE");
  std::vector<std::string> form(l.tokens.begin() + 1, l.tokens.begin() + opAt);
  std::string actual, error, expected = l.tokens[opAt + 1];
  Unquote(l.tokens[opAt + 1], expected);
  if (!probe_.Evaluate(form, actual, error)) return Error(l, error);
  bool ok = false;
  if (!CompareExpectation(actual, l.tokens[opAt], expected, ok, error)) return Error(l, error);
  if (ok) return -1;
  err_ << file_ << ":" << l.number << ": expectation failed: expected " << l.tokens[opAt] << " "
       << expected << ", actual " << actual << "\n";
  return kExitExpectation;
}

namespace {
bool AsNumber(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && *end == '\0';
}
}  // namespace

bool CompareExpectation(const std::string& actual, const std::string& op,
                        const std::string& expected, bool& ok, std::string& error) {
  double a = 0, e = 0;
  bool numeric = AsNumber(actual, a) && AsNumber(expected, e);
  if (op == "contains") return ok = actual.find(expected) != std::string::npos, true;
  if (op == "!contains") return ok = actual.find(expected) == std::string::npos, true;
  if (op == "==") return ok = numeric ? std::fabs(a - e) <= 1e-6 * std::fmax(1.0, std::fabs(e)) : actual == expected, true;
  if (op == "!=") return ok = numeric ? std::fabs(a - e) > 1e-6 * std::fmax(1.0, std::fabs(e)) : actual != expected, true;
  if (!numeric) return error = op + " compares numbers only", false;
  if (op == "<") return ok = a < e, true;
  if (op == ">") return ok = a > e, true;
  return error = "unknown comparison " + op, false;
}

}  // namespace sc::app
