#include "app/headless/package_commands.h"

#include <cmath>

#include "app/numbers.h"
#include "engine/core/format.h"
#include "packages/daily_rewards/wall_clock.h"

namespace sc::app {
namespace {

// Moves of more than this many hours (about 114 years) are refused: no test needs them, and
// seconds beyond it would leave the range of dates.
constexpr double kMaxHours = 1'000'000;

int ClockCommand(ScriptRunner& runner, pkg::WallClock& clock, const ScriptLine& l) {
  if (l.tokens.size() != 3 || l.tokens[1] != "advance") {
    return runner.Error(l, "clock advance HOURS");
  }
  double hours = 0;
  if (!ParseReal(l.tokens[2], -kMaxHours, kMaxHours, hours)) {
    return runner.Error(l, "clock advance HOURS (a number of hours)");
  }
  clock.Advance(std::llround(hours * 3600.0));
  return -1;
}

}  // namespace

void AddPackageCommands(ScriptRunner& runner, Runtime& runtime) {
  pkg::WallClock* clock = &pkg::InstallWallClock(runtime.GetWorld());
  ScriptRunner* r = &runner;
  runner.AddCommand("clock",
                    [r, clock](const ScriptLine& l) { return ClockCommand(*r, *clock, l); });
  runner.GetProbe().AddForm("clock", [clock](const std::vector<std::string>& form,
                                             std::string& text, std::string& error) {
    if (form.size() != 1) return error = "print clock", false;
    text = FormatDouble(static_cast<double>(clock->OffsetSeconds()) / 3600.0);
    return true;
  });
}

}  // namespace sc::app
