// Small command-line tools of the steelcity executable.
#pragma once

#include <ostream>

#include "app/options.h"
#include "app/session.h"

namespace sc::app {

int PrefsCommand(const Options& options, std::ostream& out, std::ostream& err);
int ScenesCommand(const Options& options, const char* argv0, std::ostream& out, std::ostream& err);
int SaveCommand(const Options& options, std::ostream& out, std::ostream& err);
// The window; without a display it says so and runs the headless demo instead.
int RunPlay(const Session& session, const char* argv0);

}  // namespace sc::app
