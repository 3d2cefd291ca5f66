#include "app/headless/platform_commands.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "app/numbers.h"
#include "engine/platform/platform.h"

namespace sc::app {
namespace {

int AdsCommand(ScriptRunner& runner, const Platform& p, const ScriptLine& l) {
  if (!p.ads) return runner.Error(l, "no ad network in this build");
  if (l.tokens.size() != 3) return runner.Error(l, "ads FORMAT ready|none, or ads watch full|skip");
  const std::string& what = l.tokens[1];
  const std::string& how = l.tokens[2];
  if (what == "watch") {
    if (how != "full" && how != "skip") return runner.Error(l, "ads watch full|skip");
    if (!p.ads->CompleteShowing(how == "full")) return runner.Error(l, "no ad is on screen");
    return -1;
  }
  auto format = AdFormatFromName(what);
  if (!format) return runner.Error(l, "unknown ad format " + what);
  if (how != "ready" && how != "none") return runner.Error(l, "ads " + what + " ready|none");
  p.ads->SetFill(*format, how == "ready");
  return -1;
}

int NetCommand(ScriptRunner& runner, const Platform& p, const ScriptLine& l) {
  if (!p.device) return runner.Error(l, "no device in this build");
  if (l.tokens.size() != 2) return runner.Error(l, "net none|carrier|local");
  const std::string& v = l.tokens[1];
  NetworkReachability r;
  if (v == "none") {
    r = NetworkReachability::NotReachable;
  } else if (v == "carrier") {
    r = NetworkReachability::ViaCarrierDataNetwork;
  } else if (v == "local") {
    r = NetworkReachability::ViaLocalAreaNetwork;
  } else {
    return runner.Error(l, "net none|carrier|local");
  }
  p.device->SetReachability(r);
  return -1;
}

int MemoryCommand(ScriptRunner& runner, const Platform& p, const ScriptLine& l) {
  if (!p.device) return runner.Error(l, "no device in this build");
  int64_t mb = 0;
  if (l.tokens.size() != 2 || !ParseWhole(l.tokens[1], 0, INT32_MAX, mb)) {
    return runner.Error(l, "memory MB (a whole number of megabytes)");
  }
  p.device->SetSystemMemoryMB(static_cast<int>(mb));
  return -1;
}

int ConsentCommand(ScriptRunner& runner, const Platform& p, const ScriptLine& l) {
  if (!p.consent) return runner.Error(l, "no consent module in this build");
  if (l.tokens.size() != 2 || (l.tokens[1] != "accept" && l.tokens[1] != "decline")) {
    return runner.Error(l, "consent accept|decline");
  }
  if (!p.consent->CompleteForm(l.tokens[1] == "accept")) {
    return runner.Error(l, "no consent form is on screen");
  }
  return -1;
}

// A player at the window answers ads and the consent form; a replay of their session turns
// the stand-ins' own answers off so that the recorded answers land where they did.
int AutoAnswerCommand(ScriptRunner& runner, const Platform& p, const ScriptLine& l) {
  if (l.tokens.size() != 2 || (l.tokens[1] != "on" && l.tokens[1] != "off")) {
    return runner.Error(l, "autoanswer on|off");
  }
  bool on = l.tokens[1] == "on";
  if (p.ads) {
    AutoAnswer a = p.ads->GetAutoAnswer();
    a.enabled = on;
    p.ads->SetAutoAnswer(a);
  }
  if (p.consent) {
    AutoAnswer a = p.consent->GetAutoAnswer();
    a.enabled = on;
    p.consent->SetAutoAnswer(a);
  }
  return -1;
}

std::string EventLines(const Platform& p, int count) {
  std::vector<AnalyticsEvent> events;
  if (p.analytics) p.analytics->RecentEvents(count, events);
  std::string text;
  for (const AnalyticsEvent& e : events) {
    nlohmann::json j = {{"frame", e.frame}, {"name", e.name}};
    if (e.hasParameter) {
      j["param"] = e.parameterName;
      j["value"] = e.parameterValue;
    }
    if (!text.empty()) text += "\n";
    text += j.dump();
  }
  return text;
}

}  // namespace

void AddPlatformCommands(ScriptRunner& runner, Runtime& runtime) {
  World* world = &runtime.GetWorld();
  ScriptRunner* r = &runner;
  runner.AddCommand("ads", [r, world](const ScriptLine& l) {
    return AdsCommand(*r, FindPlatform(*world), l);
  });
  runner.AddCommand("net", [r, world](const ScriptLine& l) {
    return NetCommand(*r, FindPlatform(*world), l);
  });
  runner.AddCommand("consent", [r, world](const ScriptLine& l) {
    return ConsentCommand(*r, FindPlatform(*world), l);
  });
  runner.AddCommand("autoanswer", [r, world](const ScriptLine& l) {
    return AutoAnswerCommand(*r, FindPlatform(*world), l);
  });
  runner.AddCommand("memory", [r, world](const ScriptLine& l) {
    return MemoryCommand(*r, FindPlatform(*world), l);
  });
  runner.GetProbe().AddForm("events", [world](const std::vector<std::string>& form,
                                             std::string& text, std::string& error) {
    int64_t n = 0;
    if (form.size() != 2 || !ParseWhole(form[1], 0, INT32_MAX, n)) {
      return error = "print events N", false;
    }
    text = EventLines(FindPlatform(*world), static_cast<int>(n));
    return true;
  });
}

}  // namespace sc::app
