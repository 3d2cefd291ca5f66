#include "app/headless/package_commands.h"

#include <cmath>

#include "engine/core/format.h"
#include "packages/daily_rewards/wall_clock.h"

namespace sc::app {
namespace {

// Moves of more than this many hours (about 114 years) are refused: no test needs them, and
// seconds beyond it would leave the range of dates.
constexpr double kMaxHours = 1'000'000;

int ClockCommand(pkg::WallClock& clock, const Command& c) {
  clock.Advance(std::llround(c.args[0].real * 3600.0));
  return -1;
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
}

}  // namespace sc::app
