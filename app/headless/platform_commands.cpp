/*
 * Registers script commands that drive the ad, network, device and consent modules of the world's
 * platform, and a print form that lists its analytics events. AddPlatformCommands stores lambdas
 * holding plain pointers to the world and the runner, so both must outlive the registered
 * commands. Each lambda looks the platform up again when its command runs and passes it to a
 * handler, which returns -1 to go on or the exit code of runner.Error.
 */
#include "app/headless/platform_commands.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "app/numbers.h"
#include "engine/platform/platform.h"

namespace sc::app {
namespace {

int AdsWatchCommand(ScriptRunner& runner, const Platform& p, const Command& c) {
  if (!p.ads) return runner.Error(c, "no ad network in this build");
  if (!p.ads->CompleteShowing(c.Text(0) == "full")) return runner.Error(c, "no ad is on screen");
  return -1;
}

int AdsCommand(ScriptRunner& runner, const Platform& p, const Command& c) {
  if (!p.ads) return runner.Error(c, "no ad network in this build");
  auto format = AdFormatFromName(c.Text(0));
  if (!format) return runner.Error(c, "unknown ad format " + Shorten(c.Text(0)));
  p.ads->SetFill(*format, c.Text(1) == "ready");
  return -1;
}

int NetCommand(ScriptRunner& runner, const Platform& p, const Command& c) {
  if (!p.device) return runner.Error(c, "no device in this build");
  const std::string& v = c.Text(0);
  // The last branch takes whatever is neither none nor carrier, which the declared choices limit
  // to local. A choice added to the command needs its own branch here, or it would act as local.
  p.device->SetReachability(v == "none"      ? NetworkReachability::NotReachable
                            : v == "carrier" ? NetworkReachability::ViaCarrierDataNetwork
                                             : NetworkReachability::ViaLocalAreaNetwork);
  return -1;
}

int MemoryCommand(ScriptRunner& runner, const Platform& p, const Command& c) {
  if (!p.device) return runner.Error(c, "no device in this build");
  // The cast to int fits because the command declares MB as 0 to INT32_MAX; keep that range if the
  // declaration changes.
  p.device->SetSystemMemoryMB(static_cast<int>(c.args[0].whole));
  return -1;
}

int ConsentCommand(ScriptRunner& runner, const Platform& p, const Command& c) {
  if (!p.consent) return runner.Error(c, "no consent module in this build");
  if (!p.consent->CompleteForm(c.Text(0) == "accept")) {
    return runner.Error(c, "no consent form is on screen");
  }
  return -1;
}

// A player at the window answers ads and the consent form; a replay of their session turns
// the stand-ins' own answers off so that the recorded answers land where they did.
int AutoAnswerCommand(const Platform& p, const Command& c) {
  bool on = c.Text(0) == "on";
  if (p.ads) {
    // The settings are read, changed and written back so that only the enabled flag moves and the
    // other answers stay as configured.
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

// Gives one JSON object per line with no newline at the end; param and value appear only for
// events that have a parameter. Without an analytics module the text is empty, not an error.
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
  // Ad fill, network, memory and the stand-ins' own answers set up the device the scene
  // starts on; watching an ad and answering the form need one on screen.
  runner.AddCommand(
      {"ads watch", {ChoiceArg({"full", "skip"})}, false, true},
      [r, world](const Command& c) { return AdsWatchCommand(*r, FindPlatform(*world), c); });
  // This form can share its first word with "ads watch" because FindSpec tries two words first, so
  // "ads watch full" never arrives here with watch as its FORMAT.
  runner.AddCommand(
      {"ads", {NameArg("FORMAT"), ChoiceArg({"ready", "none"})}, true, true},
      [r, world](const Command& c) { return AdsCommand(*r, FindPlatform(*world), c); });
  runner.AddCommand(
      {"net", {ChoiceArg({"none", "carrier", "local"})}, true, true},
      [r, world](const Command& c) { return NetCommand(*r, FindPlatform(*world), c); });
  runner.AddCommand(
      {"consent", {ChoiceArg({"accept", "decline"})}, false, true},
      [r, world](const Command& c) { return ConsentCommand(*r, FindPlatform(*world), c); });
  runner.AddCommand(
      {"autoanswer", {ChoiceArg({"on", "off"})}, true, true},
      [world](const Command& c) { return AutoAnswerCommand(FindPlatform(*world), c); });
  runner.AddCommand(
      {"memory", {WholeArg("MB", 0, INT32_MAX)}, true, true},
      [r, world](const Command& c) { return MemoryCommand(*r, FindPlatform(*world), c); });
  runner.GetProbe().AddForm("events", [world](const std::vector<std::string>& form,
                                              std::string& text, std::string& error) {
    int64_t n = 0;
    // The form includes its own name, so "events 5" has two tokens and the count is form[1]. The
    // upper bound keeps the later cast to int exact.
    if (form.size() != 2 || !ParseWhole(form[1], 0, INT32_MAX, n)) {
      return error = "print events N", false;
    }
    text = EventLines(FindPlatform(*world), static_cast<int>(n));
    return true;
  });
}

}  // namespace sc::app
