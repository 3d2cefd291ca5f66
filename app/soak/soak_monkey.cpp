/*
 * Picks random actions from one seeded generator, performs them and returns each as a play-script
 * line. Act rolls the kind and hands over to a helper; most helpers build a line and pass it
 * through Run, while Tap clicks its button directly. The order of the Below calls is part of what
 * a seed means: adding, dropping or moving one changes the later actions of the same seed.
 */
#include "app/soak/soak_monkey.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/headless/script.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"

namespace sc::app {
namespace {

// The mouse axes carry their own quotes because their names hold a space and go into the script
// line as they stand.
constexpr const char* kAxes[] = {"Horizontal", "Vertical", "\"Mouse X\"", "\"Mouse Y\""};
constexpr const char* kButtons[] = {"Fire1", "Q", "CrossHairRun"};
constexpr const char* kKeys[] = {"Space", "LeftShift", "Return", "Escape", "W", "A", "S", "D"};
constexpr const char* kAdFormats[] = {"rewarded", "interstitial", "appopen", "banner"};

// Action weights out of their sum: taps dominate, as a player's session does.
enum Kind { kTap, kStick, kPress, kAds, kAppEvent, kLoad, kKindCount };
// Indexed by Kind, so the order must match the enum.
constexpr int kWeights[kKindCount] = {40, 15, 15, 10, 8, 2};

template <typename T, size_t N>
constexpr size_t Count(const T (&)[N]) {
  return N;
}

}  // namespace

std::string QuotedObjectPath(const SceneObject& object) {
  std::string path = object.Name();
  for (const SceneObject* p = object.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  if (path.find(' ') == std::string::npos) return path;
  return "\"" + path + "\"";
}

SoakMonkey::SoakMonkey(Runtime& runtime, ScriptRunner& runner, uint64_t seed)
    : rt_(runtime), runner_(runner), rng_(seed) {}

// Returns the line even when it fails, so that the caller can record the refused action. `error`
// is left untouched on success.
std::string SoakMonkey::Run(const std::string& line, std::string& error) {
  std::vector<ScriptLine> lines;
  if (!ParseScriptText(line, lines, error)) return line;
  if (runner_.Run(lines, "soak") != kExitOk) error = "the runner refused it";
  return line;
}

std::string SoakMonkey::Act(std::string& error) {
  int roll = static_cast<int>(Below(100));
  int kind = 0;
  int sum = 0;
  // Walks the running sum of the weights: a roll of 60 passes 40 and 55 and stops at 70, a press.
  for (; kind < kKindCount - 1; ++kind) {
    sum += kWeights[kind];
    if (roll < sum) break;
  }
  switch (kind) {
    case kTap:
      return Tap(error);
    case kStick:
      return Run(Stick(), error);
    case kPress:
      return Press(error);
    case kAds:
      return Ads(error);
    case kAppEvent:
      return AppEvent(error);
    default:
      break;
  }
  const auto& scenes = rt_.Scenes().BuildList();
  return Run("load \"" + scenes[Below(scenes.size())] + "\"", error);
}

// One time in ten this gives 60 to 299 frames, about one to five seconds at 60 frames a second;
// otherwise 1 to 20.
long SoakMonkey::FramesToNext() {
  // Mostly a few frames, now and then a few seconds for routines and timers to run.
  return Below(10) == 0 ? 60 + static_cast<long>(Below(240)) : 1 + static_cast<long>(Below(20));
}

std::string SoakMonkey::Tap(std::string& error) {
  std::vector<Button*> buttons;
  rt_.GetWorld().FindAllOfType(buttons, false);
  std::vector<Button*> live;
  for (Button* b : buttons) {
    if (b->Object().ActiveInHierarchy() && b->IsInteractable()) live.push_back(b);
  }
  // With nothing to tap, a stick move takes its place, so the turn still yields an action.
  if (live.empty()) return Run(Stick(), error);
  Button* button = live[Below(live.size())];
  // Built before the click, because the click runs game code that may destroy the button.
  std::string line = "click " + QuotedObjectPath(button->Object());
  button->Click();
  return line;
}

std::string SoakMonkey::Stick() {
  // Below(9) gives 0 to 8, so the value runs from -1 to 1 in steps of 0.25: 6 becomes 0.5. One
  // draw in four centres the axis outright.
  const float value = Below(4) == 0 ? 0.0f : static_cast<float>(Below(9)) * 0.25f - 1.0f;
  return fmt::format("axis {} {}", kAxes[Below(Count(kAxes))], value);
}

std::string SoakMonkey::Press(std::string& error) {
  const char* state = Below(2) ? "down" : "up";
  if (Below(2))
    return Run(fmt::format("button {} {}", kButtons[Below(Count(kButtons))], state), error);
  return Run(fmt::format("key {} {}", kKeys[Below(Count(kKeys))], state), error);
}

std::string SoakMonkey::Ads(std::string& error) {
  Platform p = FindPlatform(rt_.GetWorld());
  // While an ad is showing, the action is to watch or skip it; otherwise it sets the fill of a
  // format, ready two times in three.
  if (p.ads && p.ads->Showing()) return Run(Below(2) ? "ads watch full" : "ads watch skip", error);
  const char* fill = Below(3) ? "ready" : "none";
  return Run(fmt::format("ads {} {}", kAdFormats[Below(Count(kAdFormats))], fill), error);
}

std::string SoakMonkey::AppEvent(std::string& error) {
  if (Below(2)) {
    // Flipping the flag makes lost and gained alternate, so focus is not lost twice in a row.
    // Pause and resume work the same way.
    focusLost_ = !focusLost_;
    return Run(focusLost_ ? "focus lost" : "focus gained", error);
  }
  paused_ = !paused_;
  return Run(paused_ ? "pause" : "resume", error);
}

std::string SoakMonkey::LoadNextScene(const std::vector<std::string>& visited, std::string& error) {
  const auto& scenes = rt_.Scenes().BuildList();
  // Searches one full round from nextScene_. With three scenes, nextScene_ at 1 and scene 1
  // visited, it loads scene 2 if that is new and wraps nextScene_ to 0. When all are visited, the
  // code below simply takes turns.
  for (size_t n = 0; n < scenes.size(); ++n) {
    const std::string& name = scenes[(nextScene_ + n) % scenes.size()];
    if (std::find(visited.begin(), visited.end(), name) == visited.end()) {
      nextScene_ = (nextScene_ + n + 1) % scenes.size();
      return Run("load \"" + name + "\"", error);
    }
  }
  const std::string& name = scenes[nextScene_];
  nextScene_ = (nextScene_ + 1) % scenes.size();
  return Run("load \"" + name + "\"", error);
}

}  // namespace sc::app
