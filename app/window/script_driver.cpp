#include "app/window/script_driver.h"

#include "app/numbers.h"

#include "app/headless/game_commands.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"

namespace sc::app {
namespace {

std::string Joined(const ScriptLine& line) {
  std::string text;
  for (const std::string& t : line.tokens) text += (text.empty() ? "" : " ") + t;
  return text;
}

std::string Name(const std::string& token) {
  std::string name = token;
  Unquote(token, name);
  return name;
}

}  // namespace

ScriptDriver::ScriptDriver(Runtime& runtime, double fps, InputSink& sink, std::ostream& out,
                           std::ostream& err)
    : sink_(sink), runner_(runtime, fps, out, err) {
  runner_.SetDeferFrames(true);
  // The runner's command sets, as the headless runner has them; some install the services
  // they drive (the wall clock), so the window needs them with or without a script.
  AddGameCommands(runner_, runtime);
  AddInputCommands();
}

bool ScriptDriver::Load(const std::string& path, std::string& error) {
  if (!LoadScript(path, lines_, error)) return false;
  path_ = path;
  runner_.Begin(lines_, path);
  loaded_ = true;
  return true;
}

int ScriptDriver::RunPrelude() {
  int code = runner_.RunPrelude(lines_, path_);
  if (code >= 0) return code;
  // Input lines recorded themselves as they ran; the rest go in as written.
  for (const ScriptLine& line : lines_) {
    if (line.tokens[0] == "wait" || line.tokens[0] == "frames") break;
    if (runner_.RanInPrelude(line) && IsCopiedToRecording(line.tokens[0])) {
      sink_.RecordLine(Joined(line));
    }
  }
  return -1;
}

bool ScriptDriver::IsCopiedToRecording(const std::string& command) {
  static const char* kNotCopied[] = {"wait",   "frames", "print", "expect", "axis",
                                     "button", "key",    "click", "tap"};
  for (const char* c : kNotCopied) {
    if (command == c) return false;
  }
  return true;
}

void ScriptDriver::Pump() {
  while (loaded_ && !finished_ && runner_.OwedFrames() == 0) {
    const ScriptLine* line = runner_.Peek();
    if (!line) {
      finished_ = true;
      break;
    }
    std::string text = IsCopiedToRecording(line->tokens[0]) ? Joined(*line) : std::string();
    int code = runner_.Next();
    if (code < 0 && !text.empty()) sink_.RecordLine(text);
    if (code >= 0) {
      finished_ = true;
      exitCode_ = code;
    }
  }
}

void ScriptDriver::AddInputCommands() {
  runner_.AddCommand("axis", [this](const ScriptLine& l) {
    double v = 0;
    if (l.tokens.size() != 3 || !ParseReal(l.tokens[2], -1e6, 1e6, v)) {
      return runner_.Error(l, "axis NAME VALUE");
    }
    sink_.SetAxis(sink_.Axis(Name(l.tokens[1])), static_cast<float>(v));
    return -1;
  });
  auto updown = [this](bool button) {
    return [this, button](const ScriptLine& l) {
      if (l.tokens.size() != 3 || (l.tokens[2] != "down" && l.tokens[2] != "up")) {
        return runner_.Error(l, std::string(button ? "button" : "key") + " NAME down|up");
      }
      bool down = l.tokens[2] == "down";
      if (button) {
        sink_.SetButton(sink_.Button(Name(l.tokens[1])), down);
      } else {
        sink_.SetKey(sink_.Key(Name(l.tokens[1])), down);
      }
      return -1;
    };
  };
  runner_.AddCommand("button", updown(true));
  runner_.AddCommand("key", updown(false));
  runner_.AddCommand("click", [this](const ScriptLine& l) { return Click(l); });
  runner_.AddCommand("tap", [this](const ScriptLine& l) {
    double x = 0, y = 0;
    if (l.tokens.size() != 3 || !ParseReal(l.tokens[1], -1e6, 1e6, x) ||
        !ParseReal(l.tokens[2], -1e6, 1e6, y)) {
      return runner_.Error(l, "tap X Y");
    }
    if (!tap_) return runner_.Error(l, "tap needs the window");
    tap_(static_cast<float>(x), static_cast<float>(y));
    return -1;
  });
}

int ScriptDriver::Click(const ScriptLine& l) {
  if (l.tokens.size() != 2) return runner_.Error(l, "click PATH");
  std::string path = Name(l.tokens[1]);
  SceneObject* o = runner_.GetProbe().FindObject(path);
  if (!o) return runner_.Error(l, "no object " + path);
  Button* button = o->GetComponent<Button>();
  if (!button) return runner_.Error(l, path + " has no Button");
  ClickButton(sink_, *button);
  return -1;
}

void ScriptDriver::ClickButton(InputSink& sink, Button& button) {
  sink.RecordClick(button.Object().Path());
  button.Click();
}

}  // namespace sc::app
