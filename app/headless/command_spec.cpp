/*
 * Checks the tokens of a script line against the command's declared arguments and converts them.
 * The builder functions make the declarations, Usage renders them for messages, and ReadArgs
 * compares the token count before ReadArg converts one token at a time. The first bad token ends
 * the reading with an error that starts with the usage line.
 */
#include "app/headless/command_spec.h"

#include <algorithm>

#include "app/numbers.h"
#include "engine/core/format.h"

namespace sc::app {

ArgSpec NameArg(std::string name) { return {ArgKind::Name, std::move(name), 0, 0, {}}; }
ArgSpec RealArg(std::string name, double min, double max) {
  return {ArgKind::Real, std::move(name), min, max, {}};
}
// The bounds are held as doubles and cast back in ReadArg, which is exact for whole numbers up to
// 2^53.
ArgSpec WholeArg(std::string name, int64_t min, int64_t max) {
  return {ArgKind::Whole, std::move(name), static_cast<double>(min), static_cast<double>(max), {}};
}
// The joined name doubles as the usage text: down and up give "down|up".
ArgSpec ChoiceArg(std::vector<std::string> choices) {
  std::string name;
  for (const std::string& c : choices) name += (name.empty() ? "" : "|") + c;
  return {ArgKind::Choice, name, 0, 0, std::move(choices)};
}
ArgSpec ValueArg(std::string name) { return {ArgKind::Value, std::move(name), 0, 0, {}}; }
ArgSpec RestArg(std::string name) { return {ArgKind::Rest, std::move(name), 0, 0, {}}; }

std::string CommandSpec::Usage() const {
  std::string usage = form;
  for (const ArgSpec& a : args) usage += " " + a.name;
  return usage;
}

namespace {

std::string Range(const ArgSpec& a) {
  return "from " + FormatDouble(a.min) + " to " + FormatDouble(a.max);
}

bool ReadArg(const ArgSpec& a, const std::string& token, Arg& out, std::string& error) {
  out.text = token;
  switch (a.kind) {
    case ArgKind::Name:
      Unquote(token, out.text);
      return true;
    case ArgKind::Real:
      if (ParseReal(token, a.min, a.max, out.real)) return true;
      return error = a.name + " needs a number " + Range(a) + ", not " + Shorten(token), false;
    case ArgKind::Whole:
      if (ParseWhole(token, static_cast<int64_t>(a.min), static_cast<int64_t>(a.max), out.whole)) {
        return true;
      }
      return error = a.name + " needs a whole number " + Range(a) + ", not " + Shorten(token),
             false;
    case ArgKind::Choice:
      Unquote(token, out.text);
      if (std::find(a.choices.begin(), a.choices.end(), out.text) != a.choices.end()) return true;
      return error = "expected " + a.name + ", not " + Shorten(token), false;
    case ArgKind::Value:
    case ArgKind::Rest:
      return true;
  }
  return false;
}

}  // namespace

// `first` must not exceed the token count, as the subtraction below is unsigned. For `button Fire
// down` it is 1, so given and fixed are both 2.
bool ReadArgs(const CommandSpec& spec, const ScriptLine& line, size_t first, Command& out,
              std::string& error) {
  const std::vector<std::string>& tokens = line.tokens;
  // A Rest is recognised in last place and may match nothing: for a bare `print`, fixed and given
  // are both 0 and the count is accepted.
  bool rest = !spec.args.empty() && spec.args.back().kind == ArgKind::Rest;
  size_t fixed = spec.args.size() - (rest ? 1 : 0);
  size_t given = tokens.size() - first;
  if (given < fixed || (!rest && given > fixed)) return error = "usage: " + spec.Usage(), false;
  out.args.resize(fixed);
  for (size_t i = 0; i < fixed; ++i) {
    if (!ReadArg(spec.args[i], tokens[first + i], out.args[i], error)) {
      error = spec.Usage() + ": " + error;
      return false;
    }
  }
  // Without a Rest this range is empty, which also clears what `out` held before.
  out.rest.assign(tokens.begin() + static_cast<std::ptrdiff_t>(first + fixed), tokens.end());
  return true;
}

}  // namespace sc::app
