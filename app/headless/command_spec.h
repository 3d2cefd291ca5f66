// Each play-script command declared once: the words that pick it, its usage line, the kinds of
// its arguments, whether it acts before the scene loads and whether a window recording copies
// it. The runner checks a line against its declaration and hands the handler typed arguments,
// so no handler counts tokens, unquotes names or parses numbers itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/headless/script.h"

namespace sc::app {

enum class ArgKind {
  Name,    // a bare word or a "quoted string" (paths, input names, keys): text is unquoted
  Real,    // a finite decimal number within [min, max]
  Whole,   // a whole decimal number within [min, max]
  Choice,  // one of `choices`
  Value,   // any one token as written, for the handler to read as a field's type
  Rest,    // every remaining token as written (print and expect forms)
};

struct ArgSpec {
  ArgKind kind = ArgKind::Name;
  std::string name;  // in messages: "S", "PATH"
  double min = 0, max = 0;
  std::vector<std::string> choices;
};

ArgSpec NameArg(std::string name);
ArgSpec RealArg(std::string name, double min, double max);
ArgSpec WholeArg(std::string name, int64_t min, int64_t max);
ArgSpec ChoiceArg(std::vector<std::string> choices);
ArgSpec ValueArg(std::string name);
ArgSpec RestArg(std::string name);

struct CommandSpec {
  // The words that pick the command: "wait", or "set pref" beside "set" (the longer wins).
  std::string form;
  std::vector<ArgSpec> args;  // after the form's words
  // Environment commands: when they come before the first wait or frames they run before
  // the scene loads.
  bool beforeScene = false;
  // Copied into a window recording as written. Input commands are not: the input port
  // records what they do.
  bool recorded = false;

  std::string Usage() const;  // "wait S", "button NAME down|up"
};

// One argument as the handler sees it.
struct Arg {
  std::string text;   // unquoted for Name and Choice; as written otherwise
  double real = 0;    // Real
  int64_t whole = 0;  // Whole
};

struct Command {
  const ScriptLine* line = nullptr;
  const CommandSpec* spec = nullptr;
  std::vector<Arg> args;          // one per ArgSpec before a Rest
  std::vector<std::string> rest;  // the Rest tokens as written

  const std::string& Text(size_t i) const { return args[i].text; }
};

// Reads the tokens after the form's words; false with a message naming the usage.
bool ReadArgs(const CommandSpec& spec, const ScriptLine& line, size_t first, Command& out,
              std::string& error);

}  // namespace sc::app
