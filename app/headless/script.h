// Play scripts: one command per line, '#' starts a comment. Tokens are separated by spaces;
// a "quoted string" (with \" and \\ escapes) and a parenthesised vector "(1, 2, 3)" are
// single tokens.
#pragma once

#include <string>
#include <vector>

namespace sc::app {

struct ScriptLine {
  int number = 0;
  std::vector<std::string> tokens;  // quoted tokens keep their quotes
};

bool ParseScriptText(const std::string& text, std::vector<ScriptLine>& out, std::string& error);
bool LoadScript(const std::string& path, std::vector<ScriptLine>& out, std::string& error);

// "\"abc\"" -> abc; false when the token is not quoted.
bool Unquote(const std::string& token, std::string& out);

}  // namespace sc::app
