/*
 * Adds the `clock advance` command and two printable forms, clock and numbers, to a runner.
 * AddPackageCommands installs a wall clock in the runtime's world and captures pointers to the
 * clock and the world in the handlers, so both have to outlive the runner's use of them. The
 * command moves the clock, and the clock form reads the offset back in hours.
 */
#include "app/headless/package_commands.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/format.h"
#include "packages/daily_rewards/wall_clock.h"
#include "packages/floating_text/floating_text.h"

namespace sc::app {
namespace {

// Moves of more than this many hours (about 114 years) are refused: no test needs them, and
// seconds beyond it would leave the range of dates.
constexpr double kMaxHours = 1'000'000;

// Hours become whole seconds, rounded: 0.5 moves the clock by 1800 seconds and -1 turns it back by
// 3600.
int ClockCommand(pkg::WallClock& clock, const Command& c) {
  clock.Advance(std::llround(c.args[0].real * 3600.0));
  return -1;
}

// "numbers": the floating numbers drawn now, oldest first ("37 MISS +12"); "numbers count":
// how many.
bool NumbersForm(const World& world, const std::vector<std::string>& form, std::string& text,
                 std::string& error) {
  if (form.size() > 2 || (form.size() == 2 && form[1] != "count")) {
    return error = "print numbers [count]", false;
  }
  std::vector<const pkg::FloatingNumber*> shown;
  // Without a display the list stays empty, so `numbers` gives an empty text and `numbers count`
  // gives 0.
  if (auto* display = world.FindFirstOfType<pkg::FloatingTextDisplay>(true)) {
    for (const pkg::FloatingNumber& n : display->Numbers()) {
      if (display->IsDrawn(n)) shown.push_back(&n);
    }
  }
  // Sorted by serial, so that the output does not depend on the order in which Numbers() yields
  // them.
  std::sort(shown.begin(), shown.end(),
            [](const auto* a, const auto* b) { return a->serial < b->serial; });
  text.clear();
  if (form.size() == 2) return text = FormatInt(static_cast<int>(shown.size())), true;
  for (const pkg::FloatingNumber* n : shown)
    text += (text.empty() ? "" : " ") + std::string(n->text);
  return true;
}

}  // namespace

void AddPackageCommands(ScriptRunner& runner, Runtime& runtime) {
  pkg::WallClock* clock = &pkg::InstallWallClock(runtime.GetWorld());
  runner.AddCommand({"clock advance", {RealArg("HOURS", -kMaxHours, kMaxHours)}, true, true},
                    [clock](const Command& c) { return ClockCommand(*clock, c); });
  runner.GetProbe().AddForm("clock", [clock](const std::vector<std::string>& form,
                                             std::string& text, std::string& error) {
    if (form.size() != 1) return error = "print clock", false;
    text = FormatDouble(static_cast<double>(clock->OffsetSeconds()) / 3600.0);
    return true;
  });
  World* world = &runtime.GetWorld();
  runner.GetProbe().AddForm(
      "numbers", [world](const std::vector<std::string>& form, std::string& text,
                         std::string& error) { return NumbersForm(*world, form, text, error); });
}

}  // namespace sc::app
