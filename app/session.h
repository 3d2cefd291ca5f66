// What a game session (window, headless run or soak) settles before it starts, in one place
// for every front end: the script read and its "#!" options applied, the data folder created
// and writable, the files the session will write checked, the runtime configuration built.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/headless/script.h"
#include "app/options.h"
#include "engine/scene/runtime.h"

namespace sc::app {

struct Session {
  Options options;                 // the command line's, with the script's "#!" lines
  std::vector<ScriptLine> script;  // empty without --script
};

// Nullopt when the session can start; otherwise prints why on `err` and returns 2.
std::optional<int> PrepareSession(const Options& options, Session& session, std::ostream& err);

// Creates `dir` when missing and checks that it is a folder the game can write in. False with
// a message otherwise.
bool PrepareDataDir(const std::string& dir, std::string& error);
// Checks that `path` can be written without writing it: an existing file is left as it is,
// a new one is created and removed again.
bool CheckWritable(const std::string& path, const std::string& what, std::string& error);

// The runtime configuration the options ask for, with the game's types registered.
RuntimeConfig MakeRuntimeConfig(const Options& options, const char* argv0,
                                SaveMode saveMode = RuntimeConfig{}.saveMode);

}  // namespace sc::app
